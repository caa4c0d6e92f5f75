/*
 * Checks when a label that shows the game's date and time draws itself anew. The fixture puts a
 * GameDateTimeLabel beside a Label, gives it a clock that the test sets by hand, and reads the
 * text back after running frames.
 */
#include <chrono>

#include "debug/RegisterTypes.h"
#include "debug/menu/GameDateTimeLabel.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/time/GameDateTime.h"
#include "host/ui/canvas/Label.h"
#include "support/HostTest.h"

namespace {

using namespace std::chrono;

/// A game clock that stands still until the test moves it.
class HeldClock final : public Tracked, public Corvantine::Time::IGameDateTime {
public:
    DateTime NowUtc() const override { return now; }
    void SetTimeOffset(float) override {}
    void Invalidate() override {}

    // Set by ShownAt before it runs any frames; the label reads it through NowUtc.
    DateTime now;
};

class GameDateTimeLabelTest : public HostTest {
protected:
    GameDateTimeLabelTest() : HostTest(RegisterGameAndDebugTypes) {
        LoadScene("Empty", "objects: []");
        label = Spawn(R"(components:
  RectTransform: {size: [600, 60]}
  Label: {}
  GameDateTimeLabel: {time: .}
)")
                    ->GetComponent<Label>();
        // The clock must be registered before AssignServices, which gets its services from this
        // locator.
        locator.Register(&clock);
        label->object().GetComponent<GameDateTimeLabel>()->AssignServices(locator);
    }

    /// Moves the clock to that many seconds past 23:05:09 on 29 December 2026, and runs a frame.
    std::string ShownAt(double seconds) {
        // The seconds count from the fixed start and do not add up over calls: -0.25 gives
        // 23:05:08.75, whatever was set before.
        clock.now =
            DateTime::FromUtcTime(sys_days(2026y / December / 29) + 23h + 5min + 9s).AddSeconds(seconds);
        RunFrames();
        return label->text();
    }

    // Declared before the locator, which is given its address, so that the clock is destroyed
    // after it.
    HeldClock clock;
    Corvantine::ServiceLocator locator;
    Ref<Label> label;
};

} // namespace

// The distance is measured from the time last drawn, not from the last frame. Going from 1 to -1
// is a step of two seconds, yet both are exactly one second from the drawn 0, so the text stays.
// At 1.5 it is redrawn, 0.5 is again just one second away, and -0.25 is 1.75 away and drawn as
// :08, with the fraction cut off.
TEST_F(GameDateTimeLabelTest, RedrawsOnlyOnceTheClockHasMovedByMoreThanASecond) {
    EXPECT_EQ(ShownAt(0), "29/12/2026 23:05:09");
    EXPECT_EQ(ShownAt(1), "29/12/2026 23:05:09");
    EXPECT_EQ(ShownAt(-1), "29/12/2026 23:05:09");
    EXPECT_EQ(ShownAt(1.5), "29/12/2026 23:05:10");
    EXPECT_EQ(ShownAt(0.5), "29/12/2026 23:05:10");
    EXPECT_EQ(ShownAt(-0.25), "29/12/2026 23:05:08");
    EXPECT_EQ(ShownAt(86'400), "30/12/2026 23:05:09");
}
