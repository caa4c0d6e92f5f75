/*
 * Follows a message from GenericMessageManager to the toast that shows it, through localisation,
 * the view's clip and its closing. The fixture packs a toast template and its clip, registers the
 * localisation and the ViewManager with a locator and gives the manager a reference to the
 * template. The tests show messages by key, run time on and check the text, the open views and how
 * often each message's callback was called. Views open and close over frames, hence the RunFrames
 * after most calls.
 */
#include "foundation/RegisterTypes.h"
#include "foundation/descriptions/InlineAssetManager.h"
#include "foundation/localization/Localization.h"
#include "foundation/services/ServiceLocator.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/ui/canvas/Label.h"
#include "shell/RegisterTypes.h"
#include "shell/messages/GenericMessageManager.h"
#include "shell/messages/GenericMessageView.h"
#include "shell/views/ViewManager.h"
#include "support/PackedContentTest.h"

namespace {

void RegisterTypes(TypeRegistry& types) {
    RegisterFoundationTypes(types);
    RegisterShellTypes(types);
}

/// A toast whose clip runs for one second, over the game's own localisation.
class GenericMessageTest : public PackedContentTest {
protected:
    GenericMessageTest() : PackedContentTest(RegisterTypes) {
        // The last key lies at second 1, and that is how long a toast stays open.
        Ship({{"Animations/Toast.yaml", R"(
is: AnimationClip
tracks:
  Message:
    position: [[0, [0, -60]], [1, [0, 0]]]
)"},
              {"Views/Toast.yaml", R"(
components:
  RectTransform: {anchor: Stretch}
  Canvas: {}
  GenericMessageView: {showAnimation: ., label: Message}
  ClipPlayer: {clip: Animations/Toast}
children:
  - name: Message
    components: {Label: {}, LocalizeText: {}}
)"}});
        localizationAssets.Add("BalanceData/Localization/LanguagesMeta",
                               "{is: LanguagesMetaDescription, languages: {en: English}}");
        localizationAssets.Add("BalanceData/Localization/en", R"(
            is: LanguageDescription
            Saved: Your harbour is saved.
            Offline: The tide is out. Try again soon.)");
        localization = Corvantine::I18n::CreateLocalization(&localizationAssets, "LanguageCode");
        locator.Register(Ref<Tracked>(localization.get()));
        locator.Register(Ref<Tracked>(&views));
        // Comes after both registrations, so that the views find the localisation and the view
        // manager in the locator.
        views.AssignServices(locator);
    }

    Ref<GenericMessageView> Toast() const { return views.FindView<GenericMessageView>(false); }

    // Needs an open toast, as the result of Toast is used without a check.
    std::string ToastText() const { return Toast()->object().Find("Message")->GetComponent<Label>()->text(); }

    /// Counts the calls of the callback that it makes.
    std::function<void()> Counter(int& calls) {
        // The counter is captured by reference and must outlive the message that holds the
        // callback.
        return [&calls] { ++calls; };
    }

    InlineAssetManager localizationAssets{content};
    std::unique_ptr<Corvantine::I18n::Localization> localization;
    Corvantine::ServiceLocator locator;
    ViewManager views;
    // Holds a pointer to views and is declared after it, so it is also destroyed before it.
    GenericMessageManager messages{&views, AssetReference<Template>("Views/Toast")};
};

TEST_F(GenericMessageTest, AMessageShowsItsTextUntilItsClipHasPlayedAndThenCloses) {
    int completed = 0;
    messages.ShowMessage("Saved", Counter(completed));
    RunFrames();
    const Ref<GenericMessageView> toast = Toast();
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->isActiveAndEnabled());
    EXPECT_EQ(ToastText(), "Your harbour is saved.");

    // At 0.9 s the one-second clip is still running; the 0.2 s below take it past its end.
    RunFor(0.9);
    EXPECT_TRUE(toast);
    EXPECT_EQ(completed, 0);

    RunFor(0.2);
    EXPECT_FALSE(toast);
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(views.allViews, testing::IsEmpty());
}

TEST_F(GenericMessageTest, ASecondMessageTakesTheFirstOnesPlaceAndStartsItsTimeAgain) {
    int first = 0;
    int second = 0;
    messages.ShowMessage("Saved", Counter(first));
    RunFor(0.6);
    const Ref<GenericMessageView> toast = Toast();
    messages.ShowMessage("Offline", Counter(second));
    RunFrames();
    EXPECT_EQ(Toast(), toast) << "One toast at a time";
    EXPECT_EQ(views.allViews.size(), 1u);
    EXPECT_EQ(ToastText(), "The tide is out. Try again soon.");

    // The toast is now 1.2 s old, yet the second message only 0.6 s. Had the clip not started
    // again, the toast would have closed at 1 s. Another 0.5 s bring the second message to 1.1 s
    // and to its end.
    RunFor(0.6);
    EXPECT_TRUE(toast) << "The second message has its whole second";
    RunFor(0.5);
    EXPECT_FALSE(toast);
    EXPECT_EQ(first, 0) << "Its message was replaced before it was done";
    EXPECT_EQ(second, 1);

    // The earlier toast is gone by now, so the manager has to open a new one rather than reuse
    // what it remembers.
    messages.ShowMessage("Saved");
    RunFrames();
    ASSERT_TRUE(Toast());
    EXPECT_NE(Toast(), toast);
    EXPECT_EQ(ToastText(), "Your harbour is saved.");
}

TEST_F(GenericMessageTest, ARemovedOrVanishedMessageGivesWayToANewToast) {
    int completed = 0;
    messages.ShowMessage("Saved", Counter(completed));
    RunFrames();
    const Ref<GenericMessageView> removed = Toast();
    // The callback runs within this call, before any frame, while the view itself is gone only
    // after the next frames. The second removal finds no active message and must not run the
    // callback again.
    messages.RemoveActiveMessage();
    EXPECT_EQ(completed, 1) << "Removing it is its end";
    messages.RemoveActiveMessage();
    RunFrames();
    EXPECT_FALSE(removed);
    EXPECT_EQ(completed, 1);

    // A change of scene takes the toast along, without closing it.
    messages.ShowMessage("Offline", Counter(completed));
    RunFrames();
    const Ref<GenericMessageView> vanished = Toast();
    ASSERT_TRUE(vanished);
    // Destroys the object behind the manager's back, so the manager has to notice by itself that
    // its toast is gone when the next message comes.
    vanished->object().Destroy();
    RunFrames();
    messages.ShowMessage("Saved");
    RunFrames();
    ASSERT_TRUE(Toast());
    EXPECT_TRUE(Toast()->isActiveAndEnabled());
    EXPECT_EQ(ToastText(), "Your harbour is saved.");
    // Still the 1 from the removal above: a message whose toast vanished does not count as
    // completed.
    EXPECT_EQ(completed, 1);
}

} // namespace
