/*
 * Reads gettext PO text line by line into a catalog of translations. Lines fill one Reading, which
 * finish commits when the next entry starts or the text ends. Malformed entries are logged and
 * dropped while parsing goes on. entries_ lists what was read, including fuzzy and untranslated
 * entries; texts_, which find searches, holds the usable translations.
 */
#include "engine/text/PoCatalog.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace qm {

namespace {

// The part that a continuation line, a bare quoted string, extends. Id and Text collect such
// lines; for the other parts they are checked and discarded.
enum class Field { None, Context, Id, IdPlural, Text, OtherPluralText };

// The entry being read.
struct Reading {
    std::string id;
    std::string text;
    // The line of the msgid, counted from 1.
    size_t line = 0;
    // Tells a missing msgid from an empty one.
    bool has_id = false;
    bool fuzzy = false;
    // Set by complain; finish then drops the whole entry.
    bool broken = false;
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A quoted string with C escapes; false when it is not one.
bool unquote(std::string_view s, std::string& out) {
    s = trim(s);
    // The size test matters for a lone quote, which is both first and last character.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
    s = s.substr(1, s.size() - 2);
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') return false;  // an unescaped quote inside
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        // A text ending in \" has lost that quote as the closing one, which leaves a bare
        // backslash here: the string was never closed.
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case 'n': out.push_back('\n'); break;
            case 't': out.push_back('\t'); break;
            case 'r': out.push_back('\r'); break;
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            default: out.push_back(s[i]); break;
        }
    }
    return true;
}

}  // namespace

PoCatalog PoCatalog::parse(std::string_view text, const std::string& source_name) {
    PoCatalog catalog;
    // A byte order mark would otherwise stick to the first keyword and make it unknown.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Reading entry;
    Field field = Field::None;
    // Kept outside entry because the flag comment is read while the previous entry is still open.
    bool next_fuzzy = false;
    auto finish = [&] {
        if (entry.has_id && !entry.broken && !entry.id.empty()) {
            catalog.entries_.push_back({entry.id, entry.text, entry.line, entry.fuzzy});
            // With a repeated id the later text wins here, while entries_ lists both. The context
            // is not part of the key.
            if (!entry.fuzzy && !entry.text.empty()) catalog.texts_[entry.id] = entry.text;
        }
        entry = Reading{};
        field = Field::None;
    };
    auto complain = [&](size_t line, const std::string& what) {
        Log::warning(source_name + ":" + std::to_string(line) + ": " + what + ", entry skipped");
        entry.broken = true;
    };
    size_t line_no = 0;
    size_t start = 0;
    // At start == size one last empty line is read; start then becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trim(text.substr(start, end - start));
        start = end + 1;
        ++line_no;
        if (line.empty()) continue;
        if (line.front() == '#') {
            // Flags belong to the entry that follows.
            if (line.substr(0, 2) == "#," && line.find("fuzzy") != std::string_view::npos) next_fuzzy = true;
            continue;
        }
        if (line.front() == '"') {
            std::string piece;
            if (!unquote(line, piece)) {
                complain(line_no, "malformed string");
            } else if (field == Field::None) {
                complain(line_no, "string outside an entry");
            } else if (field == Field::Id) {
                entry.id += piece;
            } else if (field == Field::Text) {
                entry.text += piece;
            }
            continue;
        }
        const size_t space = line.find_first_of(" \t");
        const std::string_view keyword = line.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space);
        // A msgid right after a msgctxt continues that entry; in other cases it starts a new one.
        if (keyword == "msgctxt" || (keyword == "msgid" && field != Field::Context)) {
            finish();
            entry.fuzzy = next_fuzzy;
            next_fuzzy = false;
        }
        std::string value;
        if (!unquote(rest, value)) {
            complain(line_no, "expected a quoted string after " + std::string(keyword));
            continue;
        }
        if (keyword == "msgctxt") {
            field = Field::Context;
        } else if (keyword == "msgid") {
            entry.id = value;
            entry.line = line_no;
            entry.has_id = true;
            field = Field::Id;
        } else if (keyword == "msgid_plural") {
            field = Field::IdPlural;
        } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
            // Form 0 of a plural serves as the text: with msgstr[0] "file" and msgstr[1] "files",
            // find returns "file".
            if (!entry.has_id) complain(line_no, "msgstr without msgid");
            entry.text = value;
            field = Field::Text;
        } else if (keyword.substr(0, 7) == "msgstr[") {
            field = Field::OtherPluralText;
        } else {
            complain(line_no, "unknown keyword '" + std::string(keyword) + "'");
        }
    }
    // The last entry has no successor to commit it.
    finish();
    return catalog;
}

std::optional<PoCatalog> PoCatalog::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("translation file '" + path + "' cannot be read");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return parse(buffer.str(), path);
}

// Null also for fuzzy and untranslated entries. The pointer is into the catalog and must not
// outlive it.
const std::string* PoCatalog::find(std::string_view key) const {
    const auto it = texts_.find(std::string(key));
    return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace qm
