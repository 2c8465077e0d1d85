/*
 * Feeds argument lists to CommandLine::parse and checks the action it settles on, along with the
 * options or the message that come back. The tests share no state and start no application, so
 * they can run in any order. Accepted, refused and informational command lines are told apart by
 * the action, and options are examined only where the action is Run.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

namespace qm::test {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, AHeadlessScreenshotRunReadsItsFramesAndFile) {
    const auto r = CommandLine::parse({"--headless", "--frames", "300", "--screenshot", "/tmp/w.png", "--debug",
                                       "--setting", "custom/debug/skip_menus=true", "--user-dir", "/tmp/u"});
    ASSERT_EQ(r.action, Action::Run);
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 300);
    EXPECT_EQ(r.options.screenshot, "/tmp/w.png");
    EXPECT_TRUE(r.options.debug);
    EXPECT_EQ(r.options.settings, (std::vector<std::string>{"custom/debug/skip_menus=true"}));
    EXPECT_EQ(r.options.user_dir, "/tmp/u");
    EXPECT_EQ(CommandLine::parse({"--play", "steps.txt"}).options.play, "steps.txt");
    // An unset optional is a third state beside true and false: neither window flag was given. A
    // plain bool could not tell that from --windowed.
    EXPECT_FALSE(r.options.fullscreen.has_value());  // the player's setting decides
}

TEST(CommandLine, TheLastWindowModeWins) {
    EXPECT_EQ(CommandLine::parse({"--fullscreen"}).options.fullscreen, std::optional<bool>(true));
    EXPECT_EQ(CommandLine::parse({"--fullscreen", "--windowed"}).options.fullscreen, std::optional<bool>(false));
}

TEST(CommandLine, BadRunsAreRefusedWithAMessage) {
    const std::vector<std::vector<std::string>> refused = {
        {"--frames"},                       // no number
        {"--frames", ""},                   // empty
        {"--frames", "0"},                  // below one
        {"--frames", "-5"},
        {"--frames", "12x"},                // trailing text
        {"--frames", "1e3"},
        {"--frames", "999999999999"},       // beyond the cap
        {"--screenshot", "shot.png"},       // which frame?
        {"--screenshot"},
        {"--setting"},
        {"--user-dir"},
        {"--play"},                         // which script?
        {"--fly"},                          // unknown
        {"headless"},
    };
    // args[0] is read without a check for the failure text, so each row needs at least one
    // argument.
    for (const auto& args : refused) {
        const auto r = CommandLine::parse(args);
        EXPECT_EQ(r.action, Action::Refuse) << args[0] << (args.size() > 1 ? " " + args[1] : "");
        EXPECT_FALSE(r.message.empty());
    }
}

// --fly is refused on its own in the table above, so ShowHelp here shows that parsing ended at
// --help and never reached it.
TEST(CommandLine, HelpAndVersionStopBeforeLaterOptions) {
    EXPECT_EQ(CommandLine::parse({"--help", "--fly"}).action, Action::ShowHelp);
    EXPECT_EQ(CommandLine::parse({"-h"}).action, Action::ShowHelp);
    EXPECT_EQ(CommandLine::parse({"--version"}).action, Action::ShowVersion);
    EXPECT_EQ(CommandLine::parse({}).action, Action::Run);
    EXPECT_EQ(CommandLine::parse({}).options.frames, -1);  // until the player quits
}

}  // namespace
}  // namespace qm::test
