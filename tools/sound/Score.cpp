/*
 * Reads a piece of music written as text and flattens it into a list of timed events. Header words
 * fill the Score, while instruments, patterns, sections and the song refer by name to what came
 * before, so a definition must stand above its use. The song is then unrolled section by section
 * and layer by layer into events measured in beats, which are sorted by time. The first error ends
 * the parse with a message naming source and line, and no Score is returned.
 */
#include "tools/sound/Score.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <sstream>

#include "tools/sound/Instrument.h"

namespace qm::sound {

namespace {

constexpr float VELOCITY_NORMAL = 0.8f;
constexpr float VELOCITY_ACCENT = 1.0f;
constexpr float VELOCITY_SOFT = 0.55f;

// Each bar holds exactly `steps` tokens, checked as it is read, so the unrolling can index them
// without checking again.
struct Pattern {
    size_t instrument = 0;
    int steps = 0;  // a bar
    std::vector<std::vector<std::string>> bars;
    int line = 0;
};

// A pattern as a section plays it: on its own instrument, or on another ("tune@flute").
struct Layer {
    std::string pattern;
    size_t instrument = 0;
};

struct Section {
    int bars = 0;
    std::vector<Layer> layers;
};

// Any white space splits, so the carriage return of a CRLF line vanishes here.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A comment starts at a "#" that opens the line or follows a space; "F#4" is a note.
std::string_view strip_comment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// The whole text must be used up: "12x" fails, and so does "3.5" read into an int.
template <typename T>
bool number(const std::string& text, T& into) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, into);
    return ec == std::errc() && ptr == end;
}

// Gives what follows the skipped words, with inner spaces kept and the end trimmed, carriage
// return included. It is empty when nothing follows.
std::string rest_of(std::string_view line, size_t words_to_skip) {
    size_t at = 0;
    for (size_t w = 0; w < words_to_skip; ++w) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        if (at == std::string_view::npos) return "";
    }
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return "";
    std::string out(line.substr(at));
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t' || out.back() == '\r')) out.pop_back();
    return out;
}

// "C4", "F#3", "Bb5" as a MIDI note number (C4 is 60).
std::optional<int> note_of(std::string_view text) {
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int key = semitones[text[0] - 'A'];
    size_t at = 1;
    if (text[at] == '#') {
        ++key;
        ++at;
    } else if (text[at] == 'b') {
        --key;
        ++at;
    }
    int octave = 0;
    const std::string digits(text.substr(at));
    if (digits.empty() || !number(digits, octave) || octave < 0 || octave > 8) return std::nullopt;
    // Octaves turn over at C, so A and B are the highest keys of theirs. F#3 is 5 + 1 + 12 * 4 =
    // 54, and Bb5 is 11 - 1 + 12 * 6 = 82.
    return key + 12 * (octave + 1);
}

}  // namespace

// A drum's key is its letter's place in the instrument's list, so reordering that list changes
// what the keys mean.
std::optional<int> Score::drum_of(char letter) {
    static const std::string letters = Instrument::drum_letters();
    const size_t at = letters.find(letter);
    if (at == std::string::npos) return std::nullopt;
    return static_cast<int>(at);
}

// A loop is fitted to its length and ignores the tempo: 8 bars of 4 in 16 seconds give 0.5 a beat.
// A one-shot goes by tempo, 120 giving 0.5 as well. Zero stands for values not given, and avoids a
// division by zero.
double Score::seconds_per_beat() const {
    if (loop) return bars > 0 && meter > 0 ? length / (double(bars) * meter) : 0.0;
    return tempo > 0.0 ? 60.0 / tempo : 0.0;
}

// Only a one-shot gets the tail: 4 bars of 4 at tempo 120 with a tail of 2 last 16 * 0.5 + 2 = 10
// seconds.
double Score::seconds() const { return loop ? length : double(bars) * meter * seconds_per_beat() + tail; }

std::optional<Score> Score::parse(std::string_view text, std::string_view source, std::string& error) {
    Score score;
    std::map<std::string, Pattern> patterns;
    std::map<std::string, Section> sections;
    std::vector<std::string> song;
    std::vector<int> song_lines;
    // The pattern that indented lines add bars to. It points into the map, whose elements stay put
    // when others are added.
    Pattern* open = nullptr;
    int line_no = 0;
    auto fail = [&](int line, const std::string& what) {
        error = std::string(source) + ":" + std::to_string(line) + ": " + what;
        return std::nullopt;
    };
    // Layers and events keep the index found here, so the list may only grow at its end.
    auto instrument_index = [&](const std::string& name) -> std::optional<size_t> {
        for (size_t i = 0; i < score.instruments.size(); ++i)
            if (score.instruments[i].name == name) return i;
        return std::nullopt;
    };

    std::istringstream in{std::string(text)};
    for (std::string raw; std::getline(in, raw);) {
        ++line_no;
        const std::string_view line = strip_comment(raw);
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        const bool indented = line[0] == ' ' || line[0] == '\t';
        if (indented) {
            if (!open) return fail(line_no, "a bar outside a pattern");
            std::vector<std::string> steps;
            // A "|" is only there for the eye and counts as no step.
            for (const auto& token : w)
                if (token != "|") steps.push_back(token);
            if (static_cast<int>(steps.size()) != open->steps)
                return fail(line_no, "the bar has " + std::to_string(steps.size()) + " steps, the pattern has " +
                                         std::to_string(open->steps));
            open->bars.push_back(std::move(steps));
            continue;
        }
        // Any unindented line ends the pattern; blank and comment lines were skipped above and do
        // not.
        open = nullptr;
        const std::string& key = w[0];
        // A known word with too few values fails its condition and drops through to the final
        // "cannot read" branch. A header number that is present but malformed or out of range
        // clears `ok` instead.
        const auto need = [&](size_t count) { return w.size() >= count; };
        bool ok = true;
        if (key == "title") score.title = rest_of(line, 1);
        else if (key == "player") score.player = rest_of(line, 1);
        else if (key == "file") score.file = rest_of(line, 1);
        else if (key == "about") score.about = rest_of(line, 1);
        else if (key == "bus" && need(2)) score.bus = w[1];
        else if (key == "playback" && need(2) && (w[1] == "loop" || w[1] == "oneshot")) score.loop = w[1] == "loop";
        else if (key == "length" && need(2)) ok = number(w[1], score.length) && score.length > 0.0;
        else if (key == "tempo" && need(2)) ok = number(w[1], score.tempo) && score.tempo > 0.0;
        else if (key == "tail" && need(2)) ok = number(w[1], score.tail) && score.tail >= 0.0;
        else if (key == "meter" && need(2)) ok = number(w[1], score.meter) && score.meter > 0;
        else if (key == "bars" && need(2)) ok = number(w[1], score.bars) && score.bars > 0;
        else if (key == "swing" && need(2)) ok = number(w[1], score.swing) && score.swing >= 0.0 && score.swing <= 0.5;
        else if (key == "seed" && need(2)) ok = number(w[1], score.seed);
        else if (key == "room" && need(2)) ok = number(w[1], score.room) && score.room >= 0.0 && score.room < 1.0;
        else if (key == "damping" && need(2))
            ok = number(w[1], score.damping) && score.damping >= 0.0 && score.damping <= 1.0;
        else if (key == "master" && need(2)) ok = number(w[1], score.master_db) && score.master_db <= 0.0;
        else if (key == "level" && need(2)) ok = number(w[1], score.level_db) && score.level_db < 0.0;
        else if (key == "instrument" && need(3)) {
            if (instrument_index(w[1])) return fail(line_no, "instrument " + w[1] + " is given twice");
            const auto& kinds = Instrument::kinds();
            if (std::find(kinds.begin(), kinds.end(), w[2]) == kinds.end())
                return fail(line_no, "no instrument kind " + w[2]);
            ScoreInstrument inst{.name = w[1], .kind = w[2]};
            for (size_t i = 3; i < w.size() && ok; ++i) {
                const size_t eq = w[i].find('=');
                const std::string name = w[i].substr(0, eq);
                const std::string value = eq == std::string::npos ? "" : w[i].substr(eq + 1);
                double v = 0.0;
                if (!number(value, v)) return fail(line_no, "expected name=number, got " + w[i]);
                // A known name with a value out of range, such as pan=2, also ends in the last
                // branch.
                if (name == "volume") inst.volume_db = v;
                else if (name == "pan" && v >= -1.0 && v <= 1.0) inst.pan = static_cast<float>(v);
                else if (name == "reverb" && v >= 0.0 && v <= 1.0) inst.reverb = v;
                else if (name == "humanize" && v >= 0.0) inst.humanize = v;
                else if (name == "brightness" && v >= 0.0 && v <= 1.0) inst.brightness = v;
                else return fail(line_no, "bad instrument setting " + w[i]);
            }
            score.instruments.push_back(inst);
        } else if (key == "pattern" && need(4)) {
            const auto inst = instrument_index(w[2]);
            if (!inst) return fail(line_no, "no instrument " + w[2]);
            if (patterns.count(w[1])) return fail(line_no, "pattern " + w[1] + " is given twice");
            Pattern p{.instrument = *inst, .line = line_no};
            if (!number(w[3], p.steps) || p.steps <= 0)
                return fail(line_no, "the steps of a bar must be a whole number");
            open = &(patterns[w[1]] = p);
        } else if (key == "section" && need(3)) {
            Section s;
            if (!number(w[2], s.bars) || s.bars <= 0) return fail(line_no, "a section needs a number of bars");
            for (size_t i = 3; i < w.size(); ++i) {
                const size_t at = w[i].find('@');
                const std::string name = w[i].substr(0, at);
                if (!patterns.count(name)) return fail(line_no, "no pattern " + name);
                Layer layer{name, patterns[name].instrument};
                if (at != std::string::npos) {
                    const auto inst = instrument_index(w[i].substr(at + 1));
                    if (!inst) return fail(line_no, "no instrument " + w[i].substr(at + 1));
                    layer.instrument = *inst;
                }
                s.layers.push_back(layer);
            }
            if (sections.count(w[1])) return fail(line_no, "section " + w[1] + " is given twice");
            sections[w[1]] = s;
        } else if (key == "song" && need(2)) {
            // A song may spread over several lines; each adds to the end.
            for (size_t i = 1; i < w.size(); ++i) {
                if (!sections.count(w[i])) return fail(line_no, "no section " + w[i]);
                song.push_back(w[i]);
                song_lines.push_back(line_no);
            }
        } else {
            return fail(line_no, "cannot read \"" + key + "\" here");
        }
        if (!ok) return fail(line_no, "bad value for " + key);
    }

    for (const auto& [name, p] : patterns)
        if (p.bars.empty()) return fail(p.line, "pattern " + name + " has no bars");
    if (song.empty()) return fail(line_no, "no song");
    if (score.file.empty()) return fail(line_no, "no file");
    if (score.player.empty()) score.player = score.title;

    // Flatten the song into events.
    int bar = 0;
    for (const auto& name : song) {
        const Section& section = sections[name];
        for (const auto& layer : section.layers) {
            const std::string& pattern_name = layer.pattern;
            const Pattern& p = patterns[pattern_name];
            const bool kit = score.instruments[layer.instrument].kind == "kit";
            // Steps share the bar evenly: a meter of 4 over 8 steps gives 0.5 beat each, over 12
            // steps a third.
            const double step_beats = double(score.meter) / p.steps;
            constexpr size_t NONE = SIZE_MAX;
            // Reset for each layer but not for each bar, so a hold crosses bar lines within a
            // section but not into the next section.
            size_t sounding = NONE;  // the event a "-" holds on
            for (int b = 0; b < section.bars; ++b) {
                // A short pattern repeats to fill the section: 2 bars in a section of 5 play as 1
                // 2 1 2 1.
                const auto& steps = p.bars[static_cast<size_t>(b) % p.bars.size()];
                for (int s = 0; s < p.steps; ++s) {
                    const std::string& token = steps[static_cast<size_t>(s)];
                    if (token == "-") {
                        // A hold after a rest, or at the layer's start, has nothing to lengthen
                        // and adds nothing.
                        if (sounding != NONE) score.events[sounding].beats += step_beats;
                        continue;
                    }
                    sounding = NONE;
                    if (token == ".") continue;
                    // Beats count from the start of the song: with bar = 4, b = 1, a meter of 4
                    // and step s = 3 of 0.5 beat, the event falls on 5 * 4 + 1.5 = 21.5.
                    ScoreEvent e{.instrument = layer.instrument, .beat = (bar + b) * score.meter + s * step_beats,
                                 .beats = step_beats};
                    std::string body = token;
                    // The mark ends the whole step, so it sets one velocity for all notes of a
                    // chord, and it must come off before the notes are read.
                    if (body.back() == '^') e.velocity = VELOCITY_ACCENT;
                    else if (body.back() == '_') e.velocity = VELOCITY_SOFT;
                    else e.velocity = VELOCITY_NORMAL;
                    if (body.back() == '^' || body.back() == '_') body.pop_back();
                    std::istringstream parts(body);
                    // "C4+E4+G4" becomes one event with three keys; on a kit each part must be a
                    // single drum letter.
                    for (std::string part; std::getline(parts, part, '+');) {
                        const auto k = kit ? (part.size() == 1 ? drum_of(part[0]) : std::nullopt) : note_of(part);
                        if (!k)
                            return fail(p.line, "pattern " + pattern_name + ": cannot read the step \"" + token + "\"");
                        e.keys.push_back(*k);
                    }
                    // An index and not a pointer, as push_back may move the events.
                    sounding = score.events.size();
                    score.events.push_back(e);
                }
            }
        }
        bar += section.bars;
    }
    // The header takes only positive bars, so zero stands for none given and the song's own count
    // is used.
    if (score.bars == 0) score.bars = bar;
    if (bar != score.bars)
        return fail(song_lines.back(), "the song has " + std::to_string(bar) + " bars, the header says " +
                                           std::to_string(score.bars));
    // Both are checked before seconds(), which without them would come out too short and slip
    // under the limit.
    if (score.loop && score.length <= 0.0) return fail(line_no, "a loop needs a length");
    if (!score.loop && score.tempo <= 0.0) return fail(line_no, "a one-shot needs a tempo");
    if (score.seconds() > MAX_SECONDS) return fail(line_no, "the piece is longer than the game plays");
    // Events were made layer by layer, so their beats jump back at each new layer. The stable sort
    // keeps layer order for events on the same beat. It has to follow the unrolling, where holds
    // refer to events by index.
    std::stable_sort(score.events.begin(), score.events.end(),
              [](const ScoreEvent& a, const ScoreEvent& b) { return a.beat < b.beat; });
    return score;
}

}  // namespace qm::sound
