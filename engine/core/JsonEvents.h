#pragma once
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/NumberText.h"
#include "engine/core/Utf8.h"

namespace qm {

namespace json_text {

// The character a one-letter escape after a backslash stands for ("n": a line feed), -1 when
// the letter is not one; "u" (a code point in hex) is left to the caller.
int simple_escape(char letter);

// Whether none of the eight bytes at `p` ends a plain run of a string: a quote, a backslash,
// a control byte or a byte past ASCII. Each test sets a byte's top bit exactly when some byte
// of the word matches, which is all that is asked.
inline bool plain_word(const char* p) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kTops = 0x8080808080808080ULL;
    uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    const auto has_zero = [](uint64_t x) { return (x - kOnes) & ~x & kTops; };
    const uint64_t below_space = (w - kOnes * 0x20) & ~w & kTops;
    const uint64_t past_ascii = w & kTops;
    return (has_zero(w ^ (kOnes * '"')) | has_zero(w ^ (kOnes * '\\')) | below_space | past_ascii) == 0;
}

// Whether the number whose digits run from `digits` to `end` (a well-formed JSON number
// without its sign) is below 1: its decimal exponent, counted from its first non-zero digit,
// is negative. Only asked of numbers out of a real's range, which are far below or far above.
bool tiny(const char* digits, const char* end);

}  // namespace json_text

// The quick road through JSON text, for saves of megabytes read while the player waits: it
// hands `Handler` the events of the JSON library's reader (the same calls, in the same order,
// with the same values: null, boolean, number_integer, number_unsigned, number_float, string,
// key, start_object, end_object, start_array, end_array), for exactly the texts the library
// reads. It says nothing about what it does not read (bad text, nesting past the bound, a
// number out of range): it answers NotRead and the caller asks the library, which gives the
// reason. A handler's false stops the reading, as with the library.
template <typename Handler>
class JsonEvents {
public:
    enum class Outcome { Read, StoppedByHandler, NotRead };

    static Outcome read(std::string_view text, int max_depth, Handler& handler) {
        // A leading byte-order mark is passed over, and a NUL byte where the next token would
        // start ends the text (what follows it is not read), as the library does.
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        JsonEvents reader(text, max_depth, handler);
        reader.skip_space();
        if (!reader.value(0)) return reader.stopped_ ? Outcome::StoppedByHandler : Outcome::NotRead;
        reader.skip_space();
        if (reader.at_ != reader.end_ && *reader.at_ != '\0') return Outcome::NotRead;
        return Outcome::Read;
    }

private:
    // What the library gives a container's start for its unknown size.
    static constexpr size_t kUnknownSize = static_cast<size_t>(-1);
    // Whole numbers of up to this many digits are summed exactly in a 64-bit integer.
    static constexpr int kExactDigits = 15;

    JsonEvents(std::string_view text, int max_depth, Handler& handler)
        : at_(text.data()), end_(text.data() + text.size()), max_depth_(max_depth), handler_(handler) {}

    // The handler's answer; a false one stops the reading.
    bool told(bool answer) {
        if (!answer) stopped_ = true;
        return answer;
    }

    void skip_space() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool literal(std::string_view word) {
        if (static_cast<size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool value(int depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return object(depth);
            case '[': return array(depth);
            case '"': {
                std::string text;
                return string(text) && told(handler_.string(text));
            }
            case 't': return literal("true") && told(handler_.boolean(true));
            case 'f': return literal("false") && told(handler_.boolean(false));
            case 'n': return literal("null") && told(handler_.null());
            default: return number();
        }
    }

    // The comma-separated elements of a list or dictionary up to `close`, each read by
    // `read_element`; the opening bracket is passed already.
    template <typename ReadElement>
    bool elements(char close, ReadElement read_element) {
        skip_space();
        if (at_ != end_ && *at_ == close) {
            ++at_;
            return true;
        }
        for (;;) {
            if (!read_element()) return false;
            skip_space();
            if (at_ == end_) return false;
            if (*at_ == ',') {
                ++at_;
                skip_space();
                continue;
            }
            if (*at_ != close) return false;
            ++at_;
            return true;
        }
    }

    bool object(int depth) {
        if (depth >= max_depth_) return false;
        ++at_;  // '{'
        if (!told(handler_.start_object(kUnknownSize))) return false;
        const bool read = elements('}', [&] {
            if (at_ == end_ || *at_ != '"') return false;
            std::string key;
            if (!string(key)) return false;
            skip_space();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            skip_space();
            return told(handler_.key(key)) && value(depth + 1);
        });
        return read && told(handler_.end_object());
    }

    bool array(int depth) {
        if (depth >= max_depth_) return false;
        ++at_;  // '['
        if (!told(handler_.start_array(kUnknownSize))) return false;
        return elements(']', [&] { return value(depth + 1); }) && told(handler_.end_array());
    }

    bool string(std::string& out) {
        ++at_;  // '"'
        // Plain ASCII up to the closing quote, the common case, is taken in one piece; it is
        // looked for eight bytes at a time.
        const char* run = at_;
        while (end_ - run >= 8 && json_text::plain_word(run)) run += 8;
        while (run != end_) {
            const auto c = static_cast<unsigned char>(*run);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++run;
        }
        out.assign(at_, run);
        at_ = run;
        while (at_ != end_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c == '\\') {
                if (!escaped(out)) return false;
                continue;
            }
            if (c < 0x20) return false;
            if (c < 0x80) {
                out += static_cast<char>(c);
                ++at_;
                continue;
            }
            const size_t n = utf8::sequence_length(std::string_view(at_, static_cast<size_t>(end_ - at_)), 0);
            if (n == 0) return false;
            out.append(at_, n);
            at_ += n;
        }
        return false;  // no closing quote
    }

    bool escaped(std::string& out) {
        ++at_;  // '\\'
        if (at_ == end_) return false;
        const char letter = *at_++;
        if (letter != 'u') {
            const int c = json_text::simple_escape(letter);
            if (c < 0) return false;
            out += static_cast<char>(c);
            return true;
        }
        const auto four_hex = [this](char32_t& unit) {
            if (end_ - at_ < 4) return false;
            unit = 0;
            for (int i = 0; i < 4; ++i) {
                const int h = hex_digit_value(at_[i]);
                if (h < 0) return false;
                unit = unit * 16 + static_cast<char32_t>(h);
            }
            at_ += 4;
            return true;
        };
        char32_t unit = 0;
        if (!four_hex(unit)) return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;  // a low surrogate alone
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // A high surrogate takes the low one that must follow.
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
            at_ += 2;
            char32_t low = 0;
            if (!four_hex(low) || low < 0xDC00 || low > 0xDFFF) return false;
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        utf8::append(out, unit);
        return true;
    }

    // As the library gives them: a whole number as a signed integer when negative and an
    // unsigned one otherwise, a real when it has a fraction or an exponent or is too long for
    // 64 bits.
    bool number() {
        // The grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
        const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
        const char* start = at_;
        const char* p = at_;
        const bool negative = p != end_ && *p == '-';
        if (negative) ++p;
        if (p == end_ || !is_digit(*p)) return false;
        const char* digits = p;
        if (*p == '0') {
            ++p;
        } else {
            while (p != end_ && is_digit(*p)) ++p;
        }
        const auto whole_digits = p - digits;
        bool whole = true;
        if (p != end_ && *p == '.') {
            whole = false;
            ++p;
            if (p == end_ || !is_digit(*p)) return false;
            while (p != end_ && is_digit(*p)) ++p;
        }
        if (p != end_ && (*p == 'e' || *p == 'E')) {
            whole = false;
            ++p;
            if (p != end_ && (*p == '+' || *p == '-')) ++p;
            if (p == end_ || !is_digit(*p)) return false;
            while (p != end_ && is_digit(*p)) ++p;
        }
        at_ = p;
        if (whole && whole_digits <= kExactDigits) {
            int64_t n = 0;
            for (const char* d = digits; d != p; ++d) n = n * 10 + (*d - '0');
            return negative ? told(handler_.number_integer(-n)) : told(handler_.number_unsigned(static_cast<uint64_t>(n)));
        }
        if (whole && negative) {
            int64_t n = 0;
            const auto [end, error] = std::from_chars(start, p, n);
            if (error == std::errc() && end == p) return told(handler_.number_integer(n));
        } else if (whole) {
            uint64_t n = 0;
            const auto [end, error] = std::from_chars(digits, p, n);
            if (error == std::errc() && end == p) return told(handler_.number_unsigned(n));
        }
        double v = 0.0;
        const auto [end, error] = std::from_chars(start, p, v);
        if (error == std::errc::result_out_of_range && end == p && json_text::tiny(digits, p)) {
            v = negative ? -0.0 : 0.0;  // too small to be anything but zero: a zero of its sign
        } else if (error != std::errc() || end != p || !std::isfinite(v)) {
            return false;  // too large: the library refuses it
        }
        const std::string token(start, p);
        return told(handler_.number_float(v, token));
    }

    const char* at_;
    const char* end_;
    int max_depth_;
    Handler& handler_;
    bool stopped_ = false;
};

}  // namespace qm
