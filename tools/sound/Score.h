#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::sound {

// A part of a score: which voice plays it and how it sits in the mix.
struct ScoreInstrument {
    std::string name;
    std::string kind;  // one of Instrument::kinds()
    double volume_db = 0.0;
    float pan = 0.0f;
    double reverb = 0.0;  // share sent to the room, 0..1
    double humanize = 0.0;  // seconds of random timing spread
    double brightness = 0.5;  // 0..1, how much treble the voice keeps
};

// One note (or chord, or drum hit) of the flattened song, in beats from the start.
struct ScoreEvent {
    size_t instrument = 0;
    double beat = 0.0;
    double beats = 0.0;  // how long it is held
    std::vector<int> keys;  // MIDI note numbers; drum numbers for a kit
    float velocity = 0.8f;
};

// A piece of music written as text: a header, the instruments, patterns (one line of steps
// per bar), sections made of patterns, and the song as a list of sections. The parser
// flattens it into timed events for the sequencer. See assets/sound/README.md for the form.
class Score {
public:
    // The longest piece the game plays; a longer score is refused rather than filling memory.
    static constexpr double MAX_SECONDS = 900.0;

    // None with `error` set ("name:line: what is wrong") when the text is not a valid score.
    static std::optional<Score> parse(std::string_view text, std::string_view source, std::string& error);

    // Drum letters of a kit pattern and their numbers.
    static std::optional<int> drum_of(char letter);

    std::string title;
    std::string player;  // the node that plays it; the title when not given
    std::string file;  // output path under assets/
    std::string about;
    std::string bus = "music";
    bool loop = true;
    double length = 0.0;  // seconds of a loop
    double tempo = 0.0;  // beats a minute (a one-shot's; a loop's follows from its length)
    double tail = 2.0;  // seconds a one-shot rings on after its last bar
    int meter = 4;
    int bars = 0;
    double swing = 0.0;  // 0..0.5 of a half beat: how late the off-beat eighths fall
    uint64_t seed = 1;
    double room = 0.8, damping = 0.4;
    double master_db = -1.0;  // peak of the finished piece
    double level_db = -17.0;  // RMS of the finished piece (dBFS)
    std::vector<ScoreInstrument> instruments;
    std::vector<ScoreEvent> events;

    double seconds_per_beat() const;
    // The length of the finished file: the loop, or the bars plus the tail.
    double seconds() const;
};

}  // namespace qm::sound
