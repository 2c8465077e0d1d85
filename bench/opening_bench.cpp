// Building the opening storyboard: the 33 scenes with their pictures, the first scene's four
// parallax layers, the three tall pictures, their animations and the text box, as a new game
// makes it before the island. The pictures come from the texture cache, as in the game, where
// the first build loads them. Figures: one build with the pictures cached, and one that loads
// them too (target under 100 ms).
#include <benchmark/benchmark.h>

#include "Actor/Cutscenes/OpeningCutscene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace qm;

void BM_BuildStoryboard(benchmark::State& state) {
    OpeningCutscene::register_scene();
    const bool fresh = state.range(0) != 0;
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            TextureCache::instance().clear();
            state.ResumeTiming();
        }
        std::unique_ptr<OpeningCutscene> opening = SceneRegistry::instance_as<OpeningCutscene>(OpeningCutscene::kSceneName);
        benchmark::DoNotOptimize(opening.get());
    }
}
BENCHMARK(BM_BuildStoryboard)->Arg(0)->Arg(1)->ArgNames({"load_pictures"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
