/*
 * Queues several input events before any frame runs and checks that a watching Probe sees each
 * press and release in order.
 */
#include "host/platform/Input.h"
#include "support/HostTest.h"
#include "support/Probe.h"

using InputTest = HostTest;

TEST_F(InputTest, EventsThatArriveTogetherAreEachSeenByAFrame) {
    std::vector<std::string> seen;
    SceneObject::Create("Watcher")->AddComponent<Probe>([&](Probe&, std::string_view step) {
        const Input& input = Input::Get();
        if (step == "Pause") seen.emplace_back(step);
        if (step != "Update") return;
        if (input.WasMousePressed(0)) seen.push_back(fmt::format("down at {}", input.mousePosition().x));
        if (input.WasMouseReleased(0)) seen.push_back(fmt::format("up at {}", input.mousePosition().x));
    });

    // If the first press and release shared a frame, both would report the same x. The lost
    // pointer counts as a release at its last place, 4.
    ScriptedInput& input = platform.scriptedInput();
    input.Press({1, 0});
    input.Move({2, 0});
    input.Release({3, 0});
    input.Press({4, 0});
    input.Push({InputEvent::Kind::PointerLost});
    input.Push({InputEvent::Kind::Pause});
    RunFrames(5);

    EXPECT_THAT(seen, testing::ElementsAre("down at 1", "up at 3", "down at 4", "up at 4", "Pause"));
}
