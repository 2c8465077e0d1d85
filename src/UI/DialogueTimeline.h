#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// What a timeline file may name: the speakers of the speakers table, the signals the story
// emits with the range of their argument, the variables a talk may set and read, and the
// read-only story values it may test.
struct DialogueVocabulary {
    std::set<std::string> speakers;
    std::map<std::string, std::pair<int, int>> signals;
    std::set<std::string> variables;
    std::set<std::string> values;
};

// One step of a timeline. A line shows a translation key said by a speaker (none for letters);
// a choice offers 2 to 4 options, each with its branch; `set` gives a variable a text; `if`
// tests a variable against a text, or a story value for truth, and plays one of two branches;
// a signal is emitted with its argument; a wait pauses the talk.
struct DialogueEvent {
    enum Kind { LINE, CHOICE, SET, IF, SIGNAL, WAIT };
    struct Option {
        std::string text;
        std::vector<DialogueEvent> events;
    };

    Kind kind = LINE;
    int line = 0;
    std::string speaker;   // LINE: a speaker id, "" for none
    std::string text;      // LINE: the key; SET and IF: the text; SIGNAL: the name
    std::string variable;  // SET and IF
    bool compare = false;  // IF: against `text` (else the value's truth)
    bool negate = false;   // IF: "!=" or "not"
    int argument = 0;      // SIGNAL
    double seconds = 0.0;  // WAIT
    std::vector<Option> options;               // CHOICE
    std::vector<DialogueEvent> then_events;    // IF
    std::vector<DialogueEvent> else_events;    // IF
};

struct DialogueParseError {
    std::string file;
    int line = 0;
    std::string message;
    // "file:line: message"
    std::string describe() const;
};

// A named conversation read from one timeline file. The format is one statement a line,
// indentation free, "#" starting a comment:
//   say SPEAKER KEY         (SPEAKER "-" for none)
//   choice / option KEY / end
//   if NAME / if not NAME / if NAME == TEXT / if NAME != TEXT / else / end
//   set NAME TEXT           (TEXT a word of [a-z0-9_], or "" for empty)
//   signal NAME NUMBER
//   wait SECONDS
class DialogueTimeline {
public:
    static constexpr int kMinOptions = 2;
    static constexpr int kMaxOptions = 4;
    static constexpr double kMaxWaitSeconds = 10.0;
    static constexpr size_t kMaxDepth = 16;

    // Whether `name` is a timeline name: one or more of [a-z0-9_].
    static bool is_valid_name(std::string_view name);
    // Reads `text` (the content of `file`) as the timeline `name`; the first fault found gives
    // the error and no timeline.
    static std::optional<DialogueTimeline> parse(const std::string& name, std::string_view text,
                                                 const std::string& file, const DialogueVocabulary& vocabulary,
                                                 DialogueParseError& error);

    std::string name;
    std::string file;
    std::vector<DialogueEvent> events;

    // Every translation key the timeline shows (lines and options), in file order.
    std::vector<std::string> text_keys() const;
};

}  // namespace qm
