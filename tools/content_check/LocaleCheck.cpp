/*
 * Compares the translation files of a data folder with the English one and gathers faults and
 * warnings as lines of text. LocaleCheck::run parses the English first, then gives every other
 * readable .po file to a FileCheck, which parses it, checks its bytes and its entries, and last
 * looks for keys it lacks. All of them append to one shared Report. The placeholder and the number
 * comparison both rest on split_placeholders, which parts a text into its markup pieces and the
 * plain rest.
 */
#include "tools/content_check/LocaleCheck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>

#include "engine/core/FileAccess.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Utf8.h"
#include "engine/text/PoCatalog.h"

namespace qm {

namespace {

constexpr const char* FOLDER = "translations";
constexpr const char* ENGLISH = "en.po";
constexpr const char* SUFFIX = ".po";

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Joins with single spaces. An empty list reads "none", so a message about differing placeholders
// still makes sense when one side has no placeholder.
std::string listed(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : " ") + item;
    return out;
}

// Plain range tests, so the C locale has no say in what counts as a digit or a tag letter.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
// The cast matters: a byte of a multi-byte character can be a negative char, and isalnum is
// undefined for negative values other than EOF.
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The length of a printf conversion ("%s", "%1$d", "%-5.2f") at `at`, 0 when there is none. The
// space flag is left out: "50% off" is a percent sign, not a conversion.
size_t printf_length(const std::string& s, size_t at) {
    size_t i = at + 1;
    auto digits = [&] {
        while (i < s.size() && is_digit(s[i])) ++i;
    };
    // Digits after the percent sign may be an argument position or a width, and only a following
    // '$' tells which. In "%1$d" the scan goes on after the '$'; in "%5d" it returns to the 5,
    // which is then read as a width.
    const size_t position = i;
    digits();
    if (i < s.size() && s[i] == '$' && i > position) {
        ++i;
    } else {
        i = position;
    }
    while (i < s.size() && std::string_view("-+#0").find(s[i]) != std::string_view::npos) ++i;
    digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits();
    }
    while (i < s.size() && (s[i] == 'l' || s[i] == 'h' || s[i] == 'z')) ++i;
    // `i` stands on the conversion letter, so the length includes it: "%-5.2f" at 0 ends with i =
    // 5 and gives 6.
    if (i < s.size() && std::string_view("diouxXeEfFgGcsp").find(s[i]) != std::string_view::npos) return i + 1 - at;
    return 0;
}

// The length of a named field ("{name}") at `at`, 0 when there is none.
size_t field_length(const std::string& s, size_t at) {
    size_t i = at + 1;
    while (i < s.size() && is_name_char(s[i])) ++i;
    // At least one name character is required, so "{}" is plain text. For "{name}" at 0 the scan
    // stops at i = 5 and the length is 6.
    return i > at + 1 && i < s.size() && s[i] == '}' ? i + 1 - at : 0;
}

// The length of a markup tag ("[b]", "[/color]", "[url=https://...]") at `at`, 0 when there is none.
size_t tag_length(const std::string& s, size_t at) {
    size_t i = at + 1;
    if (i < s.size() && s[i] == '/') ++i;
    const size_t name = i;
    while (i < s.size() && (is_lower(s[i]) || s[i] == '_')) ++i;
    if (i == name) return 0;
    // Searching for either bracket makes an opening one inside the tag end the attempt: "[b [i]"
    // is no tag at its first bracket, but "[i]" is still found later.
    const size_t end = s.find_first_of("[]", i);
    if (end == std::string::npos || s[end] != ']') return 0;
    // After the name only the closing bracket, '=' or a space may follow, so "[h1]" stays plain
    // text.
    if (end != i && s[i] != '=' && s[i] != ' ') return 0;
    return end + 1 - at;
}

// The text with its placeholders and markup cut out, and those pieces.
std::pair<std::string, std::vector<std::string>> split_placeholders(const std::string& text) {
    std::string rest;
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        // "%%" is taken whole before conversions are tried. Otherwise the second sign of "%%d"
        // would be read as the start of "%d".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            length = 2;
        } else if (text[i] == '%') {
            length = printf_length(text, i);
        } else if (text[i] == '{') {
            length = field_length(text, i);
        } else if (text[i] == '[') {
            length = tag_length(text, i);
        }
        // Zero means that no piece starts here. The character is kept as text and the scan moves
        // on by one, which also guarantees that the loop ends.
        if (length == 0) {
            rest.push_back(text[i++]);
            continue;
        }
        found.push_back(text.substr(i, length));
        // A space takes the place of the piece, so "3{unit}5" leaves "3 5" and not "35".
        rest.push_back(' ');
        i += length;
    }
    // Sorted because a translation may need another word order. Repeats are kept, so using a
    // placeholder once where the English has it twice still counts as a difference.
    std::sort(found.begin(), found.end());
    return {rest, found};
}

// The checks of one locale file against the English.
class FileCheck {
public:
    // Keeps references to `english` and `report`, so both must outlive the check. LocaleCheck::run
    // uses it as a temporary within one statement.
    FileCheck(std::string name, const PoCatalog& english, LocaleCheck::MissingKeys missing_keys,
              LocaleCheck::Report& report)
        : name_(std::move(name)), english_(english), missing_keys_(missing_keys), report_(report) {
        for (const auto& entry : english_.entries()) english_keys_.insert(entry.key);
    }

    void run(const std::string& text) {
        // Must exist before the parse, as the lines it captures during the parse become the
        // "malformed" faults.
        LogCapture complaints;
        const PoCatalog locale = PoCatalog::parse(text, name_);
        for (const auto& line : complaints.lines()) report_.faults.push_back(name_ + ": malformed: " + line);
        for (size_t line : LocaleCheck::invalid_utf8_lines(text)) fault(line, key_at(locale, line), "not valid UTF-8");
        std::map<std::string, size_t> seen;
        for (const auto& entry : locale.entries()) {
            // emplace leaves the first entry in place when the key is already there, so `first`
            // still holds the line of the first one. The repeat gets this one fault and its text
            // isn't checked.
            const auto [first, fresh] = seen.emplace(entry.key, entry.line);
            if (!fresh) {
                fault(entry.line, entry.key, "written twice, first at line " + std::to_string(first->second));
                continue;
            }
            check_entry(entry);
        }
        // `seen` also holds keys whose text is empty or fuzzy. Those already have their own fault
        // and aren't reported as missing too.
        check_missing(seen);
    }

private:
    std::string name_;
    const PoCatalog& english_;
    std::set<std::string> english_keys_;  // also those whose English is still empty
    LocaleCheck::MissingKeys missing_keys_;
    LocaleCheck::Report& report_;

    std::string where(size_t line, const std::string& key) const {
        return name_ + ":" + std::to_string(line) + ": " + (key.empty() ? "header" : quoted(key)) + ": ";
    }
    void fault(size_t line, const std::string& key, const std::string& what) {
        report_.faults.push_back(where(line, key) + what);
    }

    // The key of the entry a line belongs to: the last one whose msgid comes at or before it.
    static std::string key_at(const PoCatalog& locale, size_t line) {
        std::string key;
        for (const auto& entry : locale.entries()) {
            if (entry.line > line) break;
            key = entry.key;
        }
        return key;
    }

    // The early returns give an unknown, fuzzy or empty entry a single fault, since comparing its
    // text further would only add noise. An entry both fuzzy and empty is reported as fuzzy.
    void check_entry(const PoCatalog::Entry& entry) {
        if (!english_keys_.count(entry.key)) {
            fault(entry.line, entry.key, "not a key of the English (" + std::string(FOLDER) + "/" + ENGLISH + ")");
            return;
        }
        // A key whose English is empty has nothing to compare with; the content check reports it.
        const std::string* english = english_.find(entry.key);
        if (!english) return;
        if (entry.fuzzy) {
            fault(entry.line, entry.key, "marked fuzzy, so the game shows the English");
            return;
        }
        if (entry.text.empty()) {
            fault(entry.line, entry.key, "the text is empty");
            return;
        }
        const auto mine = LocaleCheck::placeholders(entry.text);
        const auto theirs = LocaleCheck::placeholders(*english);
        if (mine != theirs) {
            fault(entry.line, entry.key, "placeholders or markup differ from the English: " + listed(mine) +
                                             " where the English has " + listed(theirs));
        }
        // Only presence is compared, not count or order: a "3" written once answers for "3 of 3".
        // Since numbers() drops group separators, "1.000" answers for "1,000".
        const auto said = LocaleCheck::numbers(entry.text);
        for (const auto& number : LocaleCheck::numbers(*english)) {
            if (std::find(said.begin(), said.end(), number) == said.end()) {
                report_.warnings.push_back(where(entry.line, entry.key) + "the number " + number +
                                           " of the English is not in the translation");
            }
        }
    }

    void check_missing(const std::map<std::string, size_t>& seen) {
        std::vector<const PoCatalog::Entry*> missing;
        for (const auto& entry : english_.entries()) {
            // find() gives null for a key whose English is still empty, so a translation isn't
            // blamed for lacking it.
            if (english_.find(entry.key) && !seen.count(entry.key)) missing.push_back(&entry);
        }
        if (missing.empty()) return;
        // Refuse yields one fault per key, each with its line in the English file; Warn puts all
        // keys into a single warning.
        if (missing_keys_ == LocaleCheck::MissingKeys::Refuse) {
            for (const auto* entry : missing) {
                report_.faults.push_back(name_ + ": " + quoted(entry->key) + ": no text for this key of the English (" +
                                         FOLDER + "/" + ENGLISH + ":" + std::to_string(entry->line) + ")");
            }
            return;
        }
        std::vector<std::string> keys;
        for (const auto* entry : missing) keys.push_back(entry->key);
        report_.warnings.push_back(name_ + ": " + std::to_string(keys.size()) +
                                   " keys of the English have no text yet and show in English: " + listed(keys));
    }
};

}  // namespace

std::vector<std::string> LocaleCheck::placeholders(const std::string& text) { return split_placeholders(text).second; }

// Works on the text without its placeholders, so the 5 of "%5d" or a digit inside a colour tag
// isn't taken for a number.
std::vector<std::string> LocaleCheck::numbers(const std::string& text) {
    const std::string rest = split_placeholders(text).first;
    // A separator followed by a group of exactly three digits joins them: "1,000", "10 000", "1.000".
    const auto joins_group = [&](size_t at) {
        // The length test comes first and keeps the three reads below inside the string. In
        // "1,000" the separator is at 1 and 1 + 4 equals the size, so it joins; in "3.14" 1 + 4 is
        // past the size 4, so "3" and "14" stay apart.
        if (at + 4 > rest.size() || std::string_view(", .").find(rest[at]) == std::string_view::npos) return false;
        const bool three = is_digit(rest[at + 1]) && is_digit(rest[at + 2]) && is_digit(rest[at + 3]);
        // A fourth digit means that it is no group: "1,0000" gives "1" and "0000".
        return three && (at + 4 == rest.size() || !is_digit(rest[at + 4]));
    };
    std::vector<std::string> found;
    for (size_t i = 0; i < rest.size();) {
        if (!is_digit(rest[i])) {
            ++i;
            continue;
        }
        std::string number;
        while (i < rest.size() && is_digit(rest[i])) {
            number.push_back(rest[i++]);
            // Tested after every digit, so several groups chain: "1,000,000" becomes "1000000".
            if (i < rest.size() && joins_group(i)) ++i;
        }
        found.push_back(number);
    }
    return found;
}

std::vector<size_t> LocaleCheck::invalid_utf8_lines(const std::string& text) {
    std::vector<size_t> lines;
    size_t line = 1;
    for (size_t i = 0; i < text.size();) {
        const size_t length = utf8::sequence_length(text, i);
        // A length of 0 marks an invalid sequence. Comparing with the last line stored is enough
        // to list each line once, because line numbers only grow.
        if (length == 0 && (lines.empty() || lines.back() != line)) lines.push_back(line);
        if (text[i] == '\n') ++line;
        // After a bad byte the scan resumes at the very next one, so a newline right behind it is
        // still counted.
        i += length == 0 ? 1 : length;
    }
    return lines;
}

LocaleCheck::Report LocaleCheck::run(const std::string& data_dir) const {
    Report report;
    const std::string folder = data_dir + "/" + FOLDER;
    const auto english_text = FileAccess::read(folder + "/" + ENGLISH);
    if (!english_text) return report;
    LogCapture quiet;  // the content check reports a malformed English file
    const PoCatalog english = PoCatalog::parse(*english_text, std::string(FOLDER) + "/" + ENGLISH);
    for (const auto& file : FileAccess::list_dir(folder)) {
        // The size test keeps `file.size() - 3` from wrapping round for short names and leaves out
        // a file named just ".po".
        const bool po = file.size() > 3 && file.compare(file.size() - 3, 3, SUFFIX) == 0;
        if (!po || file == ENGLISH) continue;
        // Messages use the path below the data folder, so they read the same wherever that folder
        // lies.
        const std::string name = std::string(FOLDER) + "/" + file;
        const auto text = FileAccess::read(folder + "/" + file);
        if (!text) {
            report.faults.push_back(name + ": file: unreadable");
            // An unreadable file is a fault of its own and doesn't stop the others from being
            // checked.
            continue;
        }
        FileCheck(name, english, missing_keys_, report).run(*text);
    }
    return report;
}

}  // namespace qm
