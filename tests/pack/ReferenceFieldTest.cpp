/*
 * Checks that reference fields written in content lead to the right object, component or asset,
 * and that wrong names are reported at their line. Buoy and Mooring exist for these tests: a
 * Mooring has a field of each kind, and Quay writes a small tree around one. The good cases are
 * packed, loaded and cloned, then each field's target is read through the type registry and
 * compared with the one expected. The bad cases stop at packing, where the messages are compared.
 */
#include "host/core/BoundEvent.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "support/PackedContentTest.h"
#include "support/Parcel.h"

using testing::AllOf;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Matcher;
using testing::StartsWith;

namespace {

struct IFloating {
    virtual ~IFloating() = default;
};

struct Buoy final : Component, IFloating {
    // Tells the registry that a Buoy is also an IFloating, so that a field of the interface's type
    // can be filled with one.
    static void Describe(TypeBuilder<Buoy>& type) { type.Base<IFloating>(); }
};

/// A reference of each kind that content can fill in.
struct Mooring final : Component {
    static void Describe(TypeBuilder<Mooring>& type) {
        type.Field("post", &Mooring::post)
            .Field("buoy", &Mooring::buoy)
            .Field("floating", &Mooring::floating)
            .Field("cargo", &Mooring::cargo)
            .Field("onMoored", &Mooring::onMoored);
    }

    Ref<SceneObject> post;
    Ref<Buoy> buoy;
    Ref<IFloating> floating;
    Ref<Parcel> cargo;
    BoundEvent<> onMoored;
};

/// Where a field leads, read through the registry as loading and cloning read it.
const void* TargetOf(const SceneObject& root, std::string_view field) {
    const Ref<Mooring> mooring = root.GetComponent<Mooring>();
    // The result is dereferenced unchecked, so the field must be one that Mooring describes.
    const FieldInfo& info = *TypeRegistry::Get().Require<Mooring>().FindField(field);
    // Yields a bare address, which lets fields of different types be compared in the same way.
    return info.type->As<ReferenceType>()->Get(info.In(mooring.get())).target;
}

const IFloating* FloatingAt(const SceneObject& object) {
    // The conversion to IFloating matters. As a second base it may lie at another address than the
    // Buoy, and TargetOf compares addresses without their types.
    return object.GetComponent<Buoy>().get();
}

class ReferenceFieldTest : public PackedContentTest {
protected:
    ReferenceFieldTest()
        : PackedContentTest([](TypeRegistry& types) {
              RegisterParcelTypes(types);
              types.Add<Buoy, Mooring>();
          }) {
        // Targets outside the tree: an asset that is no template, a template whose root has a
        // Buoy, and one whose root has none.
        Write({{"Cargo.yaml", "{is: Parcel, weight: 1}"},
               {"Float.yaml", "components: {Buoy: }"},
               {"Bare.yaml", "name: Bare"}});
    }

    /// A quay whose mooring has one field set, on the second line.
    static std::string Quay(std::string_view field, std::string_view value) {
        return fmt::format(
            "components:\n  Mooring: {{{}: {}}}\nchildren:\n"
            "  - {{name: Pier, children: [{{name: Post, components: {{Buoy: }}}}]}}\n",
            field, value);
    }
};

TEST_F(ReferenceFieldTest, EachKindPacksLoadsAndLeadsIntoTheClone) {
    using Expect = std::function<const void*(const SceneObject& quay)>;
    // A reference to an asset leads to the root of the loaded template itself, so the original and
    // its clone are expected to share it.
    const auto floatRoot = [this] { return &assets().Load<Template>("Float").result()->root(); };
    struct Case {
        std::string field, value;
        Expect target;
    };
    // For post, buoy and floating a plain name means an object of the same tree, and an asset
    // needs the {asset: ...} form. Cargo holds an asset, so there the plain name is the asset's.
    const std::vector<Case> cases{
        {"post", "Pier/Post", [](const SceneObject& quay) { return quay.Find("Pier/Post").get(); }},
        {"post", "Post", [](const SceneObject& quay) { return quay.Find("Pier/Post").get(); }},
        {"post", ".", [](const SceneObject& quay) { return &quay; }},
        {"post", "{asset: Float}", [&](const SceneObject&) { return floatRoot(); }},
        {"buoy", "Post",
         [](const SceneObject& quay) { return quay.Find("Pier/Post")->GetComponent<Buoy>().get(); }},
        {"buoy", "{asset: Float}",
         [&](const SceneObject&) { return floatRoot()->GetComponent<Buoy>().get(); }},
        {"floating", "Post", [](const SceneObject& quay) { return FloatingAt(*quay.Find("Pier/Post")); }},
        {"cargo", "Cargo",
         [this](const SceneObject&) { return assets().Load<Parcel>("Cargo").result().get(); }},
    };
    SourceFiles files;
    // Every case gets a file of its own, and its index ties the file to the case again after
    // loading.
    for (std::size_t i = 0; i < cases.size(); ++i)
        files[fmt::format("Quay{}.yaml", i)] = Quay(cases[i].field, cases[i].value);
    Ship(files);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.field + ": " + c.value);
        const SceneObject& original = assets().Load<Template>(fmt::format("Quay{}", i)).result()->root();
        const Ref<SceneObject> clone = original.Clone();
        EXPECT_EQ(TargetOf(original, c.field), c.target(original));
        // The expected target is looked up in the clone, so a reference that still led into the
        // original tree would fail here.
        EXPECT_EQ(TargetOf(*clone, c.field), c.target(*clone));
    }
}

TEST_F(ReferenceFieldTest, ANameThatLeadsNowhereIsAMistakeAtItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {Quay("post", "Pier/Pots"), "there is no object \"Pier/Pots\"; the objects are ., Pier, Post"},
        {Quay("post", "[Post]"), "expected a text, found a list of 1"},
        {Quay("post", "{asset: Float, at: Post}"), "\"at\""},
        {Quay("post", "{asset: Nowhere}"), "expected the name of an asset, found \"Nowhere\""},
        {Quay("post", "{asset: Cargo}"), "expected the name of a Template, but Cargo is a Parcel"},
        {Quay("buoy", "Pier"), "the object \"Pier\" has no Buoy"},
        {Quay("buoy", "{asset: Bare}"), "the root of Bare has no Buoy"},
        {Quay("floating", "."), "the object \".\" has no IFloating"},
        {Quay("cargo", "Float"), "expected the name of a Parcel, but Float is a Template"},
        {Quay("cargo", "Post"), "expected the name of an asset, found \"Post\""},
        // A scene's objects have nothing above them that content could name.
        {"objects:\n  - {name: Quay, components: {Mooring: {post: .}}}", "a scene has no root"},
        {"objects:\n  - {name: Quay, components: {Mooring: {onMoored: {call: SetActive, with: false}}}}",
         "a scene has no root"},
    };
    std::vector<Matcher<std::string>> expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Two digits keep the files in the order of the cases. Unpadded, "Quay10" would sort
        // before "Quay2" and the ordered comparison below would fail.
        const std::string file = fmt::format("Quay{:02}.yaml", i);
        Write({{file, cases[i].first}});
        // The file name, line and wording are matched together, so a message against the wrong
        // file cannot pass for another case.
        expected.push_back(AllOf(StartsWith("content/" + file + ":2: "), HasSubstr(cases[i].second)));
    }
    EXPECT_THAT(Pack(packOptions), ElementsAreArray(expected));
}

} // namespace
