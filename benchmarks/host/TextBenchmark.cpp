/*
 * Times text from opening the fonts to filling a draw list. The first-time runs pay for shaping,
 * layout and an empty glyph atlas in each iteration, while the unchanged texts are shaped once
 * before the loop and only drawn inside it.
 */
#include <benchmark/benchmark.h>

#include "host/desktop/DesktopFontFinder.h"
#include "host/graphics/text/Fonts.h"
#include "host/graphics/text/GlyphAtlas.h"
#include "host/graphics/text/TextLayout.h"
#include "host/graphics/text/TextPainter.h"

namespace {

struct OutlinedText {
    OutlinedText(std::string_view text, float size) {
        layout.Shape(text, {.size = size, .outlineColor = Color()});
        layout.Arrange({1000, 600});
    }

    // Passing the full character count draws the whole text.
    void Draw(DrawList& list) { painter.Draw(list, layout, Affine(), Color(), layout.characters().size()); }

    TextLayout layout;
    TextPainter painter;
};

/// What text adds to starting the game.
void FindAndOpenFont(benchmark::State& state) {
    for (auto _ : state) {
        DesktopFontFinder finder;
        benchmark::DoNotOptimize(Fonts(finder).capHeight());
    }
}
BENCHMARK(FindAndOpenFont)->Unit(benchmark::kMillisecond);

void DrawTextForTheFirstTime(benchmark::State& state, std::string_view text) {
    DesktopFontFinder finder;
    Fonts fonts(finder);
    DrawList list;
    for (auto _ : state) {
        // The atlas starts empty in each iteration, but the fonts stay open, so the cost of
        // opening them is left out.
        GlyphAtlas atlas;
        list.Reset({1080, 1920});
        OutlinedText(text, 64).Draw(list);
    }
}
BENCHMARK_CAPTURE(DrawTextForTheFirstTime, Latin, "Let’s get those lanterns glowing!")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawTextForTheFirstTime, Chinese, "让我们点亮那些灯笼吧！")->Unit(benchmark::kMillisecond);

void DrawHundredUnchangedTexts(benchmark::State& state) {
    DesktopFontFinder finder;
    Fonts fonts(finder);
    GlyphAtlas atlas;
    // One text is shaped and then copied 100 times, so each copy has a layout and a painter of its
    // own.
    std::vector<OutlinedText> texts(100, OutlinedText("Level 127", 64));
    DrawList list;
    for (auto _ : state) {
        // Without the reset, the list would grow by another 100 texts in each iteration.
        list.Reset({1080, 1920});
        for (OutlinedText& text : texts) text.Draw(list);
    }
}
BENCHMARK(DrawHundredUnchangedTexts)->Unit(benchmark::kMicrosecond);

} // namespace
