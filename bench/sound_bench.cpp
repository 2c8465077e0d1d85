// The sound build's cost: synthesising the effects, playing a score, and encoding music.
// Each reports how many seconds of sound it makes per second of work ("x real time"); the
// whole build must stay well under a minute on four threads.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tools/sound/OggFile.h"
#include "tools/sound/Sequencer.h"
#include "tools/sound/SoundBuild.h"
#include "tools/sound/SoundCatalog.h"

namespace {

// Times three stages of sound making, fed from one catalogue that is loaded from the source tree
// on the first call and then shared by the benchmarks. Each benchmark adds up the length in
// seconds of the clips it handles and passes the total to report_real_time after its loop. The two
// music benchmarks look up the same entry and stop with an error if it or its score is absent.
const qm::sound::SoundCatalog& catalog() {
    static qm::sound::SoundCatalog c = [] {
        qm::sound::SoundCatalog loaded;
        loaded.load(std::string(QUILLMOOR_SOURCE_DIR) + "/assets/sound");
        return loaded;
    }();
    return c;
}

void report_real_time(benchmark::State& state, double seconds_made) {
    // A rate counter is divided by the measured time: 30 seconds of sound made 4 times in 2
    // seconds gives 120 / 2 = 60.
    state.counters["x_real_time"] = benchmark::Counter(seconds_made, benchmark::Counter::kIsRate);
}

void BM_SynthesiseEveryEffect(benchmark::State& state) {
    double made = 0.0;
    for (auto _ : state) {
        for (const auto& e : catalog().entries())
            if (!e.score) made += qm::sound::SoundBuild::make(e).seconds();
    }
    report_real_time(state, made);
}
BENCHMARK(BM_SynthesiseEveryEffect)->Unit(benchmark::kMillisecond);

void BM_PlayTheChimesScore(benchmark::State& state) {
    const qm::sound::SoundEntry* chimes = catalog().find("music/Wind_Chimes.ogg");
    if (!chimes || !chimes->score) {
        state.SkipWithError("no wind chimes score");
        return;
    }
    double made = 0.0;
    for (auto _ : state) made += qm::sound::Sequencer::render(*chimes->score).seconds();
    report_real_time(state, made);
}
BENCHMARK(BM_PlayTheChimesScore)->Unit(benchmark::kMillisecond);

void BM_EncodeMusic(benchmark::State& state) {
    const qm::sound::SoundEntry* chimes = catalog().find("music/Wind_Chimes.ogg");
    if (!chimes || !chimes->score) {
        state.SkipWithError("no wind chimes score");
        return;
    }
    // Made before the loop, so the figure covers encoding and writing the file but not the
    // synthesis.
    const qm::sound::Clip clip = qm::sound::SoundBuild::make(*chimes);
    const std::string file = (std::filesystem::temp_directory_path() / "quillmoor_sound_bench.ogg").string();
    double made = 0.0;
    for (auto _ : state) {
        qm::sound::OggFile::write(file, clip, qm::sound::SoundBuild::OGG_QUALITY, 1);
        made += clip.seconds();
    }
    // Each pass writes to the same path, so one removal is enough.
    std::filesystem::remove(file);
    report_real_time(state, made);
}
BENCHMARK(BM_EncodeMusic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
