/*
 * Reads .po text line by line into a map from msgid to msgstr, stopping at the first malformed
 * line. The parser collects one entry at a time in `id` and `str`, and stores it only when the
 * next msgid or the end of the text shows that it is complete. Quoted strings, whether on a
 * keyword line or a continued one, go through unquote. A repeated msgid keeps its last text.
 */
#include "tools/content_check/PoCatalog.h"


namespace qm {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The text of one quoted string such as "a \"b\"", or empty when it is not one.
std::optional<std::string> unquote(std::string_view s) {
    // The size test refuses a lone quote, which would otherwise pass as both the opening and the
    // closing one.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        char c = s[i];
        // A bare quote inside means more than one string on the line, as in "a" "b", and is
        // refused.
        if (c == '"') return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // Here the backslash is the last character before the closing quote, so it escapes that
        // quote and the string never ends.
        if (i + 2 >= s.size()) return std::nullopt;
        switch (s[++i]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::optional<std::map<std::string, std::string>> PoCatalog::parse(std::string_view text, std::string* error) {
    std::map<std::string, std::string> entries;
    enum class Part { None, Id, Str } part = Part::None;
    std::string id, str;
    bool have_id = false, have_str = false;
    int line_no = 0;
    auto fail = [&](const std::string& why) -> std::optional<std::map<std::string, std::string>> {
        if (error) *error = "line " + std::to_string(line_no) + ": " + why;
        return std::nullopt;
    };
    // Closes the pending entry, if there is one, and returns false when it has only one of its
    // halves. The header is dropped here and not at its msgid line, because a long msgid also
    // starts with an empty string and gets its text from the lines after it.
    auto finish = [&]() -> bool {
        if (!have_id && !have_str) return true;
        if (!have_id || !have_str) return false;
        if (!id.empty()) entries[id] = str;
        id.clear();
        str.clear();
        have_id = have_str = false;
        part = Part::None;
        return true;
    };
    size_t pos = 0;
    // `<=` lets the last line be read without a newline; `pos` then becomes size + 1 and ends the
    // loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++line_no;
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '"') {
            auto more = unquote(line);
            // `part` is None only until the first msgid, so text before that has no entry to join.
            if (!more || part == Part::None) return fail("a text line outside an entry");
            (part == Part::Id ? id : str) += *more;
            continue;
        }
        // The trailing space is part of the match, so "msgid_plural" and "msgstr[0]" fall through
        // to "unknown line".
        const bool is_id = line.substr(0, 6) == "msgid ";
        const bool is_str = line.substr(0, 7) == "msgstr ";
        if (!is_id && !is_str) return fail("unknown line");
        if (is_id) {
            if (!finish()) return fail("msgid without msgstr");
            auto value = unquote(trim(line.substr(6)));
            if (!value) return fail("malformed string");
            id = *value;
            have_id = true;
            part = Part::Id;
        } else {
            // `have_str` also refuses a second msgstr in the same entry.
            if (!have_id || have_str) return fail("msgstr without msgid");
            auto value = unquote(trim(line.substr(7)));
            if (!value) return fail("malformed string");
            str = *value;
            have_str = true;
            part = Part::Str;
        }
    }
    // No further msgid comes to close the last entry, so it is stored here.
    if (!finish()) return fail("msgid without msgstr at the end");
    return entries;
}

}  // namespace qm
