#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

// The texts of one language read from a gettext .po file: msgid is the translation key,
// msgstr its text. Multi-line strings are joined; \n, \t, \", \\ are unescaped. Entries
// marked fuzzy, with an empty msgstr, or with the empty msgid (the header) give nothing; a
// plural entry gives its first form; a msgctxt is read and ignored, since keys are unique.
class PoCatalog {
public:
    // One entry as the file writes it, also one that gives nothing (an empty or fuzzy text):
    // checking tools read these, the game reads `find`.
    struct Entry {
        std::string key;
        std::string text;
        size_t line = 0;  // of its msgid
        bool fuzzy = false;
    };

    // The catalogue of the text; malformed lines are reported with their line number to the
    // log (as `source_name:line`) and skip their entry, the rest is kept.
    static PoCatalog parse(std::string_view text, const std::string& source_name);
    // Empty, with a printed line, when the file cannot be read.
    static std::optional<PoCatalog> load(const std::string& path);

    const std::string* find(std::string_view key) const;
    size_t size() const { return texts_.size(); }
    const std::unordered_map<std::string, std::string>& texts() const { return texts_; }
    // Every well-formed entry but the header, in file order.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::unordered_map<std::string, std::string> texts_;
    std::vector<Entry> entries_;
};

}  // namespace qm
