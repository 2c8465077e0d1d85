#include "engine/core/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Utf8.h"

namespace qm {

namespace {

// Thrown from the parser callback to stop a parse; never leaves this file.
struct Refused {
    std::string reason;
};

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Text written straight into the storage of the string it grows, in room asked for ahead:
// a save is a hundred thousand small pieces, and none of them costs a call into the string.
class TextSink {
public:
    explicit TextSink(std::string& out) : out_(out), used_(out.size()) {}
    ~TextSink() { out_.resize(used_); }
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;

    // Where the next `n` bytes go.
    char* room(size_t n) {
        if (out_.size() - used_ < n) out_.resize(std::max(out_.size() * 2, used_ + n + kMinimumGrowth));
        return out_.data() + used_;
    }
    // The bytes up to `end`, written into the room, are kept.
    void keep_to(const char* end) { used_ = static_cast<size_t>(end - out_.data()); }
    void put(char c) {
        *room(1) = c;
        ++used_;
    }
    void put(std::string_view text) {
        std::memcpy(room(text.size()), text.data(), text.size());
        used_ += text.size();
    }
    void put_quoted(std::string_view text) { keep_to(write_quoted(room(quoted_room(text.size())), text)); }
    void put_number(const Value& number) { keep_to(write_number(room(kNumberTextRoom), number)); }

    // The most a quoted text of `size` bytes takes: each byte may become a six-byte escape.
    static size_t quoted_room(size_t size) { return 2 + 6 * size; }
    static char* write_quoted(char* p, std::string_view text);
    static char* write_number(char* p, const Value& number);

private:
    static constexpr size_t kMinimumGrowth = 4096;

    std::string& out_;
    size_t used_;
};

// Bytes that go into a string literal as they are: printable ASCII but the quote and the
// backslash. A table, as every byte of a save's text is asked.
constexpr auto kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

char* TextSink::write_quoted(char* p, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto copy = [&p](std::string_view bytes) {
        std::memcpy(p, bytes.data(), bytes.size());
        p += bytes.size();
    };
    *p++ = '"';
    for (size_t i = 0; i < text.size();) {
        // Runs of characters that need no escape go in at once: saves are mostly such text.
        size_t run = i;
        while (run < text.size() && kPlainBytes[static_cast<unsigned char>(text[run])]) ++run;
        if (run > i) {
            copy(text.substr(i, run - i));
            i = run;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t n = utf8::sequence_length(text, i);
            if (n == 0) {
                copy(kReplacementCharacter);
                ++i;
            } else {
                copy(text.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"': copy("\\\""); break;
            case '\\': copy("\\\\"); break;
            case '\b': copy("\\b"); break;
            case '\f': copy("\\f"); break;
            case '\n': copy("\\n"); break;
            case '\r': copy("\\r"); break;
            case '\t': copy("\\t"); break;
            default:
                copy("\\u00");
                *p++ = kHex[c >> 4];
                *p++ = kHex[c & 0xF];
        }
        ++i;
    }
    *p++ = '"';
    return p;
}

char* TextSink::write_number(char* p, const Value& number) {
    char* const last = p + kNumberTextRoom;
    if (number.is_number_unsigned()) return std::to_chars(p, last, number.get<uint64_t>()).ptr;
    if (number.is_number_integer()) return std::to_chars(p, last, number.get<int64_t>()).ptr;
    const double v = number.get<double>();
    // NaN and infinities, which JSON cannot hold, are written as null.
    return std::isfinite(v) ? write_number_text(p, v) : std::copy_n("null", 4, p);
}

// Writes `value`; `kStyled` false is the compact form the saves use, which looks at no
// layout per element.
template <bool kStyled>
void write_value(TextSink& out, const Value& value, const Json::Style& style, int depth) {
    const bool pretty = kStyled && !style.indent.empty();
    const auto newline = [&](int level) {
        out.put('\n');
        for (int i = 0; i < level; ++i) out.put(style.indent);
    };
    const auto separator = [&](std::string_view styled, char compact) {
        if constexpr (kStyled) {
            out.put(styled);
        } else {
            out.put(compact);
        }
    };
    switch (value.type()) {
        case Value::value_t::object:
        case Value::value_t::array: {
            const bool object = value.is_object();
            if (value.empty()) {
                out.put(object ? "{}" : "[]");
                return;
            }
            out.put(object ? '{' : '[');
            bool first = true;
            const auto item = [&](const std::string* key, const Value& element) {
                if (!first) separator(style.item_separator, ',');
                first = false;
                if (pretty) newline(depth + 1);
                if (key) {
                    out.put_quoted(*key);
                    separator(style.key_separator, ':');
                }
                write_value<kStyled>(out, element, style, depth + 1);
            };
            // The containers themselves, not the generic iterators: a save is thousands of them.
            if (object) {
                for (const auto& [key, element] : value.get_ref<const Value::object_t&>()) item(&key, element);
            } else {
                for (const Value& element : value.get_ref<const Value::array_t&>()) item(nullptr, element);
            }
            if (pretty) newline(depth);
            out.put(object ? '}' : ']');
            return;
        }
        case Value::value_t::string: {
            const std::string& s = value.get_ref<const std::string&>();
            if (kStyled && style.unquoted && style.unquoted(s)) {
                out.put(s);
            } else {
                out.put_quoted(s);
            }
            return;
        }
        case Value::value_t::boolean:
            out.put(value.get<bool>() ? "true" : "false");
            return;
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
        case Value::value_t::number_float:
            out.put_number(value);
            return;
        default:  // null, binary blobs and discarded values have no JSON form of their own
            out.put("null");
            return;
    }
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is the reason.
std::string reason_of(const std::exception& e) {
    std::string what = e.what();
    if (!what.empty() && what.front() == '[') {
        const size_t end = what.find("] ");
        if (end != std::string::npos) what.erase(0, end + 2);
    }
    return what;
}

}  // namespace

std::optional<Value> Json::parse(std::string_view text, std::string* error) {
    if (std::optional<Value> read = JsonReader::read(text, kMaxDepth)) return read;
    // Refused by the quick reader: the library's parser, with the same rules, says why (and
    // would read anything the quick reader wrongly refused).
    const auto refuse = [&](const std::string& reason) -> std::optional<Value> {
        const std::string message = "JSON: " + reason;
        if (error) {
            *error = message;
        } else {
            Log::warning(message);
        }
        return std::nullopt;
    };
    // Every number becomes a real; containers past the depth bound stop the parse.
    const auto callback = [](int depth, nlohmann::detail::parse_event_t event, Value& parsed) {
        using Event = nlohmann::detail::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxDepth) {
            throw Refused{"nested deeper than " + std::to_string(kMaxDepth) + " levels"};
        }
        if (event == Event::value) {
            if (parsed.is_number_integer()) {
                parsed = parsed.get<double>();
            } else if (parsed.is_number_float() && !std::isfinite(parsed.get<double>())) {
                throw Refused{"a number is too large"};
            }
        }
        return true;
    };
    try {
        return Value::parse(text.begin(), text.end(), callback);
    } catch (const Refused& r) {
        return refuse(r.reason);
    } catch (const std::exception& e) {
        return refuse(reason_of(e));
    }
}

std::string Json::stringify(const Value& value) {
    std::string out;
    append(out, value);
    return out;
}

std::string Json::stringify_pretty(const Value& value, std::string_view indent) {
    std::string out;
    append(out, value, Style{indent.empty() ? std::string_view("\t") : indent, ",", ": "});
    return out;
}

void Json::append(std::string& out, const Value& value) {
    TextSink sink(out);
    write_value<false>(sink, value, Style{}, 0);
}

void Json::append(std::string& out, const Value& value, const Style& style) {
    TextSink sink(out);
    write_value<true>(sink, value, style, 0);
}

void Json::append_quoted(std::string& out, std::string_view text) { TextSink(out).put_quoted(text); }

void Json::append_number(std::string& out, const Value& number) { TextSink(out).put_number(number); }

Value Json::object(size_t keys) {
    Value value = Value::object();
    value.get_ref<Value::object_t&>().reserve(keys);
    return value;
}

Value Json::array(size_t items) {
    Value value = Value::array();
    value.get_ref<Value::array_t&>().reserve(items);
    return value;
}

}  // namespace qm
