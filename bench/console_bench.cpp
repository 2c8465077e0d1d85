// What the developer console pays for one more line once its output is full (1,000 lines of
// help and replies): the line kept, the oldest dropped and the output shown again, laid out
// for its area as the next drawn frame needs it. The target is under 1 ms a line.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/text/TextLayout.h"
#include "Utils/DebugConsole.h"

namespace {

using namespace qm;

void BM_LineAddedToAFullOutput(benchmark::State& state) {
    ProjectSettings::set_debug_build(true);
    SceneTree tree;
    auto* console = tree.add_singleton_as<DebugConsole>(std::make_unique<DebugConsole>());
    console->ui_show();
    tree.step(1.0);
    for (size_t i = 0; i < DebugConsole::kOutputLinesKept; ++i) {
        console->println("Set current time scale to [color=#ffd591]0.50[/color] (" + std::to_string(i) + ")");
    }
    size_t n = 0;
    for (auto _ : state) {
        console->info("rain " + std::to_string(++n) + " started");
        for (size_t block : {size_t{0}, console->output()->get_child_count() - 1}) {
            auto* lines = dynamic_cast<RichTextLabel*>(console->output()->get_child(block));
            benchmark::DoNotOptimize(lines->get_layout().get_size());
        }
        benchmark::DoNotOptimize(console->output()->get_combined_minimum_size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LineAddedToAFullOutput)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
