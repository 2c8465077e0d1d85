/*
 * Types lines, presses quick buttons and asks for completions on a debug console, then checks its
 * replies, its side effects and the history it stores. The console reaches the game through an
 * interface that a fake fills in: flags decide which systems exist, and the fake's call log and
 * fields show what a command changed. The fixture hands the fake to the console but keeps a raw
 * pointer, so a test can flip flags and read the log while the console runs. A test must build the
 * console through the fixture's start helper before it types anything or touches the fake.
 */
#include "Utils/DebugConsole.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../ServicesFixture.h"
#include "Utils/DebugConsoleCommandHandler.h"
#include "Utils/DebugConsoleSystems.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/gui/Button.h"
#include "engine/gui/LineEdit.h"
#include "engine/gui/OptionButton.h"
#include "engine/gui/PanelContainer.h"
#include "engine/core/OsServices.h"
#include "engine/input/InputMap.h"

namespace qm::test {
namespace {

// A game the console can reach, with every system there unless a test takes one away.
class FakeSystems : public DebugConsoleSystems {
public:
    // Clearing a flag makes the matching query answer no, which is how a test takes a system away.
    // The minigame starts out absent, so the reply table sees its refusal without setup.
    bool player = true, inventory = true, stats = true, story = true, clock_speed = true, day_steps = true;
    bool minigame = false, home_ready = true, save_ok = true;
    // Calls in the order they came. Tests read the front, the back and the size, so an extra entry
    // from a command that should have been refused shows up.
    std::vector<std::string> calls;
    Vector2 position{12.5, -3.0};
    // Half past seven: the fraction 0.5 of an hour is what the current-time reply shows as 30
    // minutes.
    double hour = 7.5;
    int days_run = 0;
    bool paused = false;

    bool has_player() const override { return player; }
    bool has_inventory() const override { return inventory; }
    // Stats need the player as well, so clearing the player flag alone is enough to make the stats
    // command refuse.
    bool has_player_stats() const override { return player && stats; }
    void item_get(const std::string& id, int count) override { calls.push_back("item_get " + id + " " + std::to_string(count)); }
    Vector2 player_position() const override { return position; }
    void set_player_position(const Vector2& p) override { position = p; }
    double stamina() const override { return 42.5; }
    double max_stamina() const override { return 100.0; }
    double coins() const override { return 1234.0; }
    void till_all_sand() override { calls.push_back("till"); }
    void hoe_all_tilled() override { calls.push_back("hoe"); }
    void harvest_all_ripe() override { calls.push_back("harvest"); }
    bool has_story() const override { return story; }
    std::array<double, 5> experiences() const override { return {10, 20, 30, 40, 50.5}; }
    double day_position() const override { return hour; }
    void set_day_position(double h) override { hour = h; }
    bool has_clock_speed() const override { return clock_speed; }
    void set_time_scale(double s) override { calls.push_back("scale " + std::to_string(s)); }
    bool has_day_steps() const override { return day_steps; }
    // Counted apart from the call log, because the day-skipping test compares the count after each
    // stretch of time.
    void run_day_end_and_wake_up() override { ++days_run; }
    void redraw_starfall() override { calls.push_back("starfall"); }
    bool has_minigame() const override { return minigame; }
    void launch_minigame() override { calls.push_back("minigame"); }
    bool is_home_island_ready() const override { return home_ready; }
    bool save_game() override {
        calls.push_back("save");
        return save_ok;
    }
    // Keeps the latest state and also the whole sequence, since the last value alone could not
    // show that a day resumed the game and paused it again. The scene tree's own pause is not
    // touched here.
    void set_game_paused(bool p) override {
        paused = p;
        pauses.push_back(p);
    }
    std::vector<bool> pauses;
};

class DebugConsoleTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Comes before the console exists. The test of the disabled console switches it off again
        // between this set-up and its own call to start.
        ProjectSettings::set_debug_build(true);
        add_game_actions();
        utils = add(std::make_unique<GameUtils>());
    }
    void TearDown() override {
        // The input map is shared by the whole process, so the actions added in the set-up would
        // otherwise still be there for later tests.
        InputMap::get().restore_defaults();
        ServicesFixture::TearDown();
    }
    // Builds the console on a fresh fake. With listened set to false nothing is connected to
    // generate_world, and the console then answers that there is no world builder.
    DebugConsole* start(bool listened = true) {
        auto fake = std::make_unique<FakeSystems>();
        // Taken before the move below empties the unique_ptr. The pointer holds only as long as
        // the console keeps the fake alive.
        systems = fake.get();
        console = add(std::make_unique<DebugConsole>(std::move(fake)));
        if (listened) console->generate_world.connect([this](int64_t seed, int w, int h) { worlds.push_back({seed, w, h}); });
        return console;
    }
    std::string last() const { return console->output_lines().empty() ? "" : console->output_lines().back(); }
    // Returns just the lines this command added, joined by line breaks, or an empty string if it
    // printed nothing. It works by index from the old size, so it holds only while the output is
    // below its limit: once old lines are dropped from the front, the size stops growing and new
    // lines would be missed.
    std::string type(const std::string& line) {
        const size_t before = console->output_lines().size();
        console->enter_text(line);
        std::string out;
        for (size_t i = before; i < console->output_lines().size(); ++i) out += (out.empty() ? "" : "\n") + console->output_lines()[i];
        return out;
    }
    // The highlight for values inside a reply. Unlike red, it leaves out the leading " > ",
    // because a reply can hold several values.
    static std::string v(const std::string& text) { return "[color=#ffd591]" + text + "[/color]"; }
    static std::string red(const std::string& text) { return " > [color=#ff7875]" + text + "[/color]"; }

    GameUtils* utils = nullptr;
    DebugConsole* console = nullptr;
    FakeSystems* systems = nullptr;
    // Seed, width and height of each world asked for. The sizes are widened to 64 bits so that
    // they share an array with the seed.
    std::vector<std::array<int64_t, 3>> worlds;
};

// Runs a table of lines through one console, so state carries over from row to row: the position
// is read before a later row changes it, for instance. Most limits are tried from both sides, as
// with an item count of 9999, which is accepted, and 0 and 10000, which are refused.
TEST_F(DebugConsoleTest, EveryReplyErrorAndBound) {
    start();
    struct Case {
        const char* line;
        std::string reply;
    };
    // Refusals name the first bad argument, or the expected number when the count is wrong.
    // Brackets in typed text come back as [lb] and [rb], so "[b]x" is shown as text and opens no
    // tag. The seed goes up to 9223372036854775807, the largest signed 64-bit value, and one more
    // is refused; a world without sizes is 20x20.
    const std::vector<Case> cases = {
        {"add_item Hy8Ni", " > Added " + v("1") + " item(s): " + v("Hy8Ni")},
        {"add_item Hy8Ni 9999", " > Added " + v("9999") + " item(s): " + v("Hy8Ni")},
        {"add_item zzzzz 2", " > Added " + v("2") + " item(s): " + v("zzzzz")},
        {"add_item [b]x", " > Added " + v("1") + " item(s): " + v("[lb]b[rb]x")},
        {"add_item", red("add_item invalid arguments, expected at least 1")},
        {"add_item Hy8Ni 0", red("add_item invalid argument: 0")},
        {"add_item Hy8Ni 10000", red("add_item invalid argument: 10000")},
        {"add_item Hy8Ni 2.5", red("add_item invalid argument: 2.5")},
        {"add_item Hy8Ni lots", red("add_item invalid argument: lots")},
        {"get_player_position", " > Player position is: " + v("(12.5, -3)")},
        {"set_player_position 100 -20.5", " > Set player position to: " + v("(100, -20.5)")},
        {"set_player_position 1", red("set_player_position invalid arguments, expected 2")},
        {"set_player_position 1 100001", red("set_player_position invalid argument: 100001")},
        {"set_player_position nan 1", red("set_player_position invalid argument: nan")},
        {"set_player_position inf 1", red("set_player_position invalid argument: inf")},
        {"get_current_time", " > Current time is " + v("07 : 30")},
        {"set_current_time 7.5", " > Set current time to " + v("07 : 00")},
        {"set_current_time 24", red("set_current_time invalid argument: 24")},
        {"set_current_time -1", red("set_current_time invalid argument: -1")},
        {"set_current_time", red("set_current_time invalid arguments, expected 1")},
        {"set_time_scale 0.5", " > Set current time scale to " + v("0.50")},
        {"set_time_scale 24", " > Set current time scale to " + v("24.00")},
        {"set_time_scale 0", red("set_time_scale invalid argument: 0")},
        {"set_time_scale -2", red("set_time_scale invalid argument: -2")},
        {"set_time_scale 25", red("set_time_scale invalid argument: 25")},
        {"set_time_scale 1 2", red("set_time_scale invalid arguments, expected 1")},
        {"skip_days 0", red("skip_days invalid argument: 0")},
        {"skip_days 337", red("skip_days invalid argument: 337")},
        {"skip_days 1.5", red("skip_days invalid argument: 1.5")},
        {"skip_days", red("skip_days invalid arguments, expected 1")},
        {"generate_world 5 30 40", " > Generated new " + v("30x40") + " world with seed " + v("5")},
        {"generate_world 9223372036854775807", " > Generated new " + v("20x20") + " world with seed " + v("9223372036854775807")},
        {"generate_world 9223372036854775808", red("generate_world invalid argument: 9223372036854775808")},
        {"generate_world -1", red("generate_world invalid argument: -1")},
        {"generate_world 5 14", red("generate_world invalid argument: 14")},
        {"generate_world 5 20 201", red("generate_world invalid argument: 201")},
        {"generate_world 5 20 20 1", red("generate_world invalid argument: 1")},
        {"launch_minigame_1", red("launch_minigame_1: no minigame")},
        {"save_state", " > Game saved"},
        {"stats", " > Player Stats:\nStamina: [color=#f4ffb8]42.5[/color]/[color=#bae637]100[/color]\nCoins: "
                  "[color=#ffc53d]1234[/color]\nFarming: [color=#577297]10[/color]\nMining: [color=#577297]20[/color]\n"
                  "Foraging: [color=#577297]30[/color]\nCrafting: [color=#577297]40[/color]\nFishing: "
                  "[color=#577297]50.5[/color]"},
        {"sleep", red("Unrecoginzed command: sleep")},
        {"[oops]", red("Unrecoginzed command: [lb]oops[rb]")},
        {"add_item  3", " > Added " + v("3") + " item(s): " + v("")},
    };
    // The line is attached to the check, so a failing row can be told from the others. The checks
    // after the loop read what the accepted rows left in the fake.
    for (const Case& c : cases) EXPECT_EQ(type(c.line), c.reply) << c.line;
    // The first row gave no count, so 1 was passed on.
    EXPECT_EQ(systems->calls.front(), "item_get Hy8Ni 1");
    // From the one accepted move. The later rows with too few numbers, 100001, nan and inf left it
    // alone.
    EXPECT_EQ(systems->position, Vector2(100, -20.5));
    EXPECT_DOUBLE_EQ(systems->hour, 7.5);
    // The accepted rows are the 30x40 one and the one with the largest seed. This must stop the
    // test on failure, because the next check indexes the list.
    ASSERT_EQ(worlds.size(), 2u) << "refused worlds are never asked for";
    EXPECT_EQ(worlds[0], (std::array<int64_t, 3>{5, 30, 40}));
    // Two spaces give an empty word: an id the game has no item for, answered as usual.
    EXPECT_EQ(systems->calls.back(), "item_get  3");
}

// Takes systems away and checks both the message and that nothing reached the fake. Flags are then
// given back one at a time, because a command stops at its first missing system and hides the
// checks behind it.
TEST_F(DebugConsoleTest, MissingSystemsSayWhatIsMissingAndDoNothing) {
    start(false);
    systems->player = false;
    systems->day_steps = false;
    systems->clock_speed = false;
    systems->home_ready = false;
    for (const auto& [line, reply] : std::vector<std::pair<std::string, std::string>>{
             {"add_item Hy8Ni", "add_item: no player"},
             {"get_player_position", "get_player_position: no player"},
             {"set_player_position 1 2", "set_player_position: no player"},
             {"stats", "stats: no player stats"},
             {"set_time_scale 2", "set_time_scale: no clock speed"},
             {"skip_days 2", "skip_days: no day steps"},
             {"generate_world", "generate_world: no world builder"},
             {"save_state", "save_state: no home island"},
         }) {
        EXPECT_EQ(type(line), red(reply)) << line;
    }
    // With the player back, add_item gets as far as the inventory check and stats as far as the
    // story check.
    systems->player = true;
    systems->inventory = false;
    systems->story = false;
    EXPECT_EQ(type("add_item Hy8Ni"), red("add_item: no inventory"));
    EXPECT_EQ(type("stats"), red("stats: no story"));
    // The home island is ready now, so the save is really attempted and fails by its return value,
    // which has a message of its own.
    systems->home_ready = true;
    systems->save_ok = false;
    EXPECT_EQ(type("save_state"), red("save_state: the game was not saved")) << "a failed write is no success";
    // The attempted save is the sole entry, which proves that the refused commands before it
    // called nothing that is logged.
    EXPECT_TRUE(systems->calls == std::vector<std::string>{"save"});
    EXPECT_FALSE(systems->paused) << "nothing resumed or paused the game";
    // This button still gets one call through while the inventory and the story are missing.
    console->quick_button(11)->pressed.emit();
    EXPECT_EQ(systems->calls.size(), 2u);
}

// Completion looks at the text before the caret, not at the whole field. With "s" before the
// caret, repeated calls step through set_player_position, stats and set_current_time.
TEST_F(DebugConsoleTest, CompletionWalksTheTableFromThePrefixBeforeTheCaret) {
    start();
    LineEdit* field = console->input();
    field->set_text("s");
    console->complete();
    EXPECT_EQ(field->get_text(), "set_player_position");
    // The caret is not moved within the call itself, so time has to pass before it can be checked.
    run(2.0 / 60.0);
    EXPECT_EQ(field->get_caret_column(), field->get_length()) << "the caret moves to the end a frame later";
    // Puts the caret back behind the "s". Left at the end, the prefix would be the whole completed
    // name and the cycle would not go on.
    field->set_caret_column(1);
    console->complete();
    EXPECT_EQ(field->get_text(), "stats");
    field->set_caret_column(1);
    console->complete();
    EXPECT_EQ(field->get_text(), "set_current_time");
    field->set_caret_column(field->get_length());
    console->complete();
    EXPECT_EQ(field->get_text(), "set_current_time") << "a whole name keeps itself";
    // Emitted by hand to stand for a keystroke; the step reached in the cycle goes back to 0.
    field->text_changed.emit("x");
    EXPECT_EQ(console->history_offset, 0) << "typing starts the cycle over";
    // No command begins with this, so the field keeps what was typed.
    field->set_text("zz");
    console->complete();
    EXPECT_EQ(field->get_text(), "zz");
}

// Eleven help lines and the exit make twelve typed lines, and ten are kept, newest first: exit,
// then help 11 down to help 3. The button pressed in between takes no place among them.
TEST_F(DebugConsoleTest, HistoryKeepsTheTenNewestAndQuickButtonsStayOut) {
    start();
    for (int i = 1; i <= 11; ++i) type("help " + std::to_string(i));
    console->quick_button(3)->pressed.emit();
    type("exit");
    // Read while the console still exists, so the file has to be written as lines are entered and
    // not at shutdown.
    const Value saved = *Json::parse(*FileAccess::read(dir.file(DebugConsole::kHistoryFile)));
    ASSERT_EQ(saved["history"].size(), 10u);
    EXPECT_EQ(saved["history"][0], "exit");
    EXPECT_EQ(saved["history"][1], "help 11");
    EXPECT_EQ(saved["history"][9], "help 3");
    EXPECT_NE(last().find("Current time is"), std::string::npos) << "\"exit\" prints nothing";
}

// A file that does not parse, or has the wrong shape, counts as no history. Within a proper list
// the entries that are not strings are dropped, so "help", 7, null and "exit" leave two, and
// twelve strings are cut to ten.
TEST_F(DebugConsoleTest, AHistoryFileThatIsNoHistoryGivesAnEmptyOne) {
    for (const auto& [text, expected] : std::vector<std::pair<std::string, size_t>>{
             {"not json", 0}, {"[\"help\"]", 0}, {"{\"history\": 3}", 0},
             {"{\"history\": [\"help\", 7, null, \"exit\"]}", 2},
             {"{\"history\": [\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\"]}", 10}}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the next console starts and reads it.
        std::ofstream(dir.file(DebugConsole::kHistoryFile)) << text;
        // A new tree takes the place of the one with the previous row's console. The fixture's
        // pointers into the old tree are stale from here until the next two statements set them
        // again.
        tree = std::make_unique<SceneTree>();
        utils = add(std::make_unique<GameUtils>());
        start();
        EXPECT_EQ(console->history.size(), expected) << text;
    }
}

// Follows one opening and one closing. The fake merely records pause requests, so the paused tree
// seen here is the console's own doing as it opens.
TEST_F(DebugConsoleTest, OpensAndClosesOverThePausedGameAndTheCancelKeyUnblocksPauseLater) {
    start();
    console->ui_show();
    // The margin carries the run past the end of the slide, so the checks see the panel at rest.
    run(DebugConsole::kSlideSeconds + 0.05);
    EXPECT_TRUE(tree->is_paused());
    EXPECT_TRUE(console->content()->is_visible());
    EXPECT_TRUE(console->quick_button(14)->has_focus());
    console->input()->set_text("half typed");
    // Button 14, which took the focus on opening, also closes the console. The pause key's block
    // is checked at once; the game resumes, the panel hides and the half-typed text goes by the
    // end of the slide.
    console->quick_button(14)->pressed.emit();
    EXPECT_FALSE(utils->pause_disabled);
    run(DebugConsole::kSlideSeconds + 0.05);
    EXPECT_FALSE(tree->is_paused());
    EXPECT_FALSE(console->content()->is_visible());
    EXPECT_EQ(console->input()->get_text(), "");
}

// The first day runs within the command and the rest follow on a timer, so the reply says three
// days while one has run.
TEST_F(DebugConsoleTest, SkipDaysRunsOneDayEveryTenthOfASecondAndStopsWhenTheConsoleCloses) {
    start();
    console->ui_show();
    run(DebugConsole::kSlideSeconds + 0.05);
    EXPECT_EQ(type("skip_days 3"), " > Skipped " + v("3") + " days");
    EXPECT_EQ(systems->days_run, 1) << "the reply comes at once, the first day with it";
    // Just over one interval of a tenth of a second, so exactly one more day fits in.
    run(0.11);
    EXPECT_EQ(systems->days_run, 2);
    // The first day resumed the game; then it was paused, and the second day resumed it again.
    EXPECT_EQ(systems->pauses, (std::vector<bool>{false, true, false})) << "each day resumes, runs, and pauses again";
    type("exit");
    // Long enough for the third day several times over, so a count of 2 means the run was dropped,
    // not delayed.
    run(0.5);
    EXPECT_EQ(systems->days_run, 2) << "closing ends the run; the days already run stay";
    EXPECT_FALSE(systems->paused);
    EXPECT_EQ(console->command_handler()->days_left(), 0);
}

// Outside a debug build the console ignores messages, typed lines and opening, and writes no
// history file. force_enable then turns the same console on without a new start.
TEST_F(DebugConsoleTest, DisabledItDoesNothing) {
    ProjectSettings::set_debug_build(false);
    start();
    console->info("weather changed");
    console->enter_text("help");
    console->ui_show();
    EXPECT_TRUE(console->output_lines().empty());
    EXPECT_FALSE(console->active);
    EXPECT_FALSE(FileAccess::file_exists(dir.file(DebugConsole::kHistoryFile)));
    console->force_enable();
    console->info("weather changed");
    EXPECT_EQ(last(), " > Info: [color=#40a9ff]weather changed[/color]");
}

TEST_F(DebugConsoleTest, WorldButtonsAndTheItemSelector) {
    start();
    console->quick_button(8)->pressed.emit();
    console->quick_button(8)->pressed.emit();
    ASSERT_EQ(worlds.size(), 2u);
    // These seeds are above 2147483647, so they would not fit a signed 32-bit integer on their way
    // through the signal.
    EXPECT_EQ(worlds[0][0], 3779511346);
    EXPECT_EQ(worlds[1][0], 2940418349);
    // Makes five presses in all, enough to carry the cursor round.
    for (int i = 0; i < 3; ++i) console->quick_button(8)->pressed.emit();
    EXPECT_EQ(worlds.back()[0], 1039447118) << "the cursor wraps";
    OptionButton* selector = console->add_item_option_button();
    EXPECT_EQ(selector->get_item_text(0), "ADD ITEM");
    // Entry 0 of the selector is its heading, so entry 1 stands for the first id in this list.
    // Setting the list by hand fixes which item that is.
    console->item_ids = {"Hy8Ni"};
    selector->item_selected.emit(1);
    EXPECT_EQ(systems->calls.back(), "item_get Hy8Ni 1");
    console->quick_button(13)->pressed.emit();
    EXPECT_EQ(systems->calls.back(), "harvest");
}

// A phone with its on-screen keyboard up.
class KeyboardOs : public FakeOs {
public:
    // Changed by the test while the console runs; the console has to ask again to notice.
    int height = 0;
    int get_virtual_keyboard_height() const override { return height; }
};

TEST_F(DebugConsoleTest, OnAPhoneThePanelStaysAboveTheOnScreenKeyboard) {
    KeyboardOs phone;
    // The services keep a pointer to this local object, so the fixture's own must be put back
    // before the test ends.
    OsServices::set(&phone);
    utils->is_mobile = true;
    start();
    console->ui_show();
    run(DebugConsole::kSlideSeconds + 0.05);
    // The resting height is measured with the keyboard down and serves as the base for the rows
    // below.
    const double rest = console->content()->get_position().y;
    // The panel rises by the keyboard's height up to a limit: 200 lifts it by 200, 900 by no more
    // than 300, and 0 brings it back to rest.
    for (const auto& [height, lift] : std::vector<std::pair<int, double>>{{200, 200.0}, {900, 300.0}, {0, 0.0}}) {
        phone.height = height;
        run(1.0 / 60.0);
        EXPECT_DOUBLE_EQ(console->content()->get_position().y, rest - lift) << height;
    }
    OsServices::set(&os);
}

TEST_F(DebugConsoleTest, TheOutputKeepsItsNewestThousandLines) {
    start();
    for (int i = 0; i < 1005; ++i) console->println("line " + std::to_string(i));
    ASSERT_EQ(console->output_lines().size(), DebugConsole::kOutputLinesKept);
    EXPECT_EQ(console->output_lines().front(), " > line 5");
}

}  // namespace
}  // namespace qm::test
