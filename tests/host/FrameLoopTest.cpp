/*
 * Feeds a pacer made-up clock times at 20 frames a second and checks the elapsed time and the
 * sleep it gives.
 */
#include "host/FrameLoop.h"

TEST(FramePacer, HoldsTheRateWithoutCatchingUpOrCountingAPause) {
    struct Frame {
        double begin, end;
        bool isPaused;
        double elapsed, sleep;
    };
    FramePacer pacer(0);
    // A frame lasts 0.05: work from 0 to 0.01 leaves 0.04 to sleep. After the stall the schedule
    // restarts at 1, and the long pause adds only 0.02 of elapsed time.
    for (const Frame& frame :
         {Frame{0, 0.01, false, 0, 0.04}, Frame{0.06, 0.07, false, 0.06, 0.03}, // overslept
          Frame{0.1, 1, false, 0.04, 0},                                        // stalled
          Frame{1, 1.01, false, 0.9, 0.04}, Frame{1.05, 1.05, true, 0.05, 0.1},
          Frame{600, 600, false, 0.02, 0}, // resumed
          Frame{600, 600.01, false, 0, 0.04}}) {
        EXPECT_NEAR(pacer.BeginFrame(frame.begin), frame.elapsed, 1e-6) << frame.begin;
        EXPECT_NEAR(pacer.EndFrame(frame.end, 20, frame.isPaused), frame.sleep, 1e-6) << frame.begin;
    }
}
