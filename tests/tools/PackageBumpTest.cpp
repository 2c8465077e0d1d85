/*
 * Runs the version bump in a temporary project folder and checks its result, its exit code and
 * what it leaves in the presets file. A test writes package.json and export_presets.cfg, calls
 * bump(), then reads the presets back, parsed through ConfigFile or as plain text where the file
 * must be unchanged. Runs that refuse or find no version must leave the presets as they were.
 */
#include "tools/package_bump/PackageBump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../engine/core/TempDir.h"
#include "Utils/ConfigFile.h"

namespace qm::test {
namespace {

// Gives an empty string for a file that cannot be opened, so a comparison with non-empty text then
// fails.
std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A project folder with a version file and export presets.
class PackageBumpTest : public ::testing::Test {
protected:
    void write_version(const std::string& version) {
        std::ofstream(dir.file("package.json")) << "{\"version\": \"" << version << "\"}";
    }
    void write_presets(const std::string& text) { std::ofstream(dir.file("export_presets.cfg")) << text; }
    PackageBump::Result bump() {
        // Clears the messages of the run before, so the output tested belongs to this run alone.
        out.str("");
        return PackageBump::run(dir.path(), out);
    }
    ConfigFile presets() const {
        ConfigFile file;
        // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void.
        EXPECT_TRUE(file.load(dir.file("export_presets.cfg")));
        return file;
    }

    TempDir dir;
    std::ostringstream out;
};

// Just presets 1 and 4 have an options section, so the bump must create the others. The old code
// 100 is below the 1100 of version 1.10.0, which lets the first bump through.
const char* const kStartPresets =
    "[preset.1]\n\nname=\"macOS\"\n\n[preset.1.options]\n\napplication/version=\"1.0.0\"\nother=true\n\n"
    "[preset.4.options]\n\nversion/code=100\n";

TEST_F(PackageBumpTest, SetsEveryPresetAndCreatesMissingSections) {
    write_version("1.10.0");
    write_presets(kStartPresets);
    ASSERT_EQ(bump(), PackageBump::Result::Bumped) << out.str();
    EXPECT_EQ(PackageBump::exit_code(PackageBump::Result::Bumped), 0);
    const ConfigFile file = presets();
    for (const char* s : {"preset.1.options", "preset.5.options", "preset.7.options", "preset.11.options"}) {
        EXPECT_EQ(file.get_value(s, "application/short_version"), "1.10") << s;
        EXPECT_EQ(file.get_value(s, "application/version"), "1.10.0") << s;
    }
    for (const char* s : {"preset.2.options", "preset.8.options"}) {
        EXPECT_EQ(file.get_value(s, "application/file_version"), "1.10.0") << s;
        EXPECT_EQ(file.get_value(s, "application/product_version"), "1.10.0") << s;
    }
    for (const char* s : {"preset.4.options", "preset.10.options"}) {
        // The code matches the version's parts written side by side: 1, 10 and 0 give 1100, as
        // 1.11.1 gives 1111 further down.
        EXPECT_EQ(file.get_value(s, "version/code"), 1100.0) << s;
        EXPECT_EQ(file.get_value(s, "version/name"), "1.10.0") << s;
    }
    // What the tool does not own stays.
    EXPECT_EQ(file.get_value("preset.1", "name"), "macOS");
    EXPECT_EQ(file.get_value("preset.1.options", "other"), true);
}

TEST_F(PackageBumpTest, AVersionCodeThatDoesNotGrowIsRefusedAndThePresetsStay) {
    write_presets(kStartPresets);
    write_version("1.10.0");
    ASSERT_EQ(bump(), PackageBump::Result::Bumped);
    // Taken after the successful bump, so each refused run is compared with the bumped file and
    // not with the start text.
    const std::string bumped = read_text(dir.file("export_presets.cfg"));
    // 2.0.0 gives 200, below 1.10.0's 1100; the same version gives the same code.
    for (const char* lower : {"2.0.0", "1.10.0", "1.0.99"}) {
        write_version(lower);
        const PackageBump::Result result = bump();
        EXPECT_EQ(result, PackageBump::Result::NotIncreasing) << lower;
        EXPECT_NE(PackageBump::exit_code(result), 0);
        EXPECT_NE(out.str().find("not above the presets' 1100"), std::string::npos) << out.str();
        EXPECT_EQ(read_text(dir.file("export_presets.cfg")), bumped) << lower;
    }
    write_version("1.11.1");
    EXPECT_EQ(bump(), PackageBump::Result::Bumped);
    EXPECT_EQ(presets().get_value("preset.10.options", "version/code"), 1111.0);
}

TEST_F(PackageBumpTest, NoVersionChangesNothing) {
    write_presets(kStartPresets);
    for (const char* version : {"0.0.0", "one.two.three"}) {
        write_version(version);
        const PackageBump::Result result = bump();
        EXPECT_EQ(result, PackageBump::Result::NoVersion) << version;
        EXPECT_EQ(PackageBump::exit_code(result), 0);
        EXPECT_EQ(read_text(dir.file("export_presets.cfg")), kStartPresets);
    }
    // With no package.json at all the result is the same as for a version that cannot be used.
    std::remove(dir.file("package.json").c_str());
    EXPECT_EQ(bump(), PackageBump::Result::NoVersion);
    EXPECT_EQ(read_text(dir.file("export_presets.cfg")), kStartPresets);
}

TEST_F(PackageBumpTest, UnreadablePresetsChangeNothing) {
    write_version("1.2.3");
    // No presets file exists yet, so this run covers the absent file; the next one covers a file
    // that does not parse.
    EXPECT_EQ(bump(), PackageBump::Result::PresetsUnreadable);
    write_presets("[preset.1.options]\nversion=Broken(\n");
    const PackageBump::Result result = bump();
    EXPECT_EQ(result, PackageBump::Result::PresetsUnreadable);
    EXPECT_NE(PackageBump::exit_code(result), 0);
    EXPECT_EQ(read_text(dir.file("export_presets.cfg")), "[preset.1.options]\nversion=Broken(\n");
}

TEST_F(PackageBumpTest, TheProjectsOwnPresetsTakeTheProjectsVersion) {
    std::ifstream version(QUILLMOOR_SOURCE_DIR "/package.json");
    std::ifstream shipped(QUILLMOOR_SOURCE_DIR "/export_presets.cfg");
    ASSERT_TRUE(version && shipped);
    // Works on copies, so a bump cannot alter the project's own files. If package.json moved to a
    // higher code without the presets, the result would be Bumped and the test would fail.
    std::ofstream(dir.file("package.json")) << version.rdbuf();
    std::ofstream(dir.file("export_presets.cfg")) << shipped.rdbuf();
    // The shipped presets already hold the shipped version: bumping again is refused.
    EXPECT_EQ(bump(), PackageBump::Result::NotIncreasing) << out.str();
}

}  // namespace
}  // namespace qm::test
