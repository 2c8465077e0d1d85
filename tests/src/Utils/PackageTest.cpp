/*
 * Tests how Package turns the version text of package.json into three numbers, a code and a short
 * form, and how it falls back to 0.0.0 when the text is unusable. Most tests write the file with
 * load(), while the last one goes through _ready() and the data folder. One Package serves all
 * loads within a test, so values left over from an earlier load would be noticed.
 */
#include "Utils/Package.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../engine/core/TempDir.h"
#include "engine/core/Paths.h"

namespace qm::test {
namespace {

class PackageTest : public ::testing::Test {
protected:
    // Loads a package.json holding `text`; counts the version_loaded signals.
    void load(const std::string& text) {
        // The stream is a temporary that closes at the semicolon, so the text is on disk before
        // the package reads it.
        std::ofstream(dir.file("package.json")) << text;
        package.load_package(dir.file("package.json"));
    }
    void SetUp() override {
        package.version_loaded.connect([this] { ++loaded; });
    }

    TempDir dir;
    Package package;
    int loaded = 0;
};

TEST_F(PackageTest, NoFileKeepsTheDefaultVersionAndStillSignals) {
    package.load_package(dir.file("package.json"));
    EXPECT_EQ(package.version, "0.0.0");
    EXPECT_EQ(package.major + package.minor + package.patch, 0);
    EXPECT_EQ(loaded, 1);
}

TEST_F(PackageTest, ReadsTheThreeNumbersAndTheCodes) {
    struct Case {
        const char* version;
        int major, minor, patch;
        int64_t code;
        const char* short_version;
    };
    // The code joins the digits of the three numbers: 1, 10 and 0 give 1100. It is therefore
    // neither unique nor ordered, as 1.1.10 and 1.11.0 both give 1110, and 2.0.0 gives only 200.
    // Leading zeros vanish, so 0.0.7 gives 7.
    const Case cases[] = {
        {"1.2.3", 1, 2, 3, 123, "1.2"},       {"1.10.0", 1, 10, 0, 1100, "1.10"},
        {"2.0.0", 2, 0, 0, 200, "2.0"},       {"1.1.10", 1, 1, 10, 1110, "1.1"},
        {"1.11.0", 1, 11, 0, 1110, "1.11"},   {"0.0.7", 0, 0, 7, 7, "0.0"},
    };
    for (const Case& c : cases) {
        load(std::string("{\"name\": \"quillmoor\", \"version\": \"") + c.version + "\"}");
        EXPECT_EQ(package.version, c.version);
        EXPECT_EQ(package.major, c.major) << c.version;
        EXPECT_EQ(package.minor, c.minor) << c.version;
        EXPECT_EQ(package.patch, c.patch) << c.version;
        EXPECT_EQ(package.version_code(), c.code) << c.version;
        EXPECT_EQ(package.short_version(), c.short_version);
    }
    // One signal for each of the six rows, though the same object was reloaded.
    EXPECT_EQ(loaded, 6);
}

TEST_F(PackageTest, AMalformedVersionNeverStopsTheGame) {
    for (const char* text : {"", "not json", "[1, 2]", "{\"version\": 120}", "{\"version\": \"1.2\"}",
                             "{\"version\": \"1.2.3.4\"}", "{\"version\": \"1..3\"}", "{\"version\": \"1.2.x\"}",
                             "{\"version\": \"-1.2.3\"}", "{\"version\": \"1.2.3 \"}", "{\"version\": \"v1.2.3\"}",
                             "{\"version\": \"99999999999.0.0\"}", "{\"other\": \"1.2.3\"}"}) {
        // A valid version goes in first, so the zeros below prove a reset and not just untouched
        // defaults.
        load("{\"version\": \"4.5.6\"}");
        load(text);
        EXPECT_EQ(package.version, "0.0.0") << text;
        EXPECT_EQ(package.major, 0) << text;
        EXPECT_EQ(package.minor, 0) << text;
        EXPECT_EQ(package.patch, 0) << text;
    }
}

TEST_F(PackageTest, TheSingletonReadsTheDataFolder) {
    Paths::set_data_dir_override(dir.path());
    std::ofstream(dir.file("package.json")) << "{\"version\": \"3.1.4\"}";
    package._ready();
    // The override is static and would otherwise reach later tests, so it is cleared before the
    // checks.
    Paths::set_data_dir_override("");
    EXPECT_EQ(package.version, "3.1.4");
    EXPECT_EQ(package.get_name(), "Package");
}

}  // namespace
}  // namespace qm::test
