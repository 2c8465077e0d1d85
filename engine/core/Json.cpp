#include "engine/core/Json.h"

#include <charconv>
#include <cmath>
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

void write_value(std::string& out, const Value& value, const Json::Style& style, int depth) {
    const bool pretty = !style.indent.empty();
    const auto newline = [&](int level) {
        out += '\n';
        for (int i = 0; i < level; ++i) out += style.indent;
    };
    switch (value.type()) {
        case Value::value_t::object:
        case Value::value_t::array: {
            const bool object = value.is_object();
            if (value.empty()) {
                out += object ? "{}" : "[]";
                return;
            }
            out += object ? '{' : '[';
            bool first = true;
            const auto item = [&](const std::string* key, const Value& element) {
                if (!first) out += style.item_separator;
                first = false;
                if (pretty) newline(depth + 1);
                if (key) {
                    Json::append_quoted(out, *key);
                    out += style.key_separator;
                }
                write_value(out, element, style, depth + 1);
            };
            // The containers themselves, not the generic iterators: a save is thousands of them.
            if (object) {
                for (const auto& [key, element] : value.get_ref<const Value::object_t&>()) item(&key, element);
            } else {
                for (const Value& element : value.get_ref<const Value::array_t&>()) item(nullptr, element);
            }
            if (pretty) newline(depth);
            out += object ? '}' : ']';
            return;
        }
        case Value::value_t::string: {
            const std::string& s = value.get_ref<const std::string&>();
            if (style.unquoted && style.unquoted(s)) {
                out += s;
            } else {
                Json::append_quoted(out, s);
            }
            return;
        }
        case Value::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
        case Value::value_t::number_float:
            Json::append_number(out, value);
            return;
        default:  // null, binary blobs and discarded values have no JSON form of their own
            out += "null";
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

void Json::append(std::string& out, const Value& value) { write_value(out, value, Style{}, 0); }

void Json::append(std::string& out, const Value& value, const Style& style) { write_value(out, value, style, 0); }

void Json::append_quoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto plain = [](unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; };
    out += '"';
    for (size_t i = 0; i < text.size();) {
        // Runs of characters that need no escape go in at once: saves are mostly such text.
        size_t run = i;
        while (run < text.size() && plain(static_cast<unsigned char>(text[run]))) ++run;
        if (run > i) {
            out.append(text.substr(i, run - i));
            i = run;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t n = utf8::sequence_length(text, i);
            if (n == 0) {
                out += kReplacementCharacter;
                ++i;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
        ++i;
    }
    out += '"';
}

void Json::append_number(std::string& out, const Value& number) {
    char buf[24];
    if (number.is_number_unsigned()) {
        out.append(buf, std::to_chars(buf, buf + sizeof buf, number.get<uint64_t>()).ptr);
    } else if (number.is_number_integer()) {
        out.append(buf, std::to_chars(buf, buf + sizeof buf, number.get<int64_t>()).ptr);
    } else {
        const double v = number.get<double>();
        if (std::isfinite(v)) {
            append_number_text(out, v);
        } else {
            out += "null";
        }
    }
}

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
