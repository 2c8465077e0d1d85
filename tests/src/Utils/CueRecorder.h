#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace qm::test {

// Every play the mixer starts while it lives, from a mixer emptied for the test.
class CueRecorder {
public:
    CueRecorder() {
        AudioMixer::get().reset();
        listening_ = AudioMixer::get().voice_started.connect([this](const AudioVoiceInfo& info) { plays.push_back(info); });
    }
    ~CueRecorder() {
        AudioMixer::get().voice_started.disconnect(listening_);
        AudioMixer::get().reset();
    }
    CueRecorder(const CueRecorder&) = delete;
    CueRecorder& operator=(const CueRecorder&) = delete;

    // Plays of the sound file whose path ends in `file` ("ui/popup.wav").
    int plays_of(const std::string& file) const {
        int count = 0;
        for (const AudioVoiceInfo& info : plays) {
            if (info.stream.ends_with(file)) ++count;
        }
        return count;
    }

    std::vector<AudioVoiceInfo> plays;

private:
    ConnectionId listening_ = 0;
};

}  // namespace qm::test
