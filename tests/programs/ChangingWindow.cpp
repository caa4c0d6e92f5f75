// A square that moves and changes colour once, on the game's own platform and frame loop. Later it reads
// back from the X server what the window shows at the square's old place and its new one, and prints both.

#include <iostream>

#include "host/Application.h"
#include "host/FrameLoop.h"
#include "host/Host.h"
#include "host/desktop/DesktopPlatform.h"
#include "host/scene/Template.h"
#include "host/ui/canvas/Image.h"
#include "programs/WindowPixels.h"
#include "support/InlineContent.h"
#include "support/Probe.h"

namespace {

constexpr std::string_view BlueScreenWithARedSquare = R"(
# The canvas counts two units to a pixel of this screen.
components: {Canvas: {}, RectTransform: {anchor: Stretch}, Image: {color: "#0000FF"}}
children:
  - name: Square
    position: [-300, 0]
    components: {RectTransform: {size: [200, 200]}, Image: {color: "#FF0000"}}
)";

constexpr Vec2i Screen{540, 960};

constexpr int FrameOfTheChange = 20, FrameOfTheReading = 40;

} // namespace

int main() {
    DesktopPlatform platform(
        {.windowTitle = "Changing window", .screenSize = Screen, .folders = DesktopFiles::FoldersIn("data")});
    InlineContent content;
    Host host(platform, {});

    content.Add("Screen", BlueScreenWithARedSquare);
    const Ref<SceneObject> screen = content.Load<Template>("Screen")->root().Clone();
    const Ref<Image> square = screen->Find("Square")->GetComponent<Image>();
    int frame = 0;
    screen->AddComponent<Probe>([&](Probe&, std::string_view step) {
        if (step != "Update") return;
        if (++frame == FrameOfTheChange) {
            square->transform().SetLocalPosition({300, 0});
            square->SetColor(Color::FromRgb(0x00FF00));
        }
        if (frame == FrameOfTheReading) {
            std::cout << "old " << ShownAt(Screen, {120, 480}) << " new " << ShownAt(Screen, {420, 480})
                      << std::endl;
            Application::Get().Quit();
        }
    });
    RunFrameLoop(host);
}
