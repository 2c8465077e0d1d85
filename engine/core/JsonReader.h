#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace qm {

// The quick road from JSON text to values, for saves of megabytes read while the player
// waits. It reads exactly what the library's own parser accepts and gives exactly its values
// as the game wants them (every number a real, keys in order, a repeated key keeping its
// first place and its last value), but says nothing about what it refuses: it answers empty
// for anything it does not read (bad text, nesting past the bound, a number out of range,
// a leading byte-order mark), and `Json::parse` asks the library for the reason.
class JsonReader {
public:
    static std::optional<Value> read(std::string_view text, int max_depth);
    // The character a one-letter escape after a backslash stands for ("n": a line feed),
    // -1 when the letter is not one; "u" (a code point in hex) is left to the caller.
    static int simple_escape(char letter);

private:
    JsonReader(std::string_view text, int max_depth)
        : at_(text.data()), end_(text.data() + text.size()), max_depth_(max_depth) {}

    bool value(Value& out, int depth);
    // The comma-separated elements of a list or dictionary up to `close`, each read by
    // `read_element`; the opening bracket is passed already.
    template <typename ReadElement>
    bool elements(char close, ReadElement read_element);
    bool object(Value& out, int depth);
    bool array(Value& out, int depth);
    bool string(std::string& out);
    bool escaped(std::string& out);
    bool number(Value& out);
    bool literal(std::string_view word);
    void skip_space();

    const char* at_;
    const char* end_;
    int max_depth_;
    // Members of the containers being read, innermost last: each container is made at its
    // end with its exact size, so no entry is moved twice.
    std::vector<std::pair<std::string, Value>> members_;
    std::vector<Value> items_;
};

}  // namespace qm
