#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/SceneTree.h"

// A clean mixer for each test, sounds made on the spot and the mix read back.
class AudioTest : public ::testing::Test {
protected:
    static constexpr int kRate = qm::AudioMixer::kDefaultMixRate;

    void SetUp() override { qm::AudioMixer::get().reset(); }
    void TearDown() override { qm::AudioMixer::get().reset(); }

    // A mono sound of `seconds` holding `level` throughout (easy to measure after the mix).
    static std::shared_ptr<const qm::AudioStream> steady(double seconds, float level = 0.5f, int rate = kRate) {
        return qm::AudioStream::from_float(std::vector<float>(static_cast<size_t>(seconds * rate), level), 1, rate,
                                           "steady");
    }

    static std::shared_ptr<const qm::AudioStream> sine(double hz, double seconds, float level = 0.5f) {
        std::vector<float> s(static_cast<size_t>(seconds * kRate));
        for (size_t i = 0; i < s.size(); ++i) {
            s[i] = level * static_cast<float>(std::sin(2.0 * 3.14159265358979 * hz * static_cast<double>(i) / kRate));
        }
        return qm::AudioStream::from_float(s, 1, kRate, "sine");
    }

    // `frames` stereo frames of the mix.
    static std::vector<float> render(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        qm::AudioMixer::get().mix(out.data(), frames);
        return out;
    }

    // The mean absolute level of one side over a rendered block.
    static double level(const std::vector<float>& out, int channel) {
        double sum = 0.0;
        for (size_t i = static_cast<size_t>(channel); i < out.size(); i += 2) sum += std::fabs(out[i]);
        return sum / static_cast<double>(out.size() / 2);
    }

    static double rms(const std::vector<float>& out) {
        double sum = 0.0;
        for (float s : out) sum += static_cast<double>(s) * s;
        return std::sqrt(sum / static_cast<double>(out.size()));
    }

    // The level after a block that lets any gain change ramp in.
    static double settled_level(int channel = 0) {
        render(qm::AudioMixer::kBlockFrames);
        return level(render(qm::AudioMixer::kBlockFrames), channel);
    }

    static int bus(const std::string& name) { return qm::AudioMixer::get().get_bus_index(name); }

    qm::SceneTree tree;
};
