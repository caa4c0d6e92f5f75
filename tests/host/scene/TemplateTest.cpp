/*
 * Spawns objects from short YAML templates and checks how names, references, overrides and
 * bindings are resolved. Lamp has a field for each kind of value a template can fill: text, flags,
 * an owned object, references to objects, interfaces and assets, and an event. The fixture
 * registers the types and adds a template named Lamp, with a Wick child, that many of the tests
 * nest or refer to.
 */
#include "host/core/BoundEvent.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "support/HostTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The values are separate bits, so a list of names can be joined into one value: Warm and Bright
// give 2 + 4 = 6.
enum class Glow { Dim = 1, Warm = 2, Bright = 4 };
ENUM_NAMES(Glow, Dim, Warm, Bright)

struct Fuel {
    static void Describe(TypeBuilder<Fuel>& type) { type.Field("hours", &Fuel::hours); }
    virtual ~Fuel() = default;
    // One byte holds at most 255, which the case with 256 hours relies on.
    std::uint8_t hours = 0;
};

struct Oil : Fuel {};

struct ILit {
    virtual ~ILit() = default;
};

// Lamp and Design refer to each other, so Lamp is declared early and Design::Describe is defined
// after Lamp is complete.
struct Lamp;

struct Design final : Asset {
    static void Describe(TypeBuilder<Design>& type);
    Ref<Lamp> sample;
};

struct Lamp : Component, ILit {
    // Naming ILit as a base lets a reference to ILit find a Lamp. Error messages list fields and
    // operations in the order given here, so a change of order also changes the expected messages
    // below.
    static void Describe(TypeBuilder<Lamp>& type) {
        type.Base<ILit>()
            .Field("label", &Lamp::label)
            .Field("glow", &Lamp::glow)
            .Field("fuel", &Lamp::fuel)
            .Field("wick", &Lamp::wick)
            .Field("others", &Lamp::others)
            .Field("design", &Lamp::design)
            .Field("onLit", &Lamp::onLit)
            .Operation("Note", &Lamp::Note)
            .Operation("Follow", &Lamp::Follow);
    }

    void Note(const std::string& note) { label += note; }
    void Follow(Ref<SceneObject> object) { wick = object; }

    std::string label;
    Glow glow = Glow::Dim;
    std::shared_ptr<Fuel> fuel;
    Ref<SceneObject> wick;
    std::vector<Ref<ILit>> others;
    Ref<Design> design;
    BoundEvent<std::string> onLit;
};

void Design::Describe(TypeBuilder<Design>& type) {
    type.Field("sample", &Design::sample);
}

class TemplateTest : public HostTest {
protected:
    TemplateTest() {
        TypeRegistry::Get().Add<Lamp, Oil>();
        content.Add("Lamp", R"(
components:
  Lamp: {label: plain, glow: Warm, wick: Wick, fuel: {is: Oil, hours: 3}}
children:
  - {name: Wick, position: [0, 1]}
)");
    }

    static Lamp& LampAt(const Ref<SceneObject>& root, std::string_view path) {
        return *root->Find(path)->GetComponent<Lamp>();
    }
};

TEST_F(TemplateTest, NestedTemplatesTakeOverridesAndKeepTheirOwnNames) {
    // The name Wick occurs three times. A reference written inside the Lamp template means that
    // instance's own Wick, while the one written here for Lamp#2 means the pier's. Lamp#2 adds a
    // second component, as the nested template already brings the first.
    const Ref<SceneObject> pier = Spawn(R"(
children:
  - {name: Wick}
  - {name: Left, template: Lamp}
  - name: Right
    template: Lamp
    position: [5, 0]
    components:
      Lamp: {glow: [Warm, Bright], others: [Left]}
      Lamp#2: {wick: Wick}
    overrides:
      Wick: {active: false, position: [0, 2]}
)");
    const Lamp &left = LampAt(pier, "Left"), &right = LampAt(pier, "Right");

    EXPECT_EQ(right.label, "plain");
    EXPECT_EQ(static_cast<int>(right.glow), 6);
    EXPECT_EQ(left.wick, pier->Find("Left/Wick"));
    EXPECT_EQ(right.wick, pier->Find("Right/Wick"));
    EXPECT_EQ(right.object().GetComponents<Lamp>().at(1)->wick, pier->Find("Wick"));
    EXPECT_EQ(right.others.at(0).get(), static_cast<const ILit*>(&left));
    EXPECT_TRUE(left.wick->activeInHierarchy());
    EXPECT_FALSE(right.wick->activeSelf());
    // The override replaces the template's offset (0, 1) with (0, 2), and the parent stands at (5,
    // 0).
    EXPECT_EQ(right.wick->transform().position(), Vec2(5, 2));
}

TEST_F(TemplateTest, ACloneFollowsInnerReferencesAndBindingsButKeepsOuterOnes) {
    // The dot stands for the pier, where this template starts, and a bare Note is bound there too.
    // The other three bindings point at Post or its Wick. Operations may be written with or
    // without their type's name.
    const Ref<SceneObject> pier = Spawn(R"(
components: {Lamp: }
children:
  - name: Post
    template: Lamp
    components:
      Lamp:
        others: [., Post]
        onLit:
          - Note
          - {target: Post, call: Lamp.Note, with: "!"}
          - {target: Post, call: Follow, with: Post}
          - {target: Post/Wick, call: SetActive, with: false}
)");
    Lamp& original = LampAt(pier, "Post");
    // This subscriber fails the test if raising the clone's event reaches it.
    original.onLit.Subscribe(original,
                             [](const std::string&) { ADD_FAILURE() << "Subscribers are not cloned."; });
    const Ref<SceneObject> clone = original.object().Clone(pier);
    Lamp& lamp = *clone->GetComponent<Lamp>();
    lamp.onLit.Raise("lit");

    // References to the pier still lead to the pier, while those to Post now lead to the clone.
    // Raising the event therefore gives the pier the label \"lit\" and the clone \"plain!\", and
    // leaves the original alone.
    EXPECT_THAT(lamp.others, ElementsAre(pier->GetComponent<ILit>(), clone->GetComponent<ILit>()));
    EXPECT_EQ(pier->GetComponent<Lamp>()->label, "lit");
    EXPECT_EQ(lamp.label, "plain!");
    EXPECT_EQ(lamp.wick, clone);
    EXPECT_FALSE(clone->Find("Wick")->activeSelf());
    EXPECT_EQ(original.label, "plain");
    // The fuel is owned, not referred to, so the clone gets its own copy, which is still an Oil
    // with 3 hours.
    EXPECT_NE(lamp.fuel, original.fuel);
    EXPECT_EQ(dynamic_cast<Oil&>(*lamp.fuel).hours, 3);
}

TEST_F(TemplateTest, AssetsMayNameEachOtherInACircle) {
    content.Add("Design", "{is: Design, sample: Designed}");
    content.Add("Designed", "components: {Lamp: {design: Design, wick: {asset: Lamp}}}");
    const Ref<Lamp> lamp = content.Load<Template>("Designed")->root().GetComponent<Lamp>();

    // Loading either asset asks for the other, so the circle must end at the very Lamp it began
    // with and not at a second copy.
    EXPECT_EQ(lamp->design->sample, lamp);
    // With the asset key the reference means the root of another template, not an object in this
    // one. That root belongs to the asset and is not active in the world.
    EXPECT_EQ(lamp->wick.get(), &content.Load<Template>("Lamp")->root());
    EXPECT_FALSE(lamp->object().activeInHierarchy());
}

TEST_F(TemplateTest, AMistakeSaysWhereAndWhatWouldBeRight) {
    // Each pair is a template and a part of the message it must cause. The number between colons
    // is the line of the mistake: the misspelt field stands on the third line, hence \":3:\".
    // Where a message lists the choices, the part holds some of them.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"components:\n  Lamp:\n    lable: x",
         ":3: Lamp has no field \"lable\"; its fields are label, glow,"},
        {"components:\n  Lump: {}", ":2: \"Lump\" is no kind of Component; the kinds are "},
        {"components:\n  Lamp#2: {}", ":2: the next Lamp here is written Lamp#1"},
        {"components: {Lamp: {glow: Hot}}", ":1: expected one of Dim, Warm, Bright, found \"Hot\""},
        {"components: {Lamp: {fuel: {hours: 256}}}", ":1: expected a number that fits the field"},
        {"components: {Lamp: {fuel: {is: Lamp}}}", "no kind of Fuel; the kinds are Fuel, Oil"},
        {"components: {Lamp: {wick: Wik}}\nchildren: [{name: Wick}]",
         "no object \"Wik\"; the objects are ., Wick"},
        {"components: {Lamp: {others: [A]}}\nchildren: [{name: A}]", "the object \"A\" has no ILit"},
        {"components: {Lamp: {wick: Wick}}\nchildren: [{name: A, template: Lamp}, {name: B, template: Lamp}]",
         "\"Wick\" could be any of A/Wick, B/Wick"},
        {"components: {Lamp: {onLit: Nite}}", "no operation \"Nite\"; its operations are Lamp.Note,"},
        {"components: {Lamp: {onLit: SetActive}}",
         "SetActive takes an argument that this event does not give"},
        {"components: {Lamp: {design: Lamp}}", "expected the name of a Design"},
        {"children:\n  - active: false", ":2: expected a map with the key \"name\""},
        {"scale: 2\nscale: 3", ":2: \"scale\" is given twice"},
        {"children: &a [{name: A, children: *a}]", ":1: an alias cannot stand inside its own anchor"},
        {"template: Circle", "Circle.yaml:1: a template cannot hold itself: Circle > Circle"},
        {"position: [1, 2\n", ":2: end of sequence flow not found"},
    };
    // The case \"template: Circle\" needs this asset, which holds itself through its child.
    content.Add("Circle", "children: [{name: Inner, template: Circle}]");
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Spawn(c.first); },
                    testing::ThrowsMessage<ContentException>(HasSubstr(std::string(c.second))));
    }
}

} // namespace
