/*
 * Checks the reader and writer of sectioned key=value text, from parsing through lookup and change
 * to writing and reading again. Much of it is a round trip: what to_text() writes must parse into
 * the same values and sections. A refused text must name its line and leave the object without
 * sections.
 */
#include "Utils/ConfigFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../engine/core/TempDir.h"
#include "engine/core/LogCapture.h"

namespace qm::test {
namespace {

// The sample mixes the accepted forms: quoted text, a flag, a number, a list that runs over a line
// break, a comment, blank lines, and a bracketed pair.
const char* const kPresets = R"([preset.1]

name="macOS"
runnable=true

[preset.1.options]

; written by hand
application/version="1.0.0"
version/code=100
icons=[16, 32,
  64]
size=(320, 180)
)";

TEST(ConfigFile, ReadsSectionsKeysAndValuesInOrder) {
    ConfigFile file;
    ASSERT_TRUE(file.parse(kPresets));
    EXPECT_EQ(file.get_sections(), (std::vector<std::string>{"preset.1", "preset.1.options"}));
    EXPECT_EQ(file.get_section_keys("preset.1.options"),
              (std::vector<std::string>{"application/version", "version/code", "icons", "size"}));
    EXPECT_EQ(file.get_value("preset.1", "name"), "macOS");
    EXPECT_EQ(file.get_value("preset.1", "runnable"), true);
    // Numbers are read as floating point, so 100 comes back as 100.0.
    EXPECT_EQ(file.get_value("preset.1.options", "version/code"), 100.0);
    EXPECT_EQ(file.get_value("preset.1.options", "icons"), (Value{16.0, 32.0, 64.0})) << "a list over three lines";
    // A pair in round brackets is not taken apart but kept as its text, which lets it be written
    // back unchanged.
    EXPECT_EQ(file.get_value("preset.1.options", "size"), "(320, 180)");
    // The last argument is returned when the section or key is not there.
    EXPECT_EQ(file.get_value("preset.9", "name", "none"), "none");
}

TEST(ConfigFile, WritesWhatItReadsAndCreatesMissingSections) {
    ConfigFile file;
    ASSERT_TRUE(file.parse(kPresets));
    file.set_value("preset.1.options", "version/code", 110);
    file.set_value("preset.4.options", "version/name", "1.1.0");
    ConfigFile again;
    ASSERT_TRUE(again.parse(file.to_text()));
    EXPECT_EQ(again.get_value("preset.1.options", "version/code"), 110.0);
    EXPECT_EQ(again.get_value("preset.1.options", "icons"), (Value{16.0, 32.0, 64.0}));
    EXPECT_EQ(again.get_value("preset.1.options", "size"), "(320, 180)");
    EXPECT_EQ(again.get_value("preset.4.options", "version/name"), "1.1.0");
    // A section created by set_value goes after the existing ones.
    EXPECT_EQ(again.get_sections().back(), "preset.4.options");
    // Writing the reread file gives the same text, so repeated saves do not change it.
    EXPECT_EQ(again.to_text(), file.to_text());
    EXPECT_NE(file.to_text().find("[preset.4.options]\n\nversion/name=\"1.1.0\"\n"), std::string::npos);
}

TEST(ConfigFile, KeysBeforeTheFirstSectionBelongToTheEmptySection) {
    ConfigFile file;
    ASSERT_TRUE(file.parse("top=1\n[a]\nk=\"v\"\n"));
    EXPECT_EQ(file.get_value("", "top"), 1.0);
    ConfigFile again;
    ASSERT_TRUE(again.parse(file.to_text()));
    // The keys without a section must be written before the first header; after it they would be
    // read as part of "a".
    EXPECT_EQ(again.get_value("", "top"), 1.0);
    EXPECT_EQ(again.get_value("a", "k"), "v");
}

TEST(ConfigFile, MalformedFilesAreRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Lines count from one. In order: a value form that is not known, a header without its
    // bracket, a line without an equals sign, an empty key, a list left open and a text left open.
    const Case cases[] = {
        {"[a]\nk=PackedStringArray(\"x\")\n", "line 2"},
        {"[a\nk=1\n", "line 1"},
        {"[a]\njust words\n", "line 2"},
        {"[a]\n=1\n", "line 2"},
        {"[a]\nk=[1, 2\n", "line 2"},
        {"[a]\nk=\"open\n", "line 2"},
    };
    for (const Case& c : cases) {
        ConfigFile file;
        std::string error;
        EXPECT_FALSE(file.parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Most of these texts open with a valid section, yet nothing read before the error may
        // stay.
        EXPECT_TRUE(file.get_sections().empty());
    }
}

TEST(ConfigFile, LoadAndSaveGoThroughFiles) {
    TempDir dir;
    ConfigFile file;
    LogCapture log;
    EXPECT_FALSE(file.load(dir.file("missing.cfg")));
    // The same object is filled and saved after its failed load, so that failure must leave it
    // usable.
    file.set_value("s", "k", Value{1, "two"});
    ASSERT_TRUE(file.save(dir.file("out.cfg")));
    ConfigFile back;
    ASSERT_TRUE(back.load(dir.file("out.cfg")));
    EXPECT_EQ(back.get_value("s", "k"), (Value{1.0, "two"}));
}

}  // namespace
}  // namespace qm::test
