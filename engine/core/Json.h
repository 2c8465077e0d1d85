#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace qm {

// JSON text to values and back, as the content database, the saves and the settings use it.
// Every number read is a real; whole reals are written without a fraction ("3", not "3.0").
class Json {
public:
    // Containers nested deeper than this are refused, so a damaged file cannot exhaust the stack.
    static constexpr int kMaxDepth = 512;

    // The value of `text`, or empty when it is not JSON. The reason goes to `error` when
    // given, else it is printed.
    static std::optional<Value> parse(std::string_view text, std::string* error = nullptr);
    // One line without spaces: {"a":1,"b":[true,null]}.
    static std::string stringify(const Value& value);
    // One element per line, each level indented by `indent`, keys followed by ": ".
    static std::string stringify_pretty(const Value& value, std::string_view indent = "\t");
    // How a value is laid out as text.
    struct Style {
        std::string_view indent;               // empty: all on one line
        std::string_view item_separator = ",";
        std::string_view key_separator = ":";
        // Strings it accepts are written as they are, without quotes (the value text's vectors).
        bool (*unquoted)(const std::string&) = nullptr;
    };
    // An empty object with room for `keys` keys, and an empty list with room for `items`
    // items: a save record or a snapshot built entry by entry then never regrows.
    static Value object(size_t keys);
    static Value array(size_t items);
    // Appends the compact form, for writers that build one long text.
    static void append(std::string& out, const Value& value);
    static void append(std::string& out, const Value& value, const Style& style);
    // Appends `text` as a JSON string literal; bytes that are not UTF-8 become U+FFFD.
    static void append_quoted(std::string& out, std::string_view text);
    // Appends a number as both writers show it: whole reals without a fraction, NaN and
    // infinities (which JSON cannot hold) as null.
    static void append_number(std::string& out, const Value& number);
};

}  // namespace qm
