#include "foundation/assets/IAssetManager.h"
#include "host/core/FrameTime.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/ui/canvas/Label.h"
#include "shell/RegisterTypes.h"
#include "shell/menus/FixedMenu.h"
#include "shell/menus/OfflineReloadMenu.h"
#include "support/HostTest.h"
#include "support/StubAssetManager.h"

namespace {

/// Clones templates written in the test; the menus need nothing else of the asset manager.
class TemplateAssets final : public StubAssetManager {
public:
    explicit TemplateAssets(InlineContent& content) : content_(content) {}

    Ref<SceneObject> InstantiateObject(const std::string& name, Ref<SceneObject> parent, bool) override {
        // The name is looked up in the inline content, so a template has to be added under the
        // very name the menu asks for.
        return content_.Load<Template>(name)->root().Clone(parent);
    }

private:
    InlineContent& content_;
};

/// The request queue and its owner, as the menu sees them.
class Requests final : public Component, public IWebServiceRequestEvents, public IWebServiceRequestResumer {
public:
    // Only counts the call, so no request completes unless a test raises the event itself.
    void TryResumeWebServiceRequestManager() override { ++resumes; }

    int resumes = 0;
};

class OfflineReloadMenuTest : public HostTest {
protected:
    OfflineReloadMenuTest() : HostTest(RegisterShellTypes) {
        // TryCreate is given no template, so it has to be found under this path.
        content.Add(OfflineReloadMenu::PREFAB_PATH, R"(
components:
  RectTransform: {anchor: Stretch}
  Canvas: {}
  FixedMenu: {}
  OfflineReloadMenu: {enabledTryButton: Try, disabledTryButton: Wait, waitDurationText: Wait/Seconds}
children:
  - name: Try
    components: {RectTransform: {size: 200}}
  - name: Wait
    active: false
    components: {RectTransform: {size: 200}}
    children:
      - name: Seconds
        components: {Label: {}}
)");
        requests = Spawn("{}")->AddComponent<Requests>();
    }

    Ref<OfflineReloadMenu> Open() {
        // One component plays both parts, the source of the events and the one that resumes, and
        // is therefore passed twice.
        OfflineReloadMenu::TryCreate(assets, requests, requests);
        return World::Get().Find<OfflineReloadMenu>();
    }

    static std::string ShownButtons(const OfflineReloadMenu& menu) {
        std::string shown;
        if (menu.enabledTryButton->activeSelf()) shown += "try ";
        // The seconds are added only while the waiting button is shown, so a typical result is
        // "try " or "wait 7".
        if (menu.disabledTryButton->activeSelf()) shown += "wait " + menu.waitDurationText->text();
        return shown;
    }

    TemplateAssets assets{content};
    Ref<Requests> requests;
};

TEST_F(OfflineReloadMenuTest, EachTryDoublesTheWaitUpToAMinuteCountedInRealTime) {
    const Ref<OfflineReloadMenu> menu = Open();
    ASSERT_TRUE(menu);
    RunFrames();
    EXPECT_EQ(ShownButtons(*menu), "try ");
    const double gameTime = FrameTime::Get().time();

    int tries = 0;
    // The wait doubles from 2 up to 32; the next step would be 64 and is cut to 60, where it
    // stays.
    for (const int wait : {2, 4, 8, 16, 32, 60, 60}) {
        menu->OnTryAgainClick();
        EXPECT_EQ(requests->resumes, ++tries);
        EXPECT_EQ(menu->waitDuration(), static_cast<float>(wait));
        RunFrames();
        // The label drops the fraction: one frame into a wait of 2 s about 1.98 s are left, shown
        // as 1.
        EXPECT_EQ(ShownButtons(*menu), fmt::format("wait {}", wait - 1)) << "try " << tries;

        // At 60 frames a second, and with the frame already run, this stops one short of the end:
        // for 2 s that is 1 + 118 = 119 of 120 frames. The two frames after it go past the end.
        RunFrames(wait * 60 - 2);
        EXPECT_EQ(ShownButtons(*menu), "wait 0") << "a frame before the end of " << wait << " s";
        RunFrames(2);
        EXPECT_EQ(ShownButtons(*menu), "try ") << "once " << wait << " s are over";
    }
    EXPECT_EQ(FrameTime::Get().time(), gameTime) << "The game stood still all along";
}

TEST_F(OfflineReloadMenuTest, OneMenuHoldsTheGameStillUntilARequestGetsThrough) {
    // A scale other than the usual 1 tells a restored value from one that is merely reset.
    FrameTime::Get().SetScale(0.5f);
    const Ref<OfflineReloadMenu> menu = Open();
    // The second call finds a menu already there and adds none. The search includes inactive
    // objects, so a hidden second menu would be noticed too.
    Open();
    RunFrames();
    EXPECT_EQ(World::Get().FindAll<OfflineReloadMenu>(Inactive::Include).size(), 1u);
    EXPECT_EQ(FrameTime::Get().scale(), 0);

    int destroyed = 0;
    menu->object().GetComponent<FixedMenu>()->DestroyEvent.Subscribe(Lifetime::Endless(),
                                                                     [&] { ++destroyed; });
    requests->RequestCompletedEvent.Raise();
    RunFrames();
    EXPECT_FALSE(menu);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(FrameTime::Get().scale(), 0.5f) << "The scale from before the menu comes back";
    // The request queue outlives the menu, so the menu has to take its subscription back or a
    // later event would reach a destroyed object.
    EXPECT_FALSE(requests->RequestCompletedEvent.hasSubscribers());

    // The next connectivity error opens a new one, which hears only its own requests.
    const Ref<OfflineReloadMenu> next = Open();
    ASSERT_TRUE(next);
    Requests& other = *Spawn("{}")->AddComponent<Requests>();
    // Injecting again swaps the services, and the subscription to the former ones must go with
    // them; otherwise the event raised next would close this menu.
    next->Inject(Ref<IWebServiceRequestEvents>(&other), Ref<IWebServiceRequestResumer>(&other));
    requests->RequestCompletedEvent.Raise();
    RunFrames();
    EXPECT_TRUE(next);
    other.RequestCompletedEvent.Raise();
    RunFrames();
    EXPECT_FALSE(next);
}

} // namespace
