#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace qm {

// A text file of named sections holding key and value pairs:
//
//     [preset.1.options]
//
//     application/version="1.2.3"
//     version/code=123
//
// Values are written and read in the strict value text (numbers, text, booleans, null,
// vectors, lists and dictionaries); a list or dictionary may run over several lines. Keys
// before the first section belong to the section "". Lines starting with ";" or "#" are
// comments, which are not kept. Sections and keys keep their order.
class ConfigFile {
public:
    // False with a printed reason (and the line) when the file is missing or malformed; the
    // contents are then empty.
    bool load(const std::string& path);
    bool parse(std::string_view text, std::string* error = nullptr);
    // Written safely (the old file stays until the new one is on disk).
    bool save(const std::string& path) const;
    std::string to_text() const;

    bool has_section(const std::string& section) const;
    bool has_section_key(const std::string& section, const std::string& key) const;
    std::vector<std::string> get_sections() const;
    std::vector<std::string> get_section_keys(const std::string& section) const;
    Value get_value(const std::string& section, const std::string& key, const Value& fallback = Value()) const;
    // Makes the section when it is missing; a new key goes after the section's others.
    void set_value(const std::string& section, const std::string& key, Value value);
    void erase_section_key(const std::string& section, const std::string& key);
    void clear() { sections_ = Value::object(); }

private:
    // Section name to an object of its keys, in file order.
    Value sections_ = Value::object();
};

}  // namespace qm
