#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/core/Vector2.h"

namespace qm {

// The strict text form of values that the content database and the saves hold inside their
// records: numbers, strings, booleans, null, "(x, y)" vectors, lists [..] and dictionaries
// {..} with text keys, and nothing else. Reading never constructs any other kind of object.
//
// A vector has no kind of its own in a Value: it lives there as its text "(x, y)", exactly as
// a save stores it, and `to_vector2` turns that text back. Numbers are reals.
class ValueText {
public:
    // Lists and dictionaries nested deeper than this are refused.
    static constexpr int kMaxDepth = 64;

    // The value of `text`, or empty when it is malformed. The reason, with its line and
    // column, goes to `error` when given, else it is printed.
    static std::optional<Value> parse(std::string_view text, std::string* error = nullptr);
    // The text of a value, on one line: [1, "a", (2, 3)], {"k": true}. A string that is a
    // vector's text is written as the vector, so parse(write(v)) == v for every value.
    static std::string write(const Value& value);

    // A vector from its text "(x, y)"; empty, with the reason, for anything else.
    static std::optional<Vector2> parse_vector2(std::string_view text, std::string* error = nullptr);
    // A vector stored in a value (its text); empty, with a printed line, when it is not one.
    static std::optional<Vector2> to_vector2(const Value& value);
    static Value from_vector2(const Vector2& vector) { return vector.to_string(); }
};

}  // namespace qm
