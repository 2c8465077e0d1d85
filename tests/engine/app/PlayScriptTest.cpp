/*
 * Parses play scripts from text and from files, and checks the steps they yield or the error that
 * refuses them. A script goes in as lines of a frame, a verb and its arguments, and comes out as
 * steps with absolute frames. Errors carry a line number and a message, which describe() joins
 * with the file name. The tests for files write their own scripts into a temporary folder and go
 * through the same error type.
 */
#include "engine/app/PlayScript.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../core/TempDir.h"

namespace qm::test {
namespace {

using Verb = PlayScript::Verb;

PlayScript read(std::string_view text) {
    PlayScript::Error error;
    std::optional<PlayScript> script = PlayScript::parse(text, error);
    // A failed parse is recorded with its line and message but does not stop the test. The caller
    // then gets a script without steps, so it has to check the step count before indexing.
    EXPECT_TRUE(script.has_value()) << "line " << error.line << ": " << error.message;
    return script.value_or(PlayScript{});
}

TEST(PlayScript, ReadsEveryStepWithItsFrameAndLine) {
    const PlayScript script = read(
        "# walk left for a second, then use the tool\n"
        "\n"
        "1 press ui_dleft\n"
        "+60 release ui_dleft    # one second\r\n"
        "  +0 press ui_aright 0.5\n"
        "70\tpointer 640.5 -12\n"
        "80 wait\n"
        "90 console add_item 00001 3\n"
        "90 screenshot pictures/after walk#1.png\n"
        "+10 quit\n");
    const auto& s = script.steps();
    // This has to stop the test on a mismatch, because the loop below runs to the size of s and
    // would read past the end of want if there were more steps.
    ASSERT_EQ(s.size(), 8u);
    struct Want {
        int line;
        long frame;
        Verb verb;
        std::string text;
    };
    const Want want[] = {
        {3, 1, Verb::Press, "ui_dleft"},       {4, 61, Verb::Release, "ui_dleft"},
        {5, 61, Verb::Press, "ui_aright"},     {6, 70, Verb::Pointer, ""},
        {7, 80, Verb::Wait, ""},               {8, 90, Verb::Console, "add_item 00001 3"},
        {9, 90, Verb::Screenshot, "pictures/after walk#1.png"}, {10, 100, Verb::Quit, ""},
    };
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].line, want[i].line) << i;
        EXPECT_EQ(s[i].frame, want[i].frame) << i;
        EXPECT_EQ(s[i].verb, want[i].verb) << i;
        EXPECT_EQ(s[i].text, want[i].text) << i;
    }
    // A press without a strength counts as a full one.
    EXPECT_DOUBLE_EQ(s[0].strength, 1.0);
    EXPECT_DOUBLE_EQ(s[2].strength, 0.5);
    EXPECT_EQ(s[3].point, Vector2(640.5, -12));
    EXPECT_TRUE(script.quits());
    EXPECT_EQ(script.last_frame(), 100);
}

TEST(PlayScript, AScriptOfCommentsHasNoSteps) {
    const PlayScript script = read("# nothing yet\n\n   \n");
    EXPECT_TRUE(script.steps().empty());
    EXPECT_FALSE(script.quits());
    // Frames count from 1, so 0 cannot be mistaken for the frame of a real step.
    EXPECT_EQ(script.last_frame(), 0);
}

TEST(PlayScript, AMalformedLineIsRefusedWithItsNumber) {
    // Each row holds a script, the line to be blamed and a fragment of the message. A first step
    // of +0 adds to 0 and lands on frame 0, which is refused with other words than a plain 0.
    // Frame 100000000 is itself accepted, since the blame falls on the +1 that follows it.
    const struct {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"1 press ui_accept\nten press ui_accept\n", 2, "is not a frame number"},
        {"0 quit\n", 1, "is not a frame number"},            // frames count from 1
        {"-5 quit\n", 1, "is not a frame number"},
        {"1.5 quit\n", 1, "is not a frame number"},
        {"+ quit\n", 1, "is not a frame number"},
        {"# first\n+0 quit\n", 2, "frames count from 1"},
        {"+-1 quit\n", 1, "is not a frame number"},
        {"100000001 quit\n", 1, "is not a frame number"},
        {"100000000 wait\n+1 quit\n", 2, "past the last frame"},
        {"60 wait\n\n# back in time\n30 quit\n", 4, "comes before frame 60"},
        {"5\n", 1, "a step is missing"},
        {"5 jump\n", 1, "unknown step 'jump'"},
        {"5 Press ui_accept\n", 1, "unknown step"},          // steps are lower case
        {"5 press\n", 1, "needs the name of an input action"},
        {"5 press ui_accept 0\n", 1, "is not a strength"},
        {"5 press ui_accept 1.5\n", 1, "is not a strength"},
        {"5 press ui_accept nan\n", 1, "is not a strength"},
        {"5 press ui_accept 1 2\n", 1, "is too much"},
        {"5 release ui_accept 1\n", 1, "is too much"},
        {"5 pointer 10\n", 1, "pointer takes two numbers"},
        {"5 pointer 10 y\n", 1, "pointer takes two numbers"},
        {"5 pointer 10 20 30\n", 1, "pointer takes two numbers"},
        {"5 pointer inf 20\n", 1, "pointer takes two numbers"},
        {"5 screenshot\n", 1, "needs the file"},
        {"5 screenshot # no name\n", 1, "needs the file"},
        {"5 console\n", 1, "needs the line to type"},
        {"5 wait 10\n", 1, "takes nothing after it"},
        {"5 quit now\n", 1, "takes nothing after it"},
        {"5 quit\n6 screenshot late.png\n", 2, "nothing runs after the quit on line 1"},
    };
    for (const auto& c : cases) {
        PlayScript::Error error;
        EXPECT_FALSE(PlayScript::parse(c.text, error).has_value()) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_NE(error.message.find(c.says), std::string::npos) << c.text << " -> " << error.message;
    }
}

TEST(PlayScript, OnlyAReadableScriptFileOfAFewKilobytesIsRead) {
    TempDir dir;
    auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, so the text is flushed
        // and the file closed before its path is handed to the reader. Binary mode keeps the bytes
        // exactly as given.
        std::ofstream(dir.file(name), std::ios::binary) << text;
        return dir.file(name);
    };
    PlayScript::Error error;
    ASSERT_TRUE(PlayScript::read_file(write("fine.txt", "3 quit\n"), error).has_value());
    // An empty file is a script without steps.
    EXPECT_TRUE(PlayScript::read_file(write("empty.txt", ""), error).has_value());

    // The huge file is one byte over the limit and made of # signs, which would parse as a single
    // comment, so its size is the only ground for refusing it. /dev/zero never reaches an end, so
    // it must be turned down by its kind and not by reading it through.
    const struct {
        std::string path;
        const char* says;
    } refused[] = {
        {dir.file("missing.txt"), "no such script file"},
        {dir.path(), "not a script file but a folder"},
        {"/dev/zero", "not a script file but a special file"},
        {write("huge.txt", std::string(PlayScript::kMaxFileBytes + 1, '#')), "too large"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(PlayScript::read_file(r.path, error).has_value()) << r.path;
        EXPECT_EQ(error.line, 0);
        EXPECT_NE(error.message.find(r.says), std::string::npos) << error.message;
    }
    // A fault inside the file names its line after the file, as compilers do.
    EXPECT_FALSE(PlayScript::read_file(write("bad.txt", "1 wait\n2 fly\n"), error).has_value());
    // rfind with position 0 can match only at the start, so a result of 0 means the description
    // begins with this text.
    EXPECT_EQ(error.describe("bad.txt").rfind("bad.txt:2: unknown step 'fly'", 0), 0u);
    EXPECT_EQ((PlayScript::Error{0, "there is no such script file"}).describe("x.txt"), "x.txt: there is no such script file");
}

}  // namespace
}  // namespace qm::test
