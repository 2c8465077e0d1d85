// The start-up load of every dialogue timeline: the speakers table and each timeline file under
// data/dialogue read and checked into the registry, as the game does once at start. Figure: one
// whole load (target under 20 ms), with the number of timelines read.
#include <benchmark/benchmark.h>

#include "UI/DialogueRegistry.h"
#include "engine/core/Paths.h"

namespace {

using namespace qm;

void BM_LoadEveryTimeline(benchmark::State& state) {
    DialogueRegistry registry;
    size_t faults = 0;
    for (auto _ : state) {
        faults = registry.load(Paths::data_dir());
        benchmark::DoNotOptimize(registry.timelines().size());
    }
    state.counters["timelines"] = static_cast<double>(registry.timelines().size());
    state.counters["faults"] = static_cast<double>(faults);
}
BENCHMARK(BM_LoadEveryTimeline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
