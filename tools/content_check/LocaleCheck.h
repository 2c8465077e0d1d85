#pragma once
#include <string>
#include <vector>

namespace qm {

// Checks the translations of a data folder against the English: every "translations/<code>.po"
// beside "translations/en.po". A locale file is refused when it is not valid UTF-8, is
// malformed, has a key twice or a key the English lacks, leaves a text empty or fuzzy (the game
// would show the English there), or when the placeholders ("%s", "{name}") or markup
// ("[color=...]", "[/url]") of a text differ from those of the English text of the same key.
// Each fault names the file, the line and the key. A number of the English missing from the
// translation is only a warning: a translation may say it in words.
class LocaleCheck {
public:
    // What becomes of an English key a locale file has no text for. While new texts are being
    // written it is a warning listing them (the game shows the English there); a release
    // refuses it.
    enum class MissingKeys { Warn, Refuse };

    struct Report {
        std::vector<std::string> faults;
        std::vector<std::string> warnings;
    };

    explicit LocaleCheck(MissingKeys missing_keys) : missing_keys_(missing_keys) {}

    // The report over `data_dir`. Without a readable English file there is nothing to check
    // against: the content check itself reports that file.
    Report run(const std::string& data_dir) const;

    // The placeholders and markup of a text, sorted: what a translation must keep.
    static std::vector<std::string> placeholders(const std::string& text);
    // The numbers written in a text, digits only ("1,000" and "1 000" are both "1000").
    static std::vector<std::string> numbers(const std::string& text);
    // The 1-based lines holding bytes that are not valid UTF-8, in order; empty when it is valid.
    static std::vector<size_t> invalid_utf8_lines(const std::string& text);

private:
    MissingKeys missing_keys_;
};

}  // namespace qm
