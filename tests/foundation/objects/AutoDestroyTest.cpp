#include "foundation/RegisterTypes.h"
#include "foundation/objects/AutoDestroy.h"
#include "host/core/FrameTime.h"
#include "support/HostTest.h"

namespace {

class AutoDestroyTest : public HostTest {
protected:
    AutoDestroyTest() : HostTest(RegisterFoundationTypes) {}

    /// Counts the frames from the spawn to the end of the one that destroys the object.
    int FramesToLive(std::string_view yaml) {
        const Ref<SceneObject> object = Spawn(yaml);
        int frames = 0;
        while (object && frames < 1000) {
            RunFrames();
            ++frames;
        }
        return frames;
    }
};

// The wait begins in the first frame, when the component starts.
TEST_F(AutoDestroyTest, TheObjectLivesForItsDelayInGameTime) {
    struct Case {
        float timeScale;
        std::string_view yaml;
        int frames;
    };
    for (const Case& c : {Case{1, "components: {AutoDestroy: {delay: 0.5}}", 31},
                          Case{0.5f, "components: {AutoDestroy: {delay: 0.5}}", 61},
                          Case{1, "components: {AutoDestroy: {delay: 0}}", 2}}) {
        FrameTime::Get().SetScale(c.timeScale);
        RunFrames();
        EXPECT_EQ(FramesToLive(c.yaml), c.frames) << c.timeScale << " " << c.yaml;
    }
}

TEST_F(AutoDestroyTest, ItTakesOnlyItsOwnObject) {
    const Ref<SceneObject> parent =
        Spawn("children: [{name: Puff, components: {AutoDestroy: {delay: 0.25}}}]");
    RunFrames(16);
    EXPECT_FALSE(parent->Find("Puff"));
    RunFrames(60);
    EXPECT_TRUE(parent);
}

// Gone before the first frame is drawn.
TEST_F(AutoDestroyTest, AnObjectMarkedDestroyOnLoadGoesWithinItsFirstFrame) {
    const Ref<SceneObject> parent = Spawn("children: [{name: Marker, components: {DestroyOnLoad: {}}}]");
    RunFrames();
    EXPECT_FALSE(parent->Find("Marker"));
    EXPECT_TRUE(parent);
}

} // namespace
