/*
 * Runs the locale check over small generated folders and compares the faults and warnings it
 * reports with the expected lines. A test first edits the fixture's lists of entries; check() then
 * writes them out as .po files and runs the check, so later edits do not reach that report. A
 * table of broken locales drives one parameterized test, and the others cover what must pass or
 * only warn, plus the checker's readers for placeholders and numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DataFolderFixture.h"
#include "tools/content_check/LocaleCheck.h"

namespace qm {
namespace {

const auto joined = DataFolderFixture::joined;

// A data folder with an English file and one sound locale "xx" of the same four keys: a plain
// text, a placeholder, markup and a number. Each entry of the locale takes three lines after a
// four-line header, so the msgid of entry k is on line 5 + 3k. Tests break one thing.
class LocaleFixture {
public:
    // Each pair shares its placeholders and tags, and 1,000 and 1 000 both read as 1000, so the
    // untouched locale gives neither fault nor warning.
    LocaleFixture() {
        english = {{"MENU_PLAY", "Play"},
                   {"SAVE_SLOT", "Empty slot %s"},
                   {"HINT", "[color=#ffcc00]Esc[/color] closes"},
                   {"FISH_GOAL", "Catch 1,000 fish."}};
        locale = {{"MENU_PLAY", "Jouer"},
                  {"SAVE_SLOT", "Emplacement %s libre"},
                  {"HINT", "[color=#ffcc00]Échap[/color] ferme"},
                  {"FISH_GOAL", "Attrapez 1 000 poissons."}};
    }

    // Lists of pairs and not maps: the order fixes each entry's line number, and a test can add
    // the same key twice.
    std::vector<std::pair<std::string, std::string>> english;
    std::vector<std::pair<std::string, std::string>> locale;
    // Written after the locale's entries, as it is.
    std::string locale_tail;

    // The key must be in the locale: the search result is used without a test for the end.
    std::string& text_of(const std::string& key) {
        return std::find_if(locale.begin(), locale.end(), [&](const auto& e) { return e.first == key; })->second;
    }

    LocaleCheck::Report check(LocaleCheck::MissingKeys missing = LocaleCheck::MissingKeys::Refuse) {
        folder_.write("translations/en.po", po("en", english, ""));
        folder_.write("translations/xx.po", po("xx", locale, locale_tail));
        return LocaleCheck(missing).run(folder_.path());
    }

private:
    DataFolderFixture folder_;

    static std::string po(const std::string& language, const std::vector<std::pair<std::string, std::string>>& entries,
                          const std::string& tail) {
        std::string out = "msgid \"\"\nmsgstr \"\"\n\"Language: " + language + "\\n\"\n\n";
        for (const auto& [key, text] : entries) out += "msgid \"" + key + "\"\nmsgstr \"" + text + "\"\n\n";
        return out + tail;
    }
};

TEST(LocaleCheckTest, SoundLocalePassesWithoutWarnings) {
    LocaleFixture fixture;
    const auto report = fixture.check();
    EXPECT_TRUE(report.faults.empty()) << joined(report.faults);
    EXPECT_TRUE(report.warnings.empty()) << joined(report.warnings);
}

// One refusal of each kind: the locale with one thing broken, and the line that must name the
// file, the line and the key.
struct BrokenLocale {
    const char* name;
    std::function<void(LocaleFixture&)> damage;
    // A piece of the joined faults, not the whole output: a row may stop short, and other faults
    // may stand beside it.
    const char* expected;
};

void PrintTo(const BrokenLocale& c, std::ostream* os) { *os << c.name; }

class LocaleCheckFaultTest : public ::testing::TestWithParam<BrokenLocale> {};

TEST_P(LocaleCheckFaultTest, RefusesTheLocaleNamingFileLineAndKey) {
    LocaleFixture fixture;
    GetParam().damage(fixture);
    const auto report = fixture.check();
    ASSERT_FALSE(report.faults.empty()) << "no fault found";
    EXPECT_NE(joined(report.faults).find(GetParam().expected), std::string::npos) << joined(report.faults);
}

const BrokenLocale BROKEN_LOCALES[] = {
    {"KeyTheEnglishLacks", [](LocaleFixture& f) { f.locale.emplace_back("ITEM_NOWHERE", "Nulle part"); },
     "translations/xx.po:17: \"ITEM_NOWHERE\": not a key of the English"},
    {"KeyWrittenTwice", [](LocaleFixture& f) { f.locale.emplace_back("MENU_PLAY", "Jouer encore"); },
     "translations/xx.po:17: \"MENU_PLAY\": written twice, first at line 5"},
    {"PlaceholderDropped", [](LocaleFixture& f) { f.text_of("SAVE_SLOT") = "Emplacement libre"; },
     "translations/xx.po:8: \"SAVE_SLOT\": placeholders or markup differ from the English: none where the English "
     "has %s"},
    {"PlaceholderChanged", [](LocaleFixture& f) { f.text_of("SAVE_SLOT") = "Emplacement %d libre"; },
     "translations/xx.po:8: \"SAVE_SLOT\": placeholders or markup differ from the English: %d where"},
    {"PlaceholderDoubled", [](LocaleFixture& f) { f.text_of("SAVE_SLOT") = "%s : emplacement %s"; },
     "translations/xx.po:8: \"SAVE_SLOT\": placeholders or markup differ from the English: %s %s where"},
    {"MarkupValueChanged", [](LocaleFixture& f) { f.text_of("HINT") = "[color=red]Échap[/color] ferme"; },
     "translations/xx.po:11: \"HINT\": placeholders or markup differ from the English: [/color] [color=red]"},
    {"ClosingTagLost", [](LocaleFixture& f) { f.text_of("HINT") = "[color=#ffcc00]Échap ferme"; },
     "translations/xx.po:11: \"HINT\": placeholders or markup differ"},
    {"EmptyText", [](LocaleFixture& f) { f.text_of("MENU_PLAY") = ""; },
     "translations/xx.po:5: \"MENU_PLAY\": the text is empty"},
    {"FuzzyText", [](LocaleFixture& f) { f.locale_tail = "#, fuzzy\nmsgid \"ZZ\"\nmsgstr \"x\"\n"; f.english.emplace_back("ZZ", "Zz"); },
     "translations/xx.po:18: \"ZZ\": marked fuzzy, so the game shows the English"},
    {"InvalidUtf8Byte", [](LocaleFixture& f) { f.text_of("HINT") = "[color=#ffcc00]\xC3\x28[/color] ferme"; },
     "translations/xx.po:12: \"HINT\": not valid UTF-8"},
    {"OverlongUtf8", [](LocaleFixture& f) { f.text_of("FISH_GOAL") = "Attrapez 1 000 poissons\xC0\xAE"; },
     "translations/xx.po:15: \"FISH_GOAL\": not valid UTF-8"},
    {"Utf16Surrogate", [](LocaleFixture& f) { f.text_of("MENU_PLAY") = "Jouer\xED\xA0\x80"; },
     "translations/xx.po:6: \"MENU_PLAY\": not valid UTF-8"},
    {"TruncatedUtf8AtTheEnd", [](LocaleFixture& f) { f.locale_tail = "# fin \xE2\x82"; },
     "translations/xx.po:17: \"FISH_GOAL\": not valid UTF-8"},
    {"Malformed", [](LocaleFixture& f) { f.locale_tail = "msgid \"MENU_PLAY\"\nmsgstr Jouer\n"; },
     "translations/xx.po: malformed: translations/xx.po:18: expected a quoted string after msgstr"},
    {"MissingKeyWhenAllAreRequired", [](LocaleFixture& f) { f.locale.erase(f.locale.begin() + 1); },
     "translations/xx.po: \"SAVE_SLOT\": no text for this key of the English (translations/en.po:8)"},
};

// The row names become test name suffixes, so they must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Each, LocaleCheckFaultTest, ::testing::ValuesIn(BROKEN_LOCALES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocaleCheckTest, MissingKeysAreOneWarningListingThemWhileTextsAreBeingWritten) {
    LocaleFixture fixture;
    // Drops entries 1 and 2, SAVE_SLOT and HINT; the end of the range is exclusive, so FISH_GOAL
    // stays.
    fixture.locale.erase(fixture.locale.begin() + 1, fixture.locale.begin() + 3);
    const auto report = fixture.check(LocaleCheck::MissingKeys::Warn);
    EXPECT_TRUE(report.faults.empty()) << joined(report.faults);
    ASSERT_EQ(report.warnings.size(), 1u) << joined(report.warnings);
    EXPECT_EQ(report.warnings[0],
              "translations/xx.po: 2 keys of the English have no text yet and show in English: SAVE_SLOT HINT");
}

TEST(LocaleCheckTest, AKeyWhoseEnglishIsStillEmptyIsNoStrayKey) {
    LocaleFixture fixture;
    // The English has this key with an empty text, unlike ITEM_NOWHERE in the table above, which
    // it lacks altogether.
    fixture.english.emplace_back("LATER", "");
    fixture.locale.emplace_back("LATER", "Plus tard");
    const auto report = fixture.check();
    EXPECT_TRUE(report.faults.empty()) << joined(report.faults);
}

TEST(LocaleCheckTest, ANumberOfTheEnglishLeftOutIsAWarningNotAFault) {
    LocaleFixture fixture;
    // The English 1,000 reads as 1000 and this text holds just 100, so the warning names the
    // number without its separator.
    fixture.text_of("FISH_GOAL") = "Attrapez 100 poissons.";
    const auto report = fixture.check();
    EXPECT_TRUE(report.faults.empty()) << joined(report.faults);
    EXPECT_EQ(joined(report.warnings),
              "translations/xx.po:14: \"FISH_GOAL\": the number 1000 of the English is not in the translation\n");
}

TEST(LocaleCheckTest, PlaceholdersAndMarkupAreTheFieldsAndTagsOnly) {
    // Each list is in byte order, not in order of appearance: %-5.2f comes before %1$d because '-'
    // sorts below '1'. A percent sign before a space or full stop, empty or spaced braces, and
    // brackets such as [Esc] yield nothing.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Empty slot %s", {"%s"}},
        {"%2$s before %1$d and %-5.2f", {"%-5.2f", "%1$d", "%2$s"}},
        {"50% off, 100%.", {}},
        {"100%% sure", {"%%"}},
        {"Hello {player_name}, {} and { spaced }", {"{player_name}"}},
        {"[url=https://example.org/a?b=c]site[/url] [b]bold[/b]", {"[/b]", "[/url]", "[b]", "[url=https://example.org/a?b=c]"}},
        {"Press [Esc] or [1] or [a-z]", {}},
        {"日本語の[color=#fff]テキスト[/color]", {"[/color]", "[color=#fff]"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(LocaleCheck::placeholders(text), expected) << text;
}

TEST(LocaleCheckTest, NumbersReadTheirGroupSeparatorsAway) {
    // Commas, spaces and dots between digit groups are dropped, so 10.000 reads as 10000. In the
    // last case the 1 of %1$s belongs to a placeholder and is skipped, and the comma with a space
    // in "5, 12" keeps two numbers apart.
    EXPECT_EQ(LocaleCheck::numbers("Earn 1,000,000 coins in 3 days"), (std::vector<std::string>{"1000000", "3"}));
    EXPECT_EQ(LocaleCheck::numbers("1 000 000 монет, 10.000 Münzen"), (std::vector<std::string>{"1000000", "10000"}));
    EXPECT_EQ(LocaleCheck::numbers("Level %1$s of 5, 12"), (std::vector<std::string>{"5", "12"}));
}

TEST(LocaleCheckTest, ShippedTranslationsHaveNoFaults) {
    // Missing keys only warn here and the warnings are not tested, so an incomplete translation
    // passes while a fault fails.
    const auto report = LocaleCheck(LocaleCheck::MissingKeys::Warn).run(std::string(QUILLMOOR_SOURCE_DIR) + "/data");
    EXPECT_TRUE(report.faults.empty()) << joined(report.faults);
}

}  // namespace
}  // namespace qm
