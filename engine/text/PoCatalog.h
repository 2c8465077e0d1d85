#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qm {

// The texts of one language read from a gettext .po file: msgid is the translation key,
// msgstr its text. Multi-line strings are joined; \n, \t, \", \\ are unescaped. Entries
// marked fuzzy, with an empty msgstr, or with the empty msgid (the header) give nothing; a
// plural entry gives its first form; a msgctxt is read and ignored, since keys are unique.
class PoCatalog {
public:
    // The catalogue of the text; malformed lines are reported with their line number to the
    // log (as `source_name:line`) and skip their entry, the rest is kept.
    static PoCatalog parse(std::string_view text, const std::string& source_name);
    // Empty, with a printed line, when the file cannot be read.
    static std::optional<PoCatalog> load(const std::string& path);

    const std::string* find(std::string_view key) const;
    size_t size() const { return texts_.size(); }
    const std::unordered_map<std::string, std::string>& texts() const { return texts_; }

private:
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace qm
