/*
 * Covers how services are registered and looked up, and how they reach components. The plain tests
 * give the locator objects with different owners, to show what it finds after one of them is
 * unregistered or destroyed. The last test clones scene objects through the locator and checks
 * that each component had its service before it was created.
 */
#include "foundation/services/ServiceLocator.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "host/core/TypeBuilder.h"
#include "support/HostTest.h"

namespace {

using namespace Corvantine;
using testing::ThrowsMessage;

struct ITide {
    virtual ~ITide() = default;
};
struct Tide : Tracked, ITide {};
struct SpringTide : Tide {};

struct Gauge : Component, IServiceConsumer {
    void AssignServices(IServiceLocator& serviceLocator) override {
        tide = serviceLocator.GetService<ITide>();
    }
    // Checks the order from inside: AssignServices must have run by the time this is called.
    void OnCreate() override { EXPECT_TRUE(tide) << "Created before it had its services."; }

    Ref<ITide> tide;
};

TEST(ServiceLocator, TheEarliestLivingMatchWins) {
    ServiceLocator locator;
    Tide first;
    auto second = std::make_unique<SpringTide>();
    locator.Register(&first);
    locator.Register(second.get());
    // Both services are an ITide, and the one registered first is returned. Asking for SpringTide
    // passes over it, as it is a plain Tide.
    EXPECT_EQ(locator.GetService<ITide>(), &first);
    EXPECT_EQ(locator.GetService<SpringTide>(), second.get());

    EXPECT_TRUE(locator.Unregister(&first));
    EXPECT_FALSE(locator.Unregister(&first));
    // Registering again does not restore the old place: it now stands behind the second one.
    locator.Register(&first);
    EXPECT_EQ(locator.GetService<ITide>(), second.get());

    // Destroyed without being unregistered; the lookup must pass over it and find the next match.
    second.reset();
    EXPECT_EQ(locator.GetService<ITide>(), &first);
    EXPECT_FALSE(locator.GetServiceOrDefault<SpringTide>());
    EXPECT_THAT(
        [&] { locator.GetService<SpringTide>(); },
        ThrowsMessage<ServiceNotFoundException>("No service was found to match the given type SpringTide"));
}

TEST(ServiceLocator, TurnsAwayNullAndRepeatsAndKeepsWhatItIsGiven) {
    ServiceLocator locator;
    // The locator holds the only shared pointer from here on. The Ref below does not keep the
    // service alive, so it turns empty once Unregister lets go.
    locator.Register(std::make_shared<Tide>());
    const Ref<Tide> tide = locator.GetService<Tide>();

    EXPECT_THAT([&] { locator.Register(tide); },
                ThrowsMessage<InvalidOperationException>("The service is already registered."));
    EXPECT_THROW(locator.Register(Ref<Tide>()), ArgumentNullException);
    EXPECT_THROW(locator.Unregister(nullptr), ArgumentNullException);
    locator.Unregister(tide);
    EXPECT_FALSE(tide);
}

using ServiceInjection = HostTest;

TEST_F(ServiceInjection, EveryConsumerOfACloneIsServedBeforeAnythingInItRuns) {
    TypeRegistry::Get().Add<Gauge>();
    ServiceLocator locator;
    Tide tide;
    locator.Register(&tide);
    // The inactive root keeps the original gauges from being created. They have no services, so
    // their own check would fail.
    const Ref<SceneObject> shelf = Spawn(R"(
active: false
children:
  - {name: On, components: {Gauge: }, children: [{name: Hidden, active: false, components: {Gauge: }}]}
  - {name: Off, active: false, components: {Gauge: }}
)");
    struct Case {
        std::string_view original;
        bool keepInactive, isActive;
    };
    // A clone of "On" runs unless it is asked to stay inactive. "Off" is inactive itself, so its
    // clone stays so without being asked.
    for (const Case& c : {Case{"On", false, true}, Case{"On", true, false}, Case{"Off", false, false}}) {
        const Ref<Gauge> clone = ServiceLocatorExtensions::Instantiate<Gauge>(
            locator, *shelf->Find(c.original)->GetComponent<Gauge>(), {}, {.keepInactive = c.keepInactive});

        EXPECT_EQ(clone->isActiveAndEnabled(), c.isActive);
        // Inactive objects are included to reach "Hidden", whose gauge does not run but must be
        // served all the same.
        for (const auto& gauge : clone->object().GetComponentsInChildren<Gauge>(Inactive::Include)) {
            EXPECT_EQ(gauge->tide, &tide);
        }
    }
    // Holding back a clone must not leave its original switched off.
    EXPECT_TRUE(shelf->Find("On")->activeSelf());
}

} // namespace
