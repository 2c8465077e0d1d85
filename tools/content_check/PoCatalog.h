#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The entries of a gettext .po file: msgid to msgstr, with the header entry (empty msgid) left
// out. Only the plain form is read: comments, msgid and msgstr with their continued lines and
// the escapes \" \\ \n \t. Plural and context entries are refused as malformed.
class PoCatalog {
public:
    // The entries, or empty when the text is malformed; the reason, with its line, goes to `error`.
    static std::optional<std::map<std::string, std::string>> parse(std::string_view text,
                                                                   std::string* error = nullptr);
};

}  // namespace qm
