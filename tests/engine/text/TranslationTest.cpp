/*
 * Checks the way from translation files to shown words: parsing catalogues, choosing a text for
 * the current locale, filling in placeholders and changing case. Catalogues are parsed from
 * strings or read from files, then handed to a translation server whose state is shared by the
 * whole process. Lookups go through the current locale first, so a test adds its catalogues, sets
 * the locale and only then asks for texts. Problems in the input are expected to be logged and
 * skipped, and the tests read the log to confirm it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/LogCapture.h"
#include "engine/core/Paths.h"
#include "engine/text/PoCatalog.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TranslationServer.h"
#include "engine/text/UnicodeCase.h"

using namespace qm;

namespace {

PoCatalog catalog(const std::string& po) { return PoCatalog::parse(po, "test.po"); }

// The server's catalogues and locale outlive a test, so both are cleared on either side; otherwise
// the outcome would depend on which tests ran before.
class TranslationServerTest : public ::testing::Test {
protected:
    void SetUp() override { TranslationServer::clear(); }
    void TearDown() override { TranslationServer::clear(); }
};

}  // namespace

TEST(PoCatalog, ReadsEntriesJoinedEscapedAndSkipsWhatGivesNoText) {
    LogCapture log;
    const PoCatalog po = catalog(R"po(# header
msgid ""
msgstr ""
"Language: ru\n"

msgid "ITEM_WOOD"
msgstr "Дерево"

msgid "LONG"
msgstr ""
"line one\n"
"said \"hi\"\tthen\\"

#, fuzzy
msgid "UNSURE"
msgstr "guess"

msgid "EMPTY"
msgstr ""

msgctxt "menu"
msgid "PLURAL"
msgid_plural "PLURALS"
msgstr[0] "one"
msgstr[1] "many"

msgid "BROKEN"
msgstr "no end

msgid "AFTER"
msgstr "still read"
)po");
    // The four are ITEM_WOOD, LONG, PLURAL and AFTER. The header, the fuzzy entry, the empty one
    // and the one with an unclosed quote give no text to look up.
    EXPECT_EQ(po.size(), 4u);
    EXPECT_EQ(*po.find("ITEM_WOOD"), "Дерево");
    EXPECT_EQ(*po.find("LONG"), "line one\nsaid \"hi\"\tthen\\");
    // A plural entry answers with its first form, and its msgctxt is not needed to find it.
    EXPECT_EQ(*po.find("PLURAL"), "one");
    EXPECT_EQ(*po.find("AFTER"), "still read");
    for (const char* missing : {"", "UNSURE", "EMPTY", "BROKEN"}) EXPECT_EQ(po.find(missing), nullptr) << missing;
    EXPECT_TRUE(log.contains("test.po:28: expected a quoted string after msgstr, entry skipped"));
}

TEST(PoCatalog, EntriesKeepEveryKeyInOrderWithTheLineOfItsMsgid) {
    LogCapture log;
    const PoCatalog po = catalog(R"po(msgid ""
msgstr "Language: ja\n"

msgid "FIRST"
msgstr ""
"joined"

#, fuzzy
msgid "UNSURE"
msgstr "guess"

msgid "BROKEN"
msgstr no quotes

msgid "EMPTY"
msgstr ""
)po");
    const auto& entries = po.entries();
    // Fuzzy and empty entries are listed here although lookups pass over them; the header and the
    // entry that fails to parse are left out of both. Hence three entries but a size of 1.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "FIRST");
    EXPECT_EQ(entries[0].text, "joined");
    EXPECT_EQ(entries[0].line, 4u);
    EXPECT_FALSE(entries[0].fuzzy);
    EXPECT_EQ(entries[1].key, "UNSURE");
    EXPECT_TRUE(entries[1].fuzzy);
    // Lines count from 1 and point at the msgid, not at the fuzzy comment one line above it.
    EXPECT_EQ(entries[1].line, 9u);
    EXPECT_EQ(entries[2].key, "EMPTY");
    EXPECT_EQ(entries[2].text, "");
    EXPECT_EQ(entries[2].line, 15u);
    EXPECT_EQ(po.size(), 1u);  // the game still reads only the sound, settled text
}

TEST(PoCatalog, TheGamesEnglishFileReads) {
    LogCapture log;
    const auto po = PoCatalog::load(QUILLMOOR_SOURCE_DIR "/data/translations/en.po");
    ASSERT_TRUE(po.has_value());
    EXPECT_GT(po->size(), 100u);
    EXPECT_EQ(*po->find("ITEM_STONE"), "Stone");
    // A malformed entry does not make the load fail, it only leaves a log line, so this check is
    // what catches one in the game's file.
    EXPECT_FALSE(log.contains("entry skipped"));
    EXPECT_FALSE(PoCatalog::load("/nonexistent/xx.po").has_value());
}

TEST_F(TranslationServerTest, MissingTextsFallBackToTheBaseLanguageThenEnglishThenTheKey) {
    // Each catalogue holds fewer keys than the one before, so every key stops at a different step:
    // A in pt_BR, B in pt, C in en, and D nowhere, which gives back the key.
    TranslationServer::add_catalog("en", catalog("msgid \"A\"\nmsgstr \"apple\"\nmsgid \"B\"\nmsgstr \"bee\"\nmsgid \"C\"\nmsgstr \"cat\"\n"));
    TranslationServer::add_catalog("pt", catalog("msgid \"A\"\nmsgstr \"maçã\"\nmsgid \"B\"\nmsgstr \"abelha\"\n"));
    TranslationServer::add_catalog("pt_BR", catalog("msgid \"A\"\nmsgstr \"maçã (BR)\"\n"));
    int changes = 0;
    TranslationServer::locale_changed().connect([&] { ++changes; });
    const uint64_t before = TranslationServer::get_revision();
    // The server turns "pt-br" into the form the catalogue was added under; without that the
    // lookup of A would not reach the Brazilian text.
    TranslationServer::set_locale("pt-br");
    EXPECT_EQ(TranslationServer::get_locale(), "pt_BR");
    EXPECT_EQ(TranslationServer::get_language(), "pt");
    EXPECT_EQ(changes, 1);
    EXPECT_GT(TranslationServer::get_revision(), before);
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c : {Case{"A", "maçã (BR)"}, Case{"B", "abelha"}, Case{"C", "cat"}, Case{"D", "D"}}) {
        EXPECT_EQ(tr(c.key), c.text) << c.key;
    }
    TranslationServer::set_locale("pt_BR");  // the same locale: nothing changes
    EXPECT_EQ(changes, 1);
    TranslationServer::set_locale("de");  // nothing read for it: English
    EXPECT_EQ(tr("A"), "apple");
    TranslationServer::set_locale("");
    EXPECT_EQ(TranslationServer::get_locale(), "en");
    // The connected lambda holds a reference to the local counter, so it must be gone before the
    // test returns; a later locale change would otherwise write to a dead variable.
    TranslationServer::locale_changed().disconnect_all();
}

TEST_F(TranslationServerTest, ReadsEveryCatalogueOfAFolder) {
    const std::filesystem::path dir = std::filesystem::path(QUILLMOOR_BUILD_DIR) / "translation-test";
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the contents are on
    // disk before the folder is read. Opening also truncates, so files left by an earlier run do
    // no harm.
    std::ofstream(dir / "en.po") << "msgid \"HELLO\"\nmsgstr \"Hello\"\n";
    std::ofstream(dir / "ja.po") << "msgid \"HELLO\"\nmsgstr \"こんにちは\"\n";
    std::ofstream(dir / "notes.txt") << "not a catalogue";
    // The result counts catalogues read, not files seen: notes.txt adds nothing to it.
    EXPECT_EQ(TranslationServer::load_directory(dir.string()), 2);
    EXPECT_EQ(TranslationServer::get_loaded_locales(), (std::vector<std::string>{"en", "ja"}));
    TranslationServer::set_locale("ja");
    EXPECT_EQ(tr("HELLO"), "こんにちは");
    LogCapture log;
    EXPECT_EQ(TranslationServer::load_directory((dir / "missing").string()), 0);
    EXPECT_TRUE(log.contains("cannot be read"));
}

TEST_F(TranslationServerTest, TheGamesCataloguesComeFromTheDataFolder) {
    // The sources hold the data folder's "data" as it is linked into the game's.
    Paths::set_data_dir_override(QUILLMOOR_SOURCE_DIR);
    EXPECT_GE(TranslationServer::load_game_translations(), 1);
    // EXPECT_GE does not leave the test when it fails, so this line runs whatever the load
    // returned.
    Paths::set_data_dir_override("");
    EXPECT_TRUE(TranslationServer::has_locale("en"));
    EXPECT_EQ(tr("ITEM_WOOD"), "Wood");
}

TEST(TextFormat, PlaceholdersTakeOnlyTheGivenValues) {
    struct Case {
        const char* text;
        std::vector<FormatArg> args;
        const char* expected;
    };
    // Percent placeholders take the values in order, while braces pick them by index, from 0. A
    // number for %d or %i loses its fraction towards zero: 3.7 gives 3 and -2.5 gives -2.
    const std::vector<Case> cases = {
        {"Added %d item(s): %s", {3.7, "wood"}, "Added 3 item(s): wood"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"100%% sure", {}, "100% sure"},
        // A value is never read as placeholders, and a placeholder without a value stays.
        {"%s and %s", {"%s{0}%n"}, "%s{0}%n and %s"},
        {"{0}{5}{x}{12345}", {"v"}, "v{5}{x}{12345}"},
        // What C's printf would read as orders is plain text here.
        {"%n%x%p%08.3f%", {1}, "%n%x%p%08.3f%"},
        {"%i/%d", {-2.5, 7}, "-2/7"},
        {"{0}", {0.25}, "0.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::format(c.text, c.args), c.expected) << c.text;
}

TEST_F(TranslationServerTest, TranslatedTextsFillPlaceholdersSafely) {
    TranslationServer::add_catalog("fr", catalog("msgid \"SOLD\"\nmsgstr \"%s vendu pour %d pièces\"\n"));
    TranslationServer::set_locale("fr");
    EXPECT_EQ(TranslationServer::translate("SOLD", {"Bois", 12}), "Bois vendu pour 12 pièces");
    // A key without a translation is itself used as the pattern, so its placeholder is still
    // filled.
    EXPECT_EQ(TranslationServer::translate("UNKNOWN_%s", {"x"}), "UNKNOWN_x");
}

TEST(UnicodeCase, UpperAndTitleCaseBeyondAscii) {
    struct Case {
        const char* text;
        const char* upper;
        const char* title;
    };
    // Upper case can lengthen a text, as ß becomes SS, so it cannot be done in place letter by
    // letter. Title case turns underscores into spaces and lowers the rest of each word. The byte
    // FF is not valid UTF-8 and comes out as the replacement character EF BF BD. That literal is
    // split in two because the a would otherwise be read as another hex digit.
    const Case cases[] = {
        {"straße", "STRASSE", "Straße"},
        {"élan vital", "ÉLAN VITAL", "Élan Vital"},
        {"ёлка_и_ЗВЕЗДА", "ЁЛКА_И_ЗВЕЗДА", "Ёлка И Звезда"},
        {"żółta łódź", "ŻÓŁTA ŁÓDŹ", "Żółta Łódź"},
        {"ягода", "ЯГОДА", "Ягода"},
        {"ςοφία", "ΣΟΦΊΑ", "Σοφία"},
        {"wooden_FENCE", "WOODEN_FENCE", "Wooden Fence"},
        {"日本語 한국어", "日本語 한국어", "日本語 한국어"},
        {"\xFF" "a", "\xEF\xBF\xBD" "A", "\xEF\xBF\xBD" "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnicodeCase::to_upper(c.text), c.upper) << c.text;
        EXPECT_EQ(UnicodeCase::capitalize(c.text), c.title) << c.text;
    }
    EXPECT_EQ(UnicodeCase::to_lower("ŻÓŁW ЁЖ ÀÉ"), "żółw ёж àé");
    // A translated name keeps its words as written; only its first letter is raised.
    for (const auto& [text, first] : std::initializer_list<std::pair<const char*, const char*>>{
             {"снежный шар", "Снежный шар"}, {"élan Vital", "Élan Vital"}, {"日本語", "日本語"}, {"", ""}, {"ёлка_и_ЗВЕЗДА", "Ёлка_и_ЗВЕЗДА"}}) {
        EXPECT_EQ(UnicodeCase::capitalize_first(text), first) << text;
    }
}
