/*
 * Follows a counter for lives from full, through a spent life, to its recharge, with the time
 * moved by a scripted clock. The display shows the amount at once when a command changes it, and
 * its timer counts down to the next life. Frames have to run after the clock is moved, since the
 * display picks up the new time there and makes the recharge itself.
 */
#include <chrono>

#include "foundation/services/ServiceLocatorExtensions.h"
#include "foundation/time/DateTime.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Label.h"
#include "player/PlayerTest.h"
#include "player/validation/RechargeableCommands.h"
#include "player/views/AppointmentDisplay.h"
#include "player/views/ItemAmountDisplay.h"

namespace {

// In this raw string both backslashes reach the YAML, whose double quotes turn them into one; it
// marks the colon in the time format as literal.
constexpr std::string_view LivesCounter = R"(
components:
  RectTransform: {size: [300, 100]}
  RechargeableItemAmountDisplay: {itemDescription: Items/Lives, label: Count, labelTemplate: "{0} left",
                                  appointmentDisplay: Wait}
children:
  - name: Count
    components: {Label: {}}
  - name: Wait
    components:
      AppointmentDisplay: {timeText: Wait/Time, timeFormat: "mm\\:ss", inactiveTextId: Full}
    children:
      - name: Time
        components: {Label: {}}
)";

class ItemAmountDisplayTest : public PlayerTest {
protected:
    void SetUp() override {
        AddStandardContent();
        Start();
        const Ref<SceneObject> counter = Spawn(LivesCounter);
        // The services are handed over after spawning, when the components have already been
        // enabled without them.
        ServiceLocatorExtensions::ProvideServices(*locator, *counter);
        // Enabled again now that it has its services, as a view's content is.
        counter->SetActive(false);
        counter->SetActive(true);
        count = counter->Find("Count")->GetComponent<Label>();
        time = counter->Find("Wait/Time")->GetComponent<Label>();
    }

    void MoveClock(int seconds) {
        ScriptedClock& clock = platform.scriptedClock();
        // Moves the clock on from its present value, so successive calls add up.
        clock.SetNow(clock.NowUtc() + std::chrono::seconds(seconds));
    }

    Ref<Label> count;
    Ref<Label> time;
};

TEST_F(ItemAmountDisplayTest, TheLivesCounterCountsDownAndTakesInTheLifeWhenItIsDue) {
    RunFrames();
    EXPECT_EQ(count->text(), "5 left");
    EXPECT_EQ(time->text(), "Full") << "no wait runs at the maximum; without a table the id is the text";

    ASSERT_TRUE(Run<DeductRechargeableItemValidationCommand>(Item<LifeItemDescription>("Lives"),
                                                             DateTime::DeviceNowUtc()));
    EXPECT_EQ(count->text(), "4 left") << "in the frame of the change";
    // A life takes 1800 seconds, so 75 seconds in, 1725 are left, which is 28:45. The frame then
    // takes a little more, and the remainder is cut down to 28:44.
    MoveClock(75);
    RunFrames();
    EXPECT_EQ(time->text(), "28:44") << "a frame past 28:45, and parts of a second are dropped";

    // Brings the total to the full 1800 seconds, so the life is due in the next frame. No command
    // is run here, yet the saved count rises as well.
    MoveClock(1800 - 75);
    RunFrames();
    EXPECT_EQ(count->text(), "5 left") << "the counter on the screen is what recharges";
    EXPECT_EQ(SavedCount("Lives"), 5);
    EXPECT_EQ(time->text(), "Full");
}

} // namespace
