// Text costs: laying out a wrapped paragraph in Latin and Japanese, and drawing a HUD's worth
// of outlined labels with the software renderer once their glyphs are cached.
#include <benchmark/benchmark.h>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextDrawer.h"
#include "engine/text/TextLayout.h"

namespace {

using namespace qm;

// Measures two separate costs: turning a string into a TextLayout, and drawing a finished layout
// many times. The two layout benchmarks share one helper and differ in their text and language
// tag. The drawing benchmark builds its layout once before the loop, so its figure holds clearing
// and drawing but no layout work.
constexpr int kFontSize = 16;
constexpr double kWrapWidth = 420.0;
constexpr int kLabels = 40;
constexpr const char* kLatin =
    "The travelling merchant comes by boat on sunny mornings. Bring fish, fruit and planks to trade "
    "for seeds you cannot grow yourself, and keep a few coins for the rare lamps she carries.";
// The text holds no spaces, so wrapping has to find its breaks between characters.
constexpr const char* kJapanese =
    "晴れた朝には旅の商人が船でやって来ます。魚や果物、板を持って行けば、自分では育てられない種と交換できます。";

void layout(benchmark::State& state, const char* text, const char* language) {
    Font& font = *Font::get_default(kFontSize);
    TextLayoutOptions options;
    options.max_width = kWrapWidth;
    options.language = language;
    // Built afresh on each pass; DoNotOptimize keeps the compiler from dropping the unused result.
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::build(font, text, options));
}
void BM_LayoutLatinParagraph(benchmark::State& state) { layout(state, kLatin, "en"); }
void BM_LayoutJapaneseParagraph(benchmark::State& state) { layout(state, kJapanese, "ja"); }
BENCHMARK(BM_LayoutLatinParagraph)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutJapaneseParagraph)->Unit(benchmark::kMicrosecond);

void BM_DrawOutlinedLabels(benchmark::State& state) {
    auto renderer = Renderer::create_offscreen(1280, 720);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    Font& font = *Font::get_default(kFontSize);
    TextLayoutOptions options;
    options.language = "en";
    const TextLayout line = TextLayout::build(font, "Stamina 42 / 50  ★ 1,280 coins", options);
    TextStyle style;
    style.outline_size = 1;
    style.shadow_offset = {1, 1};
    Canvas canvas(renderer.get());
    for (auto _ : state) {
        renderer->clear({0, 0, 0, 1});
        // Four columns 300 apart and ten rows 40 apart, with i / 4 as whole-number division. The
        // last label, i = 39, starts at x = 10 + 3 * 300 = 910 and y = 10 + 9 * 40 = 370.
        for (int i = 0; i < kLabels; ++i) TextDrawer::draw(canvas, line, {10.0 + (i % 4) * 300, 10.0 + (i / 4) * 40}, style);
    }
}
BENCHMARK(BM_DrawOutlinedLabels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
