/*
 * Checks that ComponentCast gives the same pointer as dynamic_cast, null included, for every
 * pairing of three component classes and five targets. The components differ in their bases, so
 * the offset to an interface differs too.
 */
#include "host/scene/ComponentCast.h"
#include "host/scene/SceneObject.h"
#include "support/HostTest.h"

namespace {

struct Glowing {
    virtual ~Glowing() = default;
    int brightness = 3;
};

struct Floating {
    virtual ~Floating() = default;
    float depth = 0.5f;
};

/// Both interfaces lie past the component's own start, so a wrong offset reads the wrong field.
class Buoy final : public Component, public Floating, public Glowing {};
class Lantern : public Component, public Glowing {};
class PaperLantern final : public Lantern {};

class ComponentCastTest : public HostTest {};

// Comparing addresses is stricter than asking whether the cast succeeds, since a wrong offset also
// gives a pointer that is not null.
template <class T>
void ExpectSameAsDynamicCast(Component& component) {
    // The second answer comes from what the first one kept.
    for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(ComponentCast<T>(component), dynamic_cast<T*>(&component));
}

TEST_F(ComponentCastTest, AnswersAsADynamicCastForEveryClassAndEveryTime) {
    const Ref<SceneObject> object = SceneObject::Create("Harbour");
    Component& buoy = *object->AddComponent<Buoy>();
    Component& lantern = *object->AddComponent<Lantern>();
    Component& paper = *object->AddComponent<PaperLantern>();

    // Each target is asked of all three classes in turn, so an answer kept for one class must not
    // serve another: a PaperLantern is a Lantern, but not the other way round.
    for (Component* component : {&buoy, &lantern, &paper}) {
        ExpectSameAsDynamicCast<Glowing>(*component);
        ExpectSameAsDynamicCast<Floating>(*component);
        ExpectSameAsDynamicCast<Lantern>(*component);
        ExpectSameAsDynamicCast<PaperLantern>(*component);
        ExpectSameAsDynamicCast<Buoy>(*component);
    }
    EXPECT_EQ(ComponentCast<Glowing>(buoy)->brightness, 3);
    EXPECT_EQ(ComponentCast<Floating>(buoy)->depth, 0.5f);
}

} // namespace
