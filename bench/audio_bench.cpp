// The mixer's cost: 32 voices at varied pitch, some looping, some positional, through the
// default buses with the indoor low-pass in use, mixed in the device's block size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioStream.h"

namespace {

constexpr int kVoices = 32;

std::shared_ptr<const qm::AudioStream> noise_stream(int channels, int rate, double seconds, unsigned seed) {
    std::vector<float> s(static_cast<size_t>(seconds * rate) * static_cast<size_t>(channels));
    for (float& v : s) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) - 0.5f;
    }
    return qm::AudioStream::from_float(s, channels, rate, "noise");
}

void BM_Mix32VoicesVariedPitch(benchmark::State& state) {
    qm::AudioMixer& mixer = qm::AudioMixer::get();
    mixer.reset();
    const int buses[] = {1, 2, 3, 4};
    for (int i = 0; i < kVoices; ++i) {
        qm::AudioVoiceParams params;
        params.pitch_scale = 0.5 + 1.5 * i / (kVoices - 1);  // 0.5 to 2.0
        params.looping = true;  // so every voice sounds for the whole run
        params.bus = buses[i % 4];
        params.volume_db = -12.0;
        params.gain_left = 0.3f + 0.02f * static_cast<float>(i);
        params.gain_right = 1.0f - 0.02f * static_cast<float>(i);
        const int rate = i % 3 == 0 ? 44100 : 48000;
        mixer.start_voice(noise_stream(i % 2 + 1, rate, 2.0, 17u + static_cast<unsigned>(i)), 0.0, params, nullptr);
    }
    std::vector<float> out(static_cast<size_t>(qm::AudioServer::kDeviceFrames) * 2);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        mixer.mix(out.data(), qm::AudioServer::kDeviceFrames);
        benchmark::DoNotOptimize(out.data());
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double block_seconds = static_cast<double>(qm::AudioServer::kDeviceFrames) / mixer.get_mix_rate();
    // Share of one core: the time the blocks took to mix over the time they last when heard.
    state.counters["percent_of_real_time"] = 100.0 * spent / (static_cast<double>(state.iterations()) * block_seconds);
    state.counters["voices"] = kVoices;
    mixer.reset();
}
BENCHMARK(BM_Mix32VoicesVariedPitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
