/*
 * Checks the operating-system layer by overriding single steps of it. One subclass records the
 * argument that would reach the opener, another names the program to run, and a third fixes the
 * keyboard height. The link and folder tests call the public open functions on a local object and
 * then look at what came through the override. Only the keyboard test installs its object
 * globally, so it also has to put the default back.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/LogCapture.h"
#include "engine/core/OsServices.h"
#include "engine/core/SceneTree.h"
#include "TempDir.h"

using namespace qm;

namespace {
// Records what would be opened instead of starting a program.
class RecordingOs : public OsServices {
public:
    std::vector<std::string> opened;

protected:
    // Reporting success here means that a false from open_link or open_folder is a refusal, not a
    // failed launch.
    bool launch_opener(const std::string& argument) override {
        opened.push_back(argument);
        return true;
    }
};

// Starts a real program in place of the system's opener.
class ProgramOs : public OsServices {
public:
    explicit ProgramOs(std::string program) : program_(std::move(program)) {}

protected:
    std::string opener_program() const override { return program_; }

private:
    std::string program_;
};

// Upper-case digits do not count, so the UUID test also requires lower-case output.
bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
}  // namespace

TEST(OsServices, UuidsAreVersionFourAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = OsServices::get().generate_uuid_v4();
        ASSERT_EQ(id.size(), 36u);
        // The 36 characters are 32 digits and four dashes, in groups of 8, 4, 4, 4 and 12.
        for (size_t k = 0; k < id.size(); ++k) {
            if (k == 8 || k == 13 || k == 18 || k == 23) {
                ASSERT_EQ(id[k], '-') << id;
            } else {
                ASSERT_TRUE(is_hex(id[k])) << id;
            }
        }
        EXPECT_EQ(id[14], '4') << id;
        // The variant fixes the top two bits of this digit to binary 10, which leaves 8, 9, a and
        // b.
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(OsServices, ClocksAndTheLocalDate) {
    const OsServices& os = OsServices::get();
    const uint64_t before = os.get_ticks_usec();
    // Two reads may fall in the same microsecond, so equal ticks are allowed.
    EXPECT_GE(os.get_ticks_usec(), before);
    EXPECT_GT(os.get_unix_time(), 1.7e9);  // after 2023
    const OsServices::DateTime now = os.get_datetime();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    EXPECT_TRUE(now.day >= 1 && now.day <= 31);
    EXPECT_TRUE(now.weekday >= 0 && now.weekday <= 6);
    EXPECT_EQ(os.get_name(), "Linux");
}

TEST(OsServices, OnlyWebAndMailLinksAreOpened) {
    RecordingOs os;
    LogCapture log;
    EXPECT_TRUE(os.open_link("https://example.org/terms"));
    EXPECT_TRUE(os.open_link("mailto:feedback@example.org"));
    // None of these begins with an accepted scheme: --help has the form of an option, and HTTPS//x
    // lacks the colon.
    for (const char* refused : {"file:///etc/passwd", "--help", "javascript:alert(1)", "", "HTTPS//x"}) {
        EXPECT_FALSE(os.open_link(refused)) << refused;
    }
    EXPECT_EQ(os.opened, (std::vector<std::string>{"https://example.org/terms", "mailto:feedback@example.org"}));
}

TEST(OsServices, FoldersAreOpenedByTheirAbsolutePath) {
    test::TempDir dir;
    RecordingOs os;
    LogCapture log;
    EXPECT_FALSE(os.open_folder(dir.file("missing")));
    ASSERT_TRUE(os.open_folder(dir.path() + "/./"));
    ASSERT_EQ(os.opened.size(), 1u);
    EXPECT_EQ(os.opened[0].front(), '/');
    EXPECT_EQ(os.opened[0].find("/./"), std::string::npos);
}

TEST(OsServices, AMissingOpenerProgramIsReportedAsAFailure) {
    LogCapture log;
    // The standard command true ignores its arguments and exits with 0, so the launch succeeds
    // without opening a browser.
    ProgramOs works("true");
    EXPECT_TRUE(works.open_link("https://example.org"));
    ProgramOs missing("quillmoor-no-such-opener");
    EXPECT_FALSE(missing.open_link("https://example.org"));
}

TEST(OsServices, QuittingAsksTheTreeToEnd) {
    SceneTree tree;
    RecordingOs os;
    // The tree is not passed in, so it has to exist before this call for the exit code to reach
    // it.
    os.request_quit(3);
    EXPECT_TRUE(os.is_quit_requested());
    EXPECT_TRUE(tree.is_quit_requested());
    EXPECT_EQ(tree.exit_code(), 3);
}

namespace {
// A phone whose on-screen keyboard is up.
class KeyboardOs : public OsServices {
public:
    int get_virtual_keyboard_height() const override { return 280; }
};
}  // namespace

TEST(OsServices, TheOnScreenKeyboardHeightIsNoneOnTheDesktopAndReplaceableInTests) {
    EXPECT_EQ(OsServices::get().get_virtual_keyboard_height(), 0);
    KeyboardOs phone;
    OsServices::set(&phone);
    EXPECT_EQ(OsServices::get().get_virtual_keyboard_height(), 280);
    // The installed object is a local, so null must restore the default before phone goes out of
    // scope.
    OsServices::set(nullptr);
    EXPECT_EQ(OsServices::get().get_virtual_keyboard_height(), 0);
}
