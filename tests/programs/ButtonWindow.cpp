// One button on the game's own platform and frame loop. It prints what happens to it, a word a line.

#include <iostream>

#include "host/Application.h"
#include "host/FrameLoop.h"
#include "host/Host.h"
#include "host/desktop/DesktopPlatform.h"
#include "host/platform/Input.h"
#include "host/scene/Template.h"
#include "host/ui/controls/Button.h"
#include "support/InlineContent.h"
#include "support/Probe.h"

namespace {

// At 540 by 960 the canvas has two units to a pixel and its origin in the middle, so the button's
// centre is 135 pixels from the left, (540 - 270) / 2, and 240 from the top, (960 - 480) / 2. A
// click has to land within 50 pixels of it on both axes.
constexpr std::string_view ButtonInTheUpperLeft = R"(
components: {Canvas: {}}
children:
  - name: Button
    position: [-270, 480]
    components: {RectTransform: {size: [200, 200]}, Image: {}, Button: {}}
)";

void Say(std::string_view word) {
    // std::endl flushes, so a process reading through a pipe gets each word as it happens.
    std::cout << word << std::endl;
}

void Report(Probe&, std::string_view step) {
    if (step == "Start" || step == "Pause") Say(step);
    // The key is polled once a frame, during Update.
    if (step == "Update" && Input::Get().WasKeyPressed(Key::Back)) Say("Back");
}

} // namespace

int main() {
    DesktopPlatform platform({.windowTitle = "Button window",
                              .screenSize = {540, 960},
                              .folders = DesktopFiles::FoldersIn("data")});
    InlineContent content;
    Host host(platform, {});

    content.Add("Screen", ButtonInTheUpperLeft);
    const Ref<SceneObject> screen = content.Load<Template>("Screen")->root().Clone();
    const Ref<Probe> probe = screen->AddComponent<Probe>(Report);
    screen->GetComponentInChildren<Button>()->onClick.Subscribe(probe, [] { Say("Click"); });
    Application::Get().Quitting.Subscribe(probe, [] { Say("Quit"); });
    RunFrameLoop(host);
}
