/*
 * Keeps the text's contents in memory as one object of sections, each an object of its keys. On
 * the way in, load hands the file's text to parse, which cuts it into lines, joins lines until a
 * value is complete and leaves the value itself to ValueText. On the way out, save writes what
 * to_text builds. The getters and setters work on the object in memory, so a change reaches the
 * disk only through save.
 */
#include "Utils/ConfigFile.h"

#include "engine/core/FileAccess.h"
#include "engine/core/Log.h"
#include "engine/core/ValueText.h"

namespace qm {

namespace {

// '\r' counts as blank here, so a heading or key line from a file with Windows line ends loses it.
std::string_view trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Whether a value's text has closed every bracket and quote it opened.
bool is_complete(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    // Brackets inside a quoted string are not counted, and a backslash keeps the character after
    // it from closing the string. The text [1, ends with depth 1, so parse adds the next line to
    // it.
    for (const char c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (c == '"') in_string = true;
        if (c == '[' || c == '{' || c == '(') ++depth;
        if (c == ']' || c == '}' || c == ')') --depth;
    }
    // A stray closing bracket takes the depth below zero. That counts as complete, so the text
    // goes to ValueText instead of swallowing the lines after it.
    return !in_string && depth <= 0;
}

// The views point into text, which must outlive them. A final newline adds no empty line: "a\nb\n"
// gives two lines, and an empty text gives none.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            if (start < text.size()) lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

bool ConfigFile::load(const std::string& path) {
    clear();
    const std::optional<std::string> text = FileAccess::read(path);
    if (!text) {
        Log::error("config: '" + path + "' cannot be read");
        return false;
    }
    std::string error;
    if (!parse(*text, &error)) {
        Log::error("config: '" + path + "' " + error);
        return false;
    }
    return true;
}

bool ConfigFile::parse(std::string_view text, std::string* error) {
    clear();
    // Failures found while parsing end here, so no half-read sections stay behind. The line comes
    // in counted from 0 and is reported counted from 1.
    auto fail = [&](size_t line, const std::string& why) {
        clear();
        const std::string reason = "line " + std::to_string(line + 1) + ": " + why;
        if (error) {
            *error = reason;
        } else {
            Log::error("config: " + reason);
        }
        return false;
    };
    const std::vector<std::string_view> lines = split_lines(text);
    std::string section;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // The length check refuses "[]", so no heading can name the section "".
            if (line.back() != ']' || line.size() < 3) return fail(i, "a section name is not closed by ']'");
            section = std::string(line.substr(1, line.size() - 2));
            // A heading that comes twice goes on filling the same section.
            if (!sections_.contains(section)) sections_[section] = Value::object();
            continue;
        }
        // The first '=' splits the line, so a value may contain '=' but a key cannot.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) return fail(i, "expected key=value");
        const std::string key(trim(line.substr(0, equals)));
        if (key.empty()) return fail(i, "a key is empty");
        // Joining lines moves i on to the value's last line, while the error names its first.
        // Joined lines are taken as they stand, so one that looks like a comment or a heading
        // becomes part of the value.
        const size_t first = i;
        std::string value_text(trim(line.substr(equals + 1)));
        while (!is_complete(value_text) && i + 1 < lines.size()) value_text += "\n" + std::string(lines[++i]);
        std::string why;
        std::optional<Value> value = ValueText::parse(value_text, &why);
        if (!value) return fail(first, "the value of '" + key + "' is malformed: " + why);
        // A key that comes twice in a section keeps its last value.
        sections_[section][key] = std::move(*value);
    }
    return true;
}

bool ConfigFile::save(const std::string& path) const {
    if (FileAccess::write(path, to_text())) return true;
    Log::error("config: '" + path + "' was not saved");
    return false;
}

std::string ConfigFile::to_text() const {
    std::string out;
    auto write_keys = [&out](const Value& keys) {
        for (auto it = keys.begin(); it != keys.end(); ++it) out += it.key() + "=" + ValueText::write(it.value()) + "\n";
    };
    // These keys have no heading, so they must come before the first one; anywhere later they
    // would be read back into the section above them.
    if (sections_.contains("")) {
        write_keys(sections_[""]);
        out += "\n";
    }
    for (auto it = sections_.begin(); it != sections_.end(); ++it) {
        if (it.key().empty()) continue;
        out += "[" + it.key() + "]\n\n";
        write_keys(it.value());
        out += "\n";
    }
    return out;
}

bool ConfigFile::has_section(const std::string& section) const { return sections_.contains(section); }

bool ConfigFile::has_section_key(const std::string& section, const std::string& key) const {
    return sections_.contains(section) && sections_[section].contains(key);
}

std::vector<std::string> ConfigFile::get_sections() const {
    std::vector<std::string> out;
    for (auto it = sections_.begin(); it != sections_.end(); ++it) out.push_back(it.key());
    return out;
}

std::vector<std::string> ConfigFile::get_section_keys(const std::string& section) const {
    std::vector<std::string> out;
    if (!sections_.contains(section)) return out;
    const Value& keys = sections_[section];
    for (auto it = keys.begin(); it != keys.end(); ++it) out.push_back(it.key());
    return out;
}

Value ConfigFile::get_value(const std::string& section, const std::string& key, const Value& fallback) const {
    return has_section_key(section, key) ? sections_[section][key] : fallback;
}

void ConfigFile::set_value(const std::string& section, const std::string& key, Value value) {
    sections_[section][key] = std::move(value);
}

void ConfigFile::erase_section_key(const std::string& section, const std::string& key) {
    // The section stays even when its last key goes, and to_text still writes its heading.
    if (sections_.contains(section)) sections_[section].erase(key);
}

}  // namespace qm
