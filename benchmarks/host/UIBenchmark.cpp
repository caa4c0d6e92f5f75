/*
 * Times frames of a canvas full of buttons, at rest and with one button switched, and the cloning
 * of a single panel. Panels builds the world and runs one frame before the loop, so that the first
 * layout is not timed.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "host/scene/Template.h"
#include "support/HostTest.h"

namespace {

/// A canvas of panels, each with 100 objects in a grid of 25 buttons.
class Panels final : public HostTest {
public:
    explicit Panels(std::int64_t objectCount) {
        std::string yaml =
            "components: {RectTransform: {size: 600}, GridLayout: {}, CanvasGroup: {}}\nchildren:";
        for (int i = 0; i < 25; ++i) {
            yaml += R"(
  - name: Button
    components: {RectTransform: {}, Button: {}}
    children:
      - {name: Face, components: {RectTransform: {anchor: Stretch}, Image: {}}}
      - {name: IconSlot, components: {RectTransform: {anchor: Left, size: 40}}}
      - {name: BadgeSlot, components: {RectTransform: {anchor: TopRight, size: 20}}})";
        }
        content.Add("Panel", yaml);
        panel_ = content.Load<Template>("Panel");
        canvas = Spawn("components: {Canvas: {}}");
        // An argument of 2000 gives 20 panels, each of 25 buttons with three children. The panel's
        // own root is not counted, and an argument of 0 leaves the canvas empty.
        for (int i = 0; i < objectCount / 100; ++i) AddPanel();
        RunFrames();
    }

    using HostTest::RunFrames;
    Ref<SceneObject> AddPanel() { return panel_->root().Clone(canvas); }

    Ref<SceneObject> canvas;

private:
    // The test framework requires a body; an empty one lets a benchmark create this fixture as a
    // plain object.
    void TestBody() override {}

    Ref<Template> panel_;
};

void UIFrameAtRest(benchmark::State& state) {
    Panels panels(state.range());
    for (auto _ : state) panels.RunFrames();
}
BENCHMARK(UIFrameAtRest)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

/// The canvas lists its graphics anew, and one grid is laid out.
void UIFrameWithAButtonSwitched(benchmark::State& state) {
    Panels panels(state.range());
    const Ref<SceneObject> button = panels.canvas->Find("Panel/Button");
    for (auto _ : state) {
        // Switches off and on by turns, so every frame has a change to deal with: the grid goes
        // from 25 buttons to 24 and back.
        button->SetActive(!button->activeSelf());
        panels.RunFrames();
    }
}
BENCHMARK(UIFrameWithAButtonSwitched)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void CloneAPanelOfHundredObjects(benchmark::State& state) {
    Panels panels(0);
    for (auto _ : state) {
        const Ref<SceneObject> panel = panels.AddPanel();
        state.PauseTiming();
        // Removed outside the timing; otherwise the canvas would gain a panel in each iteration,
        // and later clones would join an ever larger world.
        panel->Destroy();
        panels.RunFrames();
        state.ResumeTiming();
    }
}
BENCHMARK(CloneAPanelOfHundredObjects)->Unit(benchmark::kMicrosecond);

} // namespace
