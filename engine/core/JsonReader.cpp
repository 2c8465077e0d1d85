#include "engine/core/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/NumberText.h"
#include "engine/core/Utf8.h"

namespace qm {

namespace {

// Whole numbers of up to this many digits are summed exactly in a 64-bit integer.
constexpr int kExactDigits = 15;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether none of the eight bytes at `p` ends a plain run of a string: a quote, a backslash,
// a control byte or a byte past ASCII. Each test sets a byte's top bit exactly when some byte
// of the word matches, which is all that is asked.
bool plain_word(const char* p) {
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
bool tiny(const char* digits, const char* end) {
    long long magnitude = 0;  // digits before the point, less the zeros after it before the first non-zero
    bool leading = true;
    bool fraction = false;
    const char* p = digits;
    for (; p != end && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            fraction = true;
        } else if (leading && *p == '0') {
            if (fraction) --magnitude;
        } else {
            leading = false;
            if (!fraction) ++magnitude;
        }
    }
    long long exponent = 0;
    if (p != end) {
        ++p;
        const bool below = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        constexpr long long kSaturated = 1'000'000'000;
        for (; p != end; ++p) exponent = std::min(kSaturated, exponent * 10 + (*p - '0'));
        if (below) exponent = -exponent;
    }
    return magnitude + exponent <= 0;
}

}  // namespace

std::optional<Value> JsonReader::read(std::string_view text, int max_depth) {
    // A leading byte-order mark is passed over, and a NUL byte where the next token would
    // start ends the text (what follows it is not read), as the library does.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    JsonReader reader(text, max_depth);
    Value result;
    reader.skip_space();
    if (!reader.value(result, 0)) return std::nullopt;
    reader.skip_space();
    if (reader.at_ != reader.end_ && *reader.at_ != '\0') return std::nullopt;
    return result;
}

void JsonReader::skip_space() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
}

bool JsonReader::value(Value& out, int depth) {
    if (at_ == end_) return false;
    switch (*at_) {
        case '{': return object(out, depth);
        case '[': return array(out, depth);
        case '"': {
            std::string text;
            if (!string(text)) return false;
            out = std::move(text);
            return true;
        }
        case 't':
            out = true;
            return literal("true");
        case 'f':
            out = false;
            return literal("false");
        case 'n':
            out = nullptr;
            return literal("null");
        default: return number(out);
    }
}

bool JsonReader::literal(std::string_view word) {
    if (static_cast<size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
}

template <typename ReadElement>
bool JsonReader::elements(char close, ReadElement read_element) {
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

bool JsonReader::object(Value& out, int depth) {
    if (depth >= max_depth_) return false;
    ++at_;  // '{'
    const size_t first = members_.size();
    const bool read = elements('}', [&] {
        if (at_ == end_ || *at_ != '"') return false;
        std::string key;
        if (!string(key)) return false;
        skip_space();
        if (at_ == end_ || *at_ != ':') return false;
        ++at_;
        skip_space();
        Value element;
        if (!value(element, depth + 1)) return false;
        members_.emplace_back(std::move(key), std::move(element));
        return true;
    });
    if (!read) return false;
    out = Value::object();
    auto& entries = out.get_ref<Value::object_t&>();
    entries.reserve(members_.size() - first);
    for (size_t i = first; i < members_.size(); ++i) {
        // A repeated key keeps its first place and takes the last value, as the library does.
        auto [at, added] = entries.emplace(std::move(members_[i].first), std::move(members_[i].second));
        if (!added) at->second = std::move(members_[i].second);
    }
    members_.resize(first);
    return true;
}

bool JsonReader::array(Value& out, int depth) {
    if (depth >= max_depth_) return false;
    ++at_;  // '['
    const size_t first = items_.size();
    const bool read = elements(']', [&] {
        Value element;
        if (!value(element, depth + 1)) return false;
        items_.push_back(std::move(element));
        return true;
    });
    if (!read) return false;
    out = Value::array();
    auto& list = out.get_ref<Value::array_t&>();
    list.reserve(items_.size() - first);
    for (size_t i = first; i < items_.size(); ++i) list.push_back(std::move(items_[i]));
    items_.resize(first);
    return true;
}

bool JsonReader::string(std::string& out) {
    ++at_;  // '"'
    // Plain ASCII up to the closing quote, the common case, is taken in one piece; it is
    // looked for eight bytes at a time.
    const char* run = at_;
    while (end_ - run >= 8 && plain_word(run)) run += 8;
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

int JsonReader::simple_escape(char letter) {
    switch (letter) {
        case '"': return '"';
        case '\\': return '\\';
        case '/': return '/';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return -1;
    }
}

bool JsonReader::escaped(std::string& out) {
    ++at_;  // '\\'
    if (at_ == end_) return false;
    const char letter = *at_++;
    if (letter != 'u') {
        const int c = simple_escape(letter);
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

bool JsonReader::number(Value& out) {
    // The grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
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
        // Whole numbers are read as integers first, so "-0" is a plain zero.
        out = static_cast<double>(negative ? -n : n);
        return true;
    }
    double v = 0.0;
    const auto [end, error] = std::from_chars(start, p, v);
    if (error == std::errc::result_out_of_range && end == p && tiny(digits, p)) {
        // Too small to be anything but zero: a zero of its sign. Too large is refused.
        out = negative ? -0.0 : 0.0;
        return true;
    }
    if (error != std::errc() || end != p || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace qm
