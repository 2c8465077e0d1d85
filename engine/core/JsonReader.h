#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Value.h"

namespace qm {

// The quick road from JSON text to values (the events of JsonEvents, built into values as
// the game wants them: every number a real, keys in order, a repeated key keeping its first
// place and its last value). Empty for anything the quick road does not read; `Json::parse`
// then asks the library, which gives the reason.
class JsonReader {
public:
    static std::optional<Value> read(std::string_view text, int max_depth);
};

}  // namespace qm
