/*
 * Feeds known samples and frame times to the performance samplers and checks the figures they
 * give. Time is cut into slices, and a slice counts only once a later sample or frame has closed
 * it. The frame tests drive the host's clock by hand, and the last test checks that the test
 * bucket outlives a restart.
 */
#include "services/analytics/TestBucket.h"
#include "services/analytics/performance/GamePerformanceAnalytics.h"
#include "support/FoundationTest.h"

namespace {

TEST(Samplers, APercentileBetweenTwoSamplesIsTheLarger) {
    AnalyticsSampler<int> sampler;
    EXPECT_FALSE(sampler.GetMedian());
    for (const int sample : {40, 10, 30, 20}) sampler.AddSample(sample);
    EXPECT_EQ(sampler.GetMedian(), 30);
    EXPECT_EQ(sampler.GetAverage(), 25);

    sampler.ClearSamples();
    for (int sample = 21; sample > 0; --sample) sampler.AddSample(sample);
    // A twentieth of the way through the sorted samples 1 to 21 lies 2.
    EXPECT_EQ(sampler.GetPercentile(0.05f), 2);
}

TEST(Samplers, ABoundedOneDropsTheOldestWhateverItsSize) {
    ConstrainedAnalyticsSampler<int> sampler(3);
    // The 5 drops out, leaving 9 + 1 + 7 = 17.
    for (const int sample : {5, 9, 1, 7}) sampler.AddSample(sample);
    EXPECT_EQ(sampler.GetSum(), 17);
    EXPECT_EQ(sampler.GetMedian(), 7);
    // Round the ring more than once.
    for (const int sample : {2, 8, 4, 6}) sampler.AddSample(sample);
    EXPECT_EQ(sampler.GetSum(), 18);
    EXPECT_EQ(sampler.GetMin(), 4);
    sampler.ClearSamples();
    for (const int sample : {3, 11}) sampler.AddSample(sample);
    EXPECT_EQ(sampler.GetSum(), 14);
    EXPECT_EQ(sampler.sampleCount(), 2);
}

// The first slice of two seconds holds 60 bytes, a rate of 30. The empty second one gives a rate
// of 0 but no round trip, and the 500 lies in a slice still open.
TEST(Samplers, AGapIsAnEmptySliceForRatesAndNoneForRoundTrips) {
    BandwidthAnalyticsSampler bandwidth(2, 0);
    RttAnalyticsSampler rtt(2, 0, {0.5f, 1});
    for (const auto& [time, value] : {std::pair(0.5, 10), {1.0, 30}, {1.5, 20}, {4.5, 500}}) {
        bandwidth.AddByteCount(time, value);
        rtt.AddRTT(time, value);
    }
    EXPECT_EQ(bandwidth.GetMax(), 30);
    EXPECT_EQ(bandwidth.GetMin(), 0);
    EXPECT_EQ(rtt.GetMin(0.5f), 20);
    EXPECT_EQ(rtt.GetMax(1), 30);
}

class FrameRate : public FoundationTest {
protected:
    void Run(int frames, double seconds) {
        while (frames-- > 0) {
            host->RunFrame(seconds);
            performance.Update();
        }
    }

    GamePerformanceAnalytics performance;
};

TEST_F(FrameRate, ALongFrameClosesItsSliceAndLeavesAnEmptyOne) {
    Run(3, 0.25);
    EXPECT_FALSE(performance.GetFpsAverage());
    EXPECT_EQ(performance.GetFpsAverageLastFrames(), 4);

    Run(1, 7);
    EXPECT_EQ(performance.GetFpsAverage(), 2);
    EXPECT_EQ(performance.GetFrozenFramesPercentage(), 25);

    // Two of eight frames are now frozen: 0.7 seconds counts, 0.69 does not.
    Run(3, 0.69);
    Run(1, 0.7);
    EXPECT_EQ(performance.GetFrozenFramesPercentage(), 25);
}

TEST_F(FrameRate, TimeSpentDisabledDoesNotCount) {
    performance.SetEnabled(false);
    Run(5, 10);
    performance.SetEnabled(true);
    // The first frame after enabling is left out too, or it would count as frozen.
    Run(1, 10);
    Run(13, 0.25);
    EXPECT_EQ(performance.GetFpsAverage(), 4);
    EXPECT_EQ(performance.GetFrozenFramesPercentage(), 0);
}

using Bucket = FoundationTest;

TEST_F(Bucket, IsDrawnOnceForAnInstall) {
    const int bucket = TestBucket::GetBucketNumber();
    // Another seed would draw anew if the number were not stored.
    hostOptions.seed = 2;
    RestartHost();
    EXPECT_EQ(TestBucket::GetBucketNumber(), bucket);
}

} // namespace
