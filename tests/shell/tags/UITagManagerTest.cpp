/*
 * Checks how tagged UI objects are found, shown and hidden by name through one manager. The
 * fixture registers the manager, spawns a small tree and then provides services to it, which is
 * the step that makes the tags known to the manager.
 */
#include "foundation/services/ServiceLocator.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "host/scene/SceneObject.h"
#include "shell/RegisterTypes.h"
#include "shell/tags/TrackedUITag.h"
#include "shell/tags/UITagManager.h"
#include "support/HostTest.h"

namespace {

class UITagManagerTest : public HostTest {
protected:
    UITagManagerTest() : HostTest(RegisterShellTypes) {
        locator.Register(Ref<Tracked>(&tags));
        // All three tagged objects carry Play, while Main and Shop belong to one each. Sleeping
        // starts inactive and Buy lies a level deeper, to see that neither is missed when services
        // are handed out.
        root = Spawn(R"(
components: {RectTransform: {anchor: Stretch}}
children:
  - {name: Play, components: {TrackedUITag: {tags: [Play, Main]}}}
  - {name: Sleeping, active: false, components: {TrackedUITag: {tags: [Play]}}}
  - name: Panel
    children: [{name: Buy, components: {TrackedUITag: {tags: [Shop, Play]}}}]
)");
        // Has to follow both the registration and the spawning: the tags look for the manager in
        // this locator.
        ServiceLocatorExtensions::ProvideServices(locator, *root);
    }

    /// The names of the objects that carry the tags found.
    std::string Found(std::string_view tagName, bool includeInactive) const {
        // The names are joined in the order found, each with a space after it, so a comparison
        // checks the order too.
        std::string found;
        for (const auto& tag : tags.FindUITags(tagName, includeInactive)) found += tag->object().name() + " ";
        return found;
    }

    Corvantine::ServiceLocator locator;
    UITagManager tags;
    Ref<SceneObject> root;
};

TEST_F(UITagManagerTest, TagsAreFoundByNameAndInactiveOnesOnlyWhenAskedFor) {
    RunFrames();
    EXPECT_EQ(Found("Play", false), "Play Buy ");
    EXPECT_EQ(Found("Play", true), "Play Sleeping Buy ");
    // A name has to match in full; the beginning of one finds nothing.
    EXPECT_EQ(Found("Pla", true), "");
    EXPECT_EQ(tags.FindUITag("Main")->object().name(), "Play");
    EXPECT_FALSE(tags.FindUITag("Gone"));
    // The search stays below the panel and so passes over the object Play, which comes first in
    // the whole tree.
    EXPECT_EQ(tags.FindUITagInHierarchy("Play", *root->Find("Panel"))->object().name(), "Buy");
    EXPECT_FALSE(tags.FindUITagInHierarchy("Main", *root->Find("Panel")));
    EXPECT_TRUE(tags.IsUIActive("Shop"));
    EXPECT_FALSE(tags.IsUIActive("Gone"));

    // Spawned without ProvideServices, so the manager never hears of it.
    Spawn("components: {TrackedUITag: {tags: [Play]}}");
    EXPECT_EQ(Found("Play", true), "Play Sleeping Buy ") << "A tag counts once it has its services";
}

TEST_F(UITagManagerTest, SetUIActiveReachesEveryTagOfThatNameHiddenOrNot) {
    tags.SetUIActive("Play", false);
    // Buy carries both Shop and Play, so hiding by one name also ends the activity of the other.
    EXPECT_FALSE(tags.IsUIActive("Shop"));
    EXPECT_EQ(Found("Play", false), "");

    tags.ToggleUI("Play", true);
    // Sleeping was inactive from the start and now shows as well: switching on sets every match
    // active and does not bring back an earlier state.
    EXPECT_EQ(Found("Play", false), "Play Sleeping Buy ");
    EXPECT_TRUE(root->Find("Sleeping")->activeSelf());
}

TEST_F(UITagManagerTest, ADestroyedTagIsNoLongerFound) {
    root->Find("Play")->Destroy();
    RunFrames();
    EXPECT_EQ(Found("Play", true), "Sleeping Buy ");
    EXPECT_FALSE(tags.FindUITag("Main"));
}

} // namespace
