/*
 * Turns the text of a timeline file into a tree of events, or into one error with its line. The
 * parser first cuts the text into lines of words, then walks them with a single cursor, `at_`.
 * Blocks and statements call each other: a block reads statements until a closing word, and a
 * choice or an if reads its inner blocks the same way. Names are checked against the vocabulary
 * while parsing, so a finished timeline holds only speakers, signals and variables that it lists.
 * The first failure sets a flag that ends each level in turn.
 */
#include "UI/DialogueTimeline.h"

#include <charconv>
#include <cmath>

namespace qm {

namespace {

bool is_word_char(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

bool is_key_char(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// An empty text fails, which is what makes an empty timeline name invalid.
bool all_of(std::string_view s, bool (*pred)(char)) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!pred(c)) return false;
    }
    return true;
}

// The words are views into `line`, not copies. Runs of blanks give no empty words: "  set gift  "
// becomes "set" and "gift".
std::vector<std::string_view> split_words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Reads statements into nested event lists; each block statement (choice, option, if, else)
// ends at its "end".
class Parser {
public:
    // `lines_` holds views into `text`, so the text must outlive the parser, as must the
    // vocabulary and the error, which are kept by reference.
    Parser(std::string_view text, const std::string& file, const DialogueVocabulary& vocabulary,
           DialogueParseError& error)
        : file_(file), vocabulary_(vocabulary), error_(error) {
        size_t start = 0;
        // Blank lines are stored too, so that index + 1 is the line number in the file. With `<=`
        // the empty piece after a last newline also counts: "a\n" gives two lines, the second one
        // empty.
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // A '#' starts a comment wherever it stands, even inside a word, so "say - KEY#x"
            // reads as "say - KEY".
            if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
            lines_.push_back(split_words(line));
            start = end + 1;
        }
    }

    bool parse(std::vector<DialogueEvent>& out) {
        const std::string_view closer = block(out, 0);
        if (failed_) return false;
        // At the top level no block is open, so any closing word that comes back is a stray one.
        if (!closer.empty()) return fail(at_ + 1, "\"" + std::string(closer) + "\" without an open block");
        return true;
    }

private:
    // Reads statements until the end of the file (returns "") or a closing word of a block
    // ("end", "else", "option"), which it leaves for the caller.
    std::string_view block(std::vector<DialogueEvent>& out, size_t depth) {
        // Bounds the recursion. The top level is depth 0, and each choice or if adds one, so an if
        // inside an option of a top-level choice has its events at depth 2.
        if (depth > DialogueTimeline::kMaxDepth) {
            fail(at_ + 1, "blocks nested deeper than " + std::to_string(DialogueTimeline::kMaxDepth));
            return {};
        }
        while (!failed_ && at_ < lines_.size()) {
            // This reference stays good through nested calls because `lines_` does not change
            // after the constructor.
            const std::vector<std::string_view>& w = lines_[at_];
            if (w.empty()) {
                ++at_;
                continue;
            }
            // The cursor stays on the closing word, so the caller can check the rest of that line.
            // An empty result means the end of the text or a failure, so callers test `failed_`
            // first.
            if (w[0] == "end" || w[0] == "else" || w[0] == "option") return w[0];
            DialogueEvent event;
            event.line = static_cast<int>(at_ + 1);
            if (!statement(w, event, depth)) return {};
            out.push_back(std::move(event));
        }
        return {};
    }

    // On success each branch leaves the cursor past all the lines it used; without that, block()
    // would read the same line again. On failure the cursor no longer matters.
    bool statement(const std::vector<std::string_view>& w, DialogueEvent& event, size_t depth) {
        const int line = event.line;
        const std::string_view kind = w[0];
        if (kind == "say") {
            if (w.size() != 3) return fail(line, "say takes a speaker and a text key");
            event.kind = DialogueEvent::LINE;
            // A "-" means no speaker and leaves `event.speaker` empty.
            if (w[1] != "-") {
                if (!vocabulary_.speakers.contains(std::string(w[1]))) {
                    return fail(line, "unknown speaker \"" + std::string(w[1]) + "\"");
                }
                event.speaker = std::string(w[1]);
            }
            if (!all_of(w[2], is_key_char)) return fail(line, "a text key is written in [A-Z0-9_]");
            event.text = std::string(w[2]);
            ++at_;
            return true;
        }
        if (kind == "set") {
            if (w.size() != 3) return fail(line, "set takes a variable and a text");
            event.kind = DialogueEvent::SET;
            if (!variable(w[1], line, event.variable)) return false;
            if (!text_value(w[2], line, event.text)) return false;
            ++at_;
            return true;
        }
        if (kind == "signal") {
            if (w.size() != 3) return fail(line, "signal takes a name and a number");
            event.kind = DialogueEvent::SIGNAL;
            const auto it = vocabulary_.signals.find(std::string(w[1]));
            if (it == vocabulary_.signals.end()) return fail(line, "unknown signal \"" + std::string(w[1]) + "\"");
            int value = 0;
            const auto [end, ec] = std::from_chars(w[2].data(), w[2].data() + w[2].size(), value);
            // The whole word must be the number: "7x" stops the conversion before the end of the
            // word and is refused. With a range of 0 to 7, "8" is refused as well.
            if (ec != std::errc() || end != w[2].data() + w[2].size() || value < it->second.first ||
                value > it->second.second) {
                return fail(line, "signal " + it->first + " takes " + std::to_string(it->second.first) + " to " +
                                      std::to_string(it->second.second));
            }
            event.text = it->first;
            event.argument = value;
            ++at_;
            return true;
        }
        if (kind == "wait") {
            if (w.size() != 2) return fail(line, "wait takes a number of seconds");
            event.kind = DialogueEvent::WAIT;
            double seconds = 0.0;
            const auto [end, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), seconds);
            // The conversion accepts "inf" and "nan". The finite test is needed for "nan", since
            // both range comparisons are false for it.
            if (ec != std::errc() || end != w[1].data() + w[1].size() || !std::isfinite(seconds) || seconds <= 0.0 ||
                seconds > DialogueTimeline::kMaxWaitSeconds) {
                return fail(line, "wait takes more than 0 and at most 10 seconds");
            }
            event.seconds = seconds;
            ++at_;
            return true;
        }
        if (kind == "choice") return choice(w, event, depth);
        if (kind == "if") return condition(w, event, depth);
        return fail(line, "unknown event \"" + std::string(kind) + "\"");
    }

    bool choice(const std::vector<std::string_view>& w, DialogueEvent& event, size_t depth) {
        const int line = event.line;
        if (w.size() != 1) return fail(line, "choice takes nothing on its line");
        event.kind = DialogueEvent::CHOICE;
        ++at_;
        // Only blank lines may stand between "choice" and its first option.
        std::vector<DialogueEvent> before;
        // Reads up to the first closing word; any event found on the way is an error, reported at
        // the first such event's line.
        std::string_view closer = block(before, depth + 1);
        if (failed_) return false;
        if (!before.empty()) return fail(before.front().line, "a choice holds only options");
        while (closer == "option") {
            const std::vector<std::string_view>& ow = lines_[at_];
            const int option_line = static_cast<int>(at_ + 1);
            if (ow.size() != 2 || !all_of(ow[1], is_key_char)) return fail(option_line, "option takes a text key");
            DialogueEvent::Option option;
            option.text = std::string(ow[1]);
            ++at_;
            // The block stops at the next "option" or at "end", so an option needs no closing word
            // of its own and may be empty.
            closer = block(option.events, depth + 1);
            if (failed_) return false;
            event.options.push_back(std::move(option));
        }
        // Covers both the end of the text and an "else" that belongs to no if. The error names the
        // line of the choice, not the place where reading stopped.
        if (closer != "end") return fail(line, "choice without its end");
        if (event.options.size() < static_cast<size_t>(DialogueTimeline::kMinOptions) ||
            event.options.size() > static_cast<size_t>(DialogueTimeline::kMaxOptions)) {
            return fail(line, "a choice takes 2 to 4 options");
        }
        ++at_;
        return true;
    }

    bool condition(const std::vector<std::string_view>& w, DialogueEvent& event, size_t depth) {
        const int line = event.line;
        event.kind = DialogueEvent::IF;
        // The bare form takes story values as well as variables. "if not zuro_met" has three
        // words, so `negate` becomes true; "if zuro_met" has two and leaves it false.
        if (w.size() == 2 || (w.size() == 3 && w[1] == "not")) {
            const std::string name(w.back());
            if (!vocabulary_.values.contains(name) && !vocabulary_.variables.contains(name)) {
                return fail(line, "unknown value \"" + name + "\"");
            }
            event.variable = name;
            event.negate = w.size() == 3;
        } else if (w.size() == 4 && (w[2] == "==" || w[2] == "!=")) {
            // Comparisons go through variable(), which refuses the story's values, so "if zuro_met
            // == yes" is an error.
            if (!variable(w[1], line, event.variable)) return false;
            if (!text_value(w[3], line, event.text)) return false;
            event.compare = true;
            event.negate = w[2] == "!=";
        } else {
            return fail(line, "if takes NAME, not NAME, or NAME == TEXT");
        }
        ++at_;
        std::string_view closer = block(event.then_events, depth + 1);
        if (failed_) return false;
        // The else block is read at the same depth as the then block. A second "else" comes back
        // as its closer and fails the "end" test below.
        if (closer == "else") {
            if (lines_[at_].size() != 1) return fail(static_cast<int>(at_ + 1), "else takes nothing on its line");
            ++at_;
            closer = block(event.else_events, depth + 1);
            if (failed_) return false;
        }
        if (closer != "end") return fail(line, "if without its end");
        if (lines_[at_].size() != 1) return fail(static_cast<int>(at_ + 1), "end takes nothing on its line");
        ++at_;
        return true;
    }

    // Shared by "set" and the comparing "if". Values are tested first so that a read-only name
    // gets its own message instead of "unknown variable".
    bool variable(std::string_view word, int line, std::string& out) {
        const std::string name(word);
        if (vocabulary_.values.contains(name)) return fail(line, "\"" + name + "\" is the story's own and read-only");
        if (!vocabulary_.variables.contains(name)) return fail(line, "unknown variable \"" + name + "\"");
        out = name;
        return true;
    }

    bool text_value(std::string_view word, int line, std::string& out) {
        // A word is never empty after splitting, so two quote characters stand for the empty text.
        if (word == "\"\"") {
            out.clear();
            return true;
        }
        if (!all_of(word, is_word_char)) return fail(line, "a text is a word of [a-z0-9_] or \"\"");
        out = std::string(word);
        return true;
    }

    bool fail(size_t line, const std::string& message) {
        // Only the first failure is kept. `line` counts from 1, hence the `at_ + 1` in callers.
        // Returning false lets a caller fail and return in one statement.
        if (!failed_) error_ = DialogueParseError{file_, static_cast<int>(line), message};
        failed_ = true;
        return false;
    }

    std::string file_;
    const DialogueVocabulary& vocabulary_;
    DialogueParseError& error_;
    std::vector<std::vector<std::string_view>> lines_;
    size_t at_ = 0;
    bool failed_ = false;
};

// Gathers keys in file order, an option's own key before those of its events. A key used twice is
// listed twice, and the text of a "set" or a comparison is left out because it is no text key.
void collect_keys(const std::vector<DialogueEvent>& events, std::vector<std::string>& out) {
    for (const DialogueEvent& e : events) {
        if (e.kind == DialogueEvent::LINE) out.push_back(e.text);
        for (const DialogueEvent::Option& o : e.options) {
            out.push_back(o.text);
            collect_keys(o.events, out);
        }
        collect_keys(e.then_events, out);
        collect_keys(e.else_events, out);
    }
}

}  // namespace

std::string DialogueParseError::describe() const { return file + ":" + std::to_string(line) + ": " + message; }

bool DialogueTimeline::is_valid_name(std::string_view name) { return all_of(name, is_word_char); }

std::optional<DialogueTimeline> DialogueTimeline::parse(const std::string& name, std::string_view text,
                                                        const std::string& file, const DialogueVocabulary& vocabulary,
                                                        DialogueParseError& error) {
    if (!is_valid_name(name)) {
        error = DialogueParseError{file, 0, "a timeline name is written in [a-z0-9_]"};
        return std::nullopt;
    }
    DialogueTimeline timeline;
    timeline.name = name;
    timeline.file = file;
    Parser parser(text, file, vocabulary, error);
    // Events read before a failure are dropped with the local timeline, so a caller gets a whole
    // timeline or none. `error` is written only on failure.
    if (!parser.parse(timeline.events)) return std::nullopt;
    return timeline;
}

std::vector<std::string> DialogueTimeline::text_keys() const {
    std::vector<std::string> keys;
    collect_keys(events, keys);
    return keys;
}

}  // namespace qm
