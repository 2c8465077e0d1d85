/*
 * Turns the strict value text into a `Value` and back. `parse` and `parse_vector2` each run a
 * fresh `Reader` over the text, which moves one byte position forward through methods that call
 * each other for nested values. The first fault ends the read, and `report` hands its reason to
 * the caller or to the log. Writing goes through the shared JSON writer, with `is_vector_text`
 * picking out the strings that are really vectors.
 */
#include "engine/core/ValueText.h"

#include <charconv>
#include <cmath>

#include "engine/core/Json.h"
#include "engine/core/JsonEvents.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Utf8.h"

namespace qm {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Besides reading words, this catches letters or digits stuck to the end of a number.
bool is_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_';
}

// A recursive-descent reader of one value text. The first fault stops it and is kept.
class Reader {
public:
    // Keeps only a view, so the text must outlive the reader. A reader serves one read, as neither
    // the position nor the error is ever reset.
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Value> read_document() {
        skip_space();
        if (at_end()) return fail("the text is empty");
        std::optional<Value> value = read_value(0);
        if (!value) return std::nullopt;
        skip_space();
        // One text holds exactly one value: "1 2" is refused, while trailing white space is fine.
        if (!at_end()) return fail("unexpected text after the value");
        return value;
    }

    std::optional<Vector2> read_vector_document() {
        skip_space();
        if (peek() != '(') return fail_vector("expected a vector \"(x, y)\"");
        std::optional<Vector2> v = read_vector();
        if (!v) return std::nullopt;
        skip_space();
        if (!at_end()) return fail_vector("unexpected text after the vector");
        return v;
    }

    const std::string& error() const { return error_; }

private:
    bool at_end() const { return pos_ >= text_.size(); }
    // The end of the text reads as '\0', which matches no syntax character, so callers can compare
    // the next character without testing for the end first.
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    void skip_space() {
        while (!at_end() && is_space(text_[pos_])) ++pos_;
    }

    std::string where() const {
        size_t line = 1;
        size_t column = 1;
        for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return " at line " + std::to_string(line) + ", column " + std::to_string(column);
    }
    std::nullopt_t fail(const std::string& reason) {
        // Only the first reason is kept. The place is taken from `pos_` at this moment, so callers
        // that want to point at the start of a token must move `pos_` back before they call this.
        if (error_.empty()) error_ = reason + where();
        return std::nullopt;
    }
    std::optional<Vector2> fail_vector(const std::string& reason) {
        fail(reason);
        return std::nullopt;
    }

    std::optional<Value> read_value(int depth) {
        skip_space();
        if (at_end()) return fail("the text ends where a value should be");
        const char c = peek();
        if (c == '[' || c == '{') {
            // The outermost container has depth 0, so 64 levels are read and the 65th is refused.
            // This bounds the recursion, and with it the stack that a hostile or broken text can
            // use up.
            if (depth >= ValueText::kMaxDepth) {
                return fail("lists and dictionaries are nested deeper than " +
                            std::to_string(ValueText::kMaxDepth) + " levels");
            }
            return c == '[' ? read_list(depth) : read_dictionary(depth);
        }
        if (c == '"') {
            std::optional<std::string> s = read_string();
            if (!s) return std::nullopt;
            return Value(std::move(*s));
        }
        if (c == '(') {
            std::optional<Vector2> v = read_vector();
            if (!v) return std::nullopt;
            // The text is rebuilt from the two numbers, so the spacing of the source is lost and
            // equal vectors are stored as equal strings.
            return ValueText::from_vector2(*v);
        }
        if (c == '-' || is_digit(c)) {
            std::optional<double> n = read_number();
            if (!n) return std::nullopt;
            // Stored as a real even when written without a fraction, so 1 and 1.0 give the same
            // value.
            return Value(*n);
        }
        if (is_word_char(c)) return read_word();
        return fail(std::string("unexpected character '") + c + "'");
    }

    std::optional<Value> read_word() {
        const size_t start = pos_;
        while (!at_end() && is_word_char(text_[pos_])) ++pos_;
        const std::string_view word = text_.substr(start, pos_ - start);
        if (word == "true") return Value(true);
        if (word == "false") return Value(false);
        if (word == "null") return Value();
        // Back to the first letter, so that the error names the place where the word starts.
        pos_ = start;
        return fail("unknown word '" + std::string(word) +
                    "' (only numbers, strings, true, false, null, (x, y), lists and dictionaries are allowed)");
    }

    std::optional<Value> read_list(int depth) {
        ++pos_;  // [
        Value list = Value::array();
        skip_space();
        if (peek() == ']') {
            ++pos_;
            return list;
        }
        while (true) {
            // After a comma a value must follow, so the trailing comma in "[1,]" is refused:
            // `read_value` meets the ']' and fails.
            std::optional<Value> item = read_value(depth + 1);
            if (!item) return std::nullopt;
            list.push_back(std::move(*item));
            skip_space();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == ']') {
                ++pos_;
                return list;
            }
            return fail("expected ',' or ']' in a list");
        }
    }

    std::optional<Value> read_dictionary(int depth) {
        ++pos_;  // {
        Value dict = Value::object();
        skip_space();
        if (peek() == '}') {
            ++pos_;
            return dict;
        }
        while (true) {
            skip_space();
            // Also refuses a trailing comma, since '}' is accepted only right after '{' or after a
            // value.
            if (peek() != '"') return fail("expected a text key in a dictionary");
            const size_t key_pos = pos_;
            std::optional<std::string> key = read_string();
            if (!key) return std::nullopt;
            // Checked before the value is read; otherwise the assignment below would silently
            // replace the earlier entry. The position goes back so that the error points at the
            // second key.
            if (dict.contains(*key)) {
                pos_ = key_pos;
                return fail("the key \"" + *key + "\" appears twice");
            }
            skip_space();
            if (peek() != ':') return fail("expected ':' after a dictionary key");
            ++pos_;
            std::optional<Value> item = read_value(depth + 1);
            if (!item) return std::nullopt;
            dict[*key] = std::move(*item);
            skip_space();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == '}') {
                ++pos_;
                return dict;
            }
            return fail("expected ',' or '}' in a dictionary");
        }
    }

    // The caller has already seen the '(', which is skipped unchecked. White space is allowed
    // around both numbers, but they must be plain numbers, not nested values.
    std::optional<Vector2> read_vector() {
        ++pos_;  // (
        skip_space();
        std::optional<double> x = read_number();
        if (!x) return std::nullopt;
        skip_space();
        if (peek() != ',') return fail_vector("expected ',' between the two numbers of a vector");
        ++pos_;
        skip_space();
        std::optional<double> y = read_number();
        if (!y) return std::nullopt;
        skip_space();
        if (peek() != ')') return fail_vector("expected ')' to close a vector");
        ++pos_;
        return Vector2{*x, *y};
    }

    // JSON's number form: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    std::optional<double> read_number() {
        const size_t start = pos_;
        // Puts the position back to the number's first character, so the error points there and
        // not at the character that broke the form.
        const auto bad = [&]() -> std::optional<double> {
            pos_ = start;
            fail("malformed number");
            return std::nullopt;
        };
        if (peek() == '-') ++pos_;
        // Nothing but a fraction or an exponent may follow a leading zero. In "01" the 0 is taken
        // alone, and the 1 left over is refused by the check after the exponent.
        if (peek() == '0') {
            ++pos_;
        } else if (is_digit(peek())) {
            while (is_digit(peek())) ++pos_;
        } else {
            return bad();
        }
        if (peek() == '.') {
            ++pos_;
            if (!is_digit(peek())) return bad();
            while (is_digit(peek())) ++pos_;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (!is_digit(peek())) return bad();
            while (is_digit(peek())) ++pos_;
        }
        // Without this, "12abc" or "1.2.3" would be read as a number followed by stray text, and
        // the error would point at the wrong place.
        if (is_word_char(peek()) || peek() == '.') return bad();
        double value = 0.0;
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        // The form is already checked, so what is left to fail is the size: 1e999 has the right
        // form but fits no double.
        if (ec != std::errc() || ptr != last || !std::isfinite(value)) {
            pos_ = start;
            fail("number out of range");
            return std::nullopt;
        }
        return value;
    }

    // Starts on the opening quote and returns the content with its escapes resolved. Bytes are
    // copied as they are, except that control characters and malformed UTF-8 end the read.
    std::optional<std::string> read_string() {
        ++pos_;  // "
        std::string out;
        while (true) {
            if (at_end()) {
                fail("a string is not closed");
                return std::nullopt;
            }
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return out;
            }
            // The cast matters: where `char` is signed, bytes from 0x80 up are negative and would
            // be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("a control character inside a string (write it as an escape such as \\n)");
                return std::nullopt;
            }
            if (c == '\\') {
                if (!read_escape(out)) return std::nullopt;
                continue;
            }
            if (static_cast<unsigned char>(c) >= 0x80) {
                const size_t n = utf8::sequence_length(text_, pos_);
                if (n == 0) {
                    fail("a string holds bytes that are not UTF-8");
                    return std::nullopt;
                }
                out.append(text_.substr(pos_, n));
                // Moves over the whole sequence at once, as its continuation bytes would be
                // refused as the start of a new one.
                pos_ += n;
                continue;
            }
            out += c;
            ++pos_;
        }
    }

    bool read_escape(std::string& out) {
        ++pos_;  // backslash
        if (at_end()) {
            fail("a string is not closed");
            return false;
        }
        const char e = text_[pos_++];
        if (e != 'u') {
            const int c = json_text::simple_escape(e);
            if (c < 0) {
                // Back onto the character after the backslash, which is the one the error is
                // about.
                --pos_;
                fail(std::string("unknown escape '\\") + e + "'");
                return false;
            }
            out += static_cast<char>(c);
            return true;
        }
        std::optional<uint32_t> unit = read_hex4();
        if (!unit) return false;
        uint32_t cp = *unit;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // A high surrogate must be followed by the escape of a low one.
            if (text_.substr(pos_, 2) != "\\u") {
                fail("a lone surrogate escape");
                return false;
            }
            pos_ += 2;
            std::optional<uint32_t> low = read_hex4();
            if (!low) return false;
            if (*low < 0xDC00 || *low > 0xDFFF) {
                fail("a lone surrogate escape");
                return false;
            }
            cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            fail("a lone surrogate escape");
            return false;
        }
        // Surrogates have been paired or refused by now and four digits or a pair cannot pass
        // U+10FFFF, so `append` has nothing to replace here.
        utf8::append(out, cp);
        return true;
    }

    // Reads exactly four digits, the first being the highest: 0041 gives 4 * 16 + 1 = 65. A fault
    // leaves the position on the offending character.
    std::optional<uint32_t> read_hex4() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hex_digit_value(peek());
            if (h < 0) {
                fail("expected four hexadecimal digits after \\u");
                return std::nullopt;
            }
            value = value * 16 + static_cast<uint32_t>(h);
            ++pos_;
        }
        return value;
    }

    std::string_view text_;
    // Byte offset of the next unread character.
    size_t pos_ = 0;
    // Empty until the first fault, which is how `fail` knows whether a reason is already kept.
    std::string error_;
};

// A caller that passes `error` gets the message and nothing is logged.
void report(const std::string& reason, std::string* error) {
    const std::string message = "value text: " + reason;
    if (error) {
        *error = message;
    } else {
        Log::warning(message);
    }
}

// Whether a string is exactly the text that a vector is stored as.
bool is_vector_text(const std::string& s) {
    // Settles most strings without setting up a reader.
    if (s.empty() || s.front() != '(') return false;
    Reader reader(s);
    std::optional<Vector2> v = reader.read_vector_document();
    // Parsing alone is not enough. The string "(1,2)" reads as a vector but is written back with a
    // space after the comma, so it has to stay a quoted string to survive a round trip unchanged.
    return v && v->to_string() == s;
}

}  // namespace

std::optional<Value> ValueText::parse(std::string_view text, std::string* error) {
    Reader reader(text);
    std::optional<Value> value = reader.read_document();
    // On success `error` is left untouched, so callers should go by the returned optional and not
    // by the message.
    if (!value) report(reader.error(), error);
    return value;
}

std::string ValueText::write(const Value& value) {
    std::string out;
    Json::append(out, value, Json::Style{"", ", ", ": ", is_vector_text});
    return out;
}

std::optional<Vector2> ValueText::parse_vector2(std::string_view text, std::string* error) {
    Reader reader(text);
    std::optional<Vector2> v = reader.read_vector_document();
    if (!v) report(reader.error(), error);
    return v;
}

std::optional<Vector2> ValueText::to_vector2(const Value& value) {
    // Must come before `get_ref`, which throws when the value holds another type.
    if (!value.is_string()) {
        report("a vector is stored as its text \"(x, y)\", not as " + std::string(value.type_name()), nullptr);
        return std::nullopt;
    }
    return parse_vector2(value.get_ref<const std::string&>());
}

}  // namespace qm
