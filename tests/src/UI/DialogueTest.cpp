/*
 * Checks talks from text to screen: the parser and its faults, the registry that loads timelines
 * from folders, and the box that plays them. The box tests add a timeline to a registry, start it
 * by name inside a small tree and move it on with input events and simulated time. What a talk
 * does comes back through the fixture: variables it sets, signals it emits and the names of talks
 * that ended. The shipped files are read as well, for missing texts, for the variables they leave
 * and for whether their text fits in each language.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "../../engine/core/TempDir.h"
#include "ScreenPicture.h"
#include "UI/DialogueBox.h"
#include "UI/DialogueRegistry.h"
#include "UI/DialogueTimeline.h"
#include "UI/UiDialogueButton.h"
#include "Utils/GameActions.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Paths.h"
#include "engine/gui/Gui.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/Theme.h"
#include "engine/input/Input.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputRouter.h"
#include "engine/render/CanvasLayer.h"
#include "engine/text/PoCatalog.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// The game's own events, signals and variables, but with a fixed list of speakers, so the parser
// tests need no speakers file.
DialogueVocabulary fixture_vocabulary() {
    DialogueVocabulary v = DialogueRegistry::game_vocabulary();
    v.speakers = {"zuro", "zude"};
    return v;
}

// One faulty text, the line its fault must be reported at, and a part of the message; the first
// field labels the case in a failure.
struct BadFile {
    const char* what;
    const char* text;
    int line;
    const char* message_part;
};

// Every fault names its file and line; the timeline it is in is refused.
TEST(DialogueTimeline, EachFaultNamesItsFileAndLine) {
    // Lines count from 1 and blank ones count too, so the signal after two empty lines is at 3. A
    // block that is never closed, or a choice with the wrong number of options, is reported where
    // it opens; a wrong line inside a block is reported at that line.
    const BadFile cases[] = {
        {"unknown event", "say zuro HELLO\nshout zuro HELLO\n", 2, "unknown event \"shout\""},
        {"unknown speaker", "say nobody HELLO\n", 1, "unknown speaker \"nobody\""},
        {"unknown signal", "\n\nsignal dance 1\n", 3, "unknown signal \"dance\""},
        {"signal out of range", "signal zuro_emote 8\n", 1, "takes 0 to 7"},
        {"if without end", "say zuro A\nif zuro_met\n  say zuro B\n", 2, "if without its end"},
        {"end without if", "say zuro A\nend\n", 2, "without an open block"},
        {"else without if", "else\n", 1, "without an open block"},
        {"choice of one", "choice\n  option A\nend\n", 1, "2 to 4 options"},
        {"choice of five", "choice\n option A\n option B\n option C\n option D\n option E\nend\n", 1, "2 to 4 options"},
        {"empty choice", "choice\nend\n", 1, "2 to 4 options"},
        {"choice without end", "choice\n option A\n option B\n", 1, "choice without its end"},
        {"line in a choice before options", "choice\n say zuro A\n option B\n option C\nend\n", 2, "only options"},
        {"option without a key", "choice\n option\n option B\nend\n", 2, "option takes a text key"},
        {"unknown variable", "set mood happy\n", 1, "unknown variable \"mood\""},
        {"flag written", "set zuro_met yes\n", 1, "read-only"},
        {"unknown value tested", "if weather\nend\n", 1, "unknown value \"weather\""},
        {"text outside the words", "set gift Yes!\n", 1, "[a-z0-9_]"},
        {"wait too long", "wait 11\n", 1, "at most 10 seconds"},
        {"wait of nothing", "wait 0\n", 1, "more than 0"},
        {"key in lower case", "say zuro hello\n", 1, "[A-Z0-9_]"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        // New for each case, so a fault left from the one before can't pass for this one.
        DialogueParseError error;
        EXPECT_FALSE(DialogueTimeline::parse("fixture", c.text, "dialogue/fixture.dlg", fixture_vocabulary(), error));
        EXPECT_EQ(error.file, "dialogue/fixture.dlg");
        EXPECT_EQ(error.line, c.line);
        // Only a part is compared, so the rest of the wording may change.
        EXPECT_NE(error.message.find(c.message_part), std::string::npos) << error.describe();
    }
}

TEST(DialogueTimeline, NamesAreOnlyLowerCaseDigitsAndUnderscores) {
    for (const char* good : {"welcome_message", "2nd_day_message", "a"}) EXPECT_TRUE(DialogueTimeline::is_valid_name(good));
    // The slash, the dot and the hyphen are refused along with capitals, so a name can't hold a
    // path or a file ending.
    for (const char* bad : {"", "Welcome", "../etc/passwd", "a-b", "a b", "a.dlg"}) {
        EXPECT_FALSE(DialogueTimeline::is_valid_name(bad)) << bad;
    }
    DialogueParseError error;
    // The parser applies the rule itself: the text is valid here, and the name alone gets it
    // refused.
    EXPECT_FALSE(DialogueTimeline::parse("../up", "say zuro A\n", "f", fixture_vocabulary(), error));
}

// Blocks nest as lists inside their event: an option holds its own events, and an if holds one
// list for each branch. Comments are dropped, both on a line of their own and after an event.
TEST(DialogueTimeline, ReadsNestedBranchesAndListsEveryKey) {
    const char* text =
        "# a comment\n"
        "say zuro HELLO   # and one after\n"
        "choice\n"
        "  option YES\n"
        "    set gift yes\n"
        "    if not zuro_met\n"
        "      say - LETTER\n"
        "    else\n"
        "      signal zuro_emote 3\n"
        "    end\n"
        "  option NO\n"
        "end\n"
        "wait 0.5\n";
    DialogueParseError error;
    const auto t = DialogueTimeline::parse("fixture", text, "f", fixture_vocabulary(), error);
    ASSERT_TRUE(t) << error.describe();
    // The line, the choice and the wait. What stands inside the choice is not counted at this
    // level.
    ASSERT_EQ(t->events.size(), 3u);
    const DialogueEvent& choice = t->events[1];
    ASSERT_EQ(choice.kind, DialogueEvent::CHOICE);
    ASSERT_EQ(choice.options.size(), 2u);
    // An option without events is allowed; choosing it just goes on after the choice.
    EXPECT_TRUE(choice.options[1].events.empty());
    // Index 0 of this option is the set, index 1 the if.
    const DialogueEvent& condition = choice.options[0].events[1];
    EXPECT_EQ(condition.kind, DialogueEvent::IF);
    EXPECT_TRUE(condition.negate);
    // A "-" in place of the speaker is read as no speaker, an empty name.
    EXPECT_EQ(condition.then_events[0].speaker, "");
    EXPECT_EQ(condition.else_events[0].argument, 3);
    EXPECT_DOUBLE_EQ(t->events[2].seconds, 0.5);
    // Keys come in reading order, going into each option before the next one: YES, then the LETTER
    // inside it, then NO.
    EXPECT_EQ(t->text_keys(), (std::vector<std::string>{"HELLO", "YES", "LETTER", "NO"}));
}

// Two files of one name (in two folders) are a fault, and neither plays; a file that is no
// timeline file is a fault too.
TEST(DialogueRegistry, DuplicateNamesAndStrayFilesAreFaults) {
    TempDir dir;
    const std::string base = dir.path();
    FileAccess::make_dir(base + "/data/dialogue/a");
    FileAccess::make_dir(base + "/data/dialogue/b");
    // The speaker must be known or each "say zuro" would be a fault of its own. The portrait named
    // here is not in the folder, and that is not counted as a fault.
    FileAccess::write(base + "/data/dialogue_speakers.json", R"({"zuro": {"name": "N", "portrait": "p.png"}})");
    FileAccess::write(base + "/data/dialogue/a/hello.dlg", "say zuro A\n");
    FileAccess::write(base + "/data/dialogue/b/hello.dlg", "say zuro B\n");
    FileAccess::write(base + "/data/dialogue/b/notes.txt", "");
    FileAccess::write(base + "/data/dialogue/fine.dlg", "say zuro C\n");
    DialogueRegistry registry;
    // load() returns the number of faults: one for the name used twice, one for notes.txt. The
    // good file beside them still loads.
    EXPECT_EQ(registry.load(base), 2u);
    EXPECT_EQ(registry.find("hello"), nullptr);
    EXPECT_NE(registry.find("fine"), nullptr);
    // The fault is placed at the file read second, and its message names the one read first, so
    // both can be found.
    EXPECT_NE(registry.errors()[0].describe().find("data/dialogue/b/hello.dlg"), std::string::npos);
    EXPECT_NE(registry.errors()[0].message.find("data/dialogue/a/hello.dlg"), std::string::npos);
}

// The shipped talks: every file reads, every key has an English text, every name the game
// starts is there.
TEST(DialogueRegistry, EveryShippedTimelineReadsAndHasItsEnglish) {
    DialogueRegistry registry;
    ASSERT_EQ(registry.load(QUILLMOOR_SOURCE_DIR), 0u) << registry.errors().front().describe();
    const auto catalog = PoCatalog::load(std::string(QUILLMOOR_SOURCE_DIR) + "/data/translations/en.po");
    ASSERT_TRUE(catalog);
    // A key whose translation is empty counts as missing too.
    auto english = [&](const std::string& key) {
        const std::string* text = catalog->find(key);
        return text && !text->empty();
    };
    for (const auto& [name, timeline] : registry.timelines()) {
        for (const std::string& key : timeline.text_keys()) EXPECT_TRUE(english(key)) << name << ": " << key;
    }
    for (const char* id : {"zude", "zuro", "orla"}) {
        ASSERT_NE(registry.speaker(id), nullptr) << id;
        // A speaker's name is a text key like those of the lines, so it needs its English as well.
        EXPECT_TRUE(english(registry.speaker(id)->name)) << id;
    }
    // Kept by hand: a talk the game starts under a new name needs an entry here to be covered.
    const char* started[] = {
        "welcome_message", "2nd_day_message", "crafting", "shipping_done", "shipping_reminder", "shipping_insist",
        "new_stock_backpack", "new_stock_chest", "new_stock_1", "new_stock_2", "new_stock_3", "valentines_message",
        "easter_message", "halloween_message", "chickens_message", "cows_message", "tools_call", "first_rainy_day",
        "first_foggy_day", "first_starfall", "starfall_call", "meet_zuro", "zuro_report", "basement_setup", "zuro_gift",
        "zuro_talk", "zuro_talk_scared", "gifted_recently", "zuro_gift_favorite", "zuro_gift_like", "zuro_gift_dislike",
        "zuro_gift_neutral", "zuro_rain", "zuro_fog", "zuro_sunny", "sleep_disabled_message", "travel_disabled_message",
        "boat_travel_no_tools", "boat_comeback_confirmation", "boat_travel_too_late", "boat_travel_no_supplies",
        "boat_travel_confirmation", "workbench_cannot_use", "machine_builder", "zuro_gone", "rescue_service_1",
        "rescue_service_2", "rescue_service_3"};
    for (const char* name : started) EXPECT_NE(registry.find(name), nullptr) << name;
}

// A tree with the GUI, the game's actions and a layer standing for the world, to play talks in.
class DialogueBoxTest : public ServicesFixture {
protected:
    // The input map is emptied before the game's actions are added, and the box's surroundings are
    // complete before a test starts a talk. The context points to this fixture's own variables, so
    // these must outlive every box.
    void SetUp() override {
        ServicesFixture::SetUp();
        Gui::get().reset();
        Input::get().reset();
        InputMap::get().clear();
        add_game_actions();
        Theme::set_default(Theme::make_flat());
        Gui::install();
        tree->set_current_scene(std::make_unique<Node>("Game"));
        registry.add_speaker("zuro", {"SPEAKER_ZURO", "assets/ui/portraits.png", 1});
        registry.add_speaker("zude", {"SPEAKER_ZUDE", "assets/ui/portraits.png", 0});
        context.variables = &variables;
        // Answers yes for "zuro_met" alone, and reads the member at the moment of the call, so a
        // test can change it before or during a talk.
        context.read_value = [this](const std::string& name) { return name == "zuro_met" && zuro_met; };
        // Each signal is noted as its name and argument, such as "zuro_emote 4", so order and
        // values are compared in one go.
        context.emit_signal = [this](const std::string& name, int arg) { signals.push_back(name + " " + std::to_string(arg)); };
    }
    void TearDown() override {
        // The tree goes first, so a box still in it is destroyed while the GUI, the input and the
        // variables it uses are still there.
        tree.reset();
        Gui::get().reset();
        InputRouter::reset();
        Input::get().reset();
        Theme::set_default(nullptr);
        ServicesFixture::TearDown();
    }
    // Adds the text to the fixture's registry under this name and starts it; a text that does not
    // parse is reported with its fault.
    DialogueBox* play(const std::string& name, const std::string& text) {
        EXPECT_TRUE(registry.add(name, text)) << (registry.errors().empty() ? "" : registry.errors().back().describe());
        return start(name);
    }
    // The box is connected before it enters the tree, so no ending can be missed. The tree then
    // owns it, and the returned pointer holds only as long as the box is there.
    DialogueBox* start(const std::string& name) {
        auto box = DialogueBox::start(name, context, registry);
        box->ended.connect([this](const std::string& n) { ended.push_back(n); });
        DialogueBox* b = box.get();
        tree->get_current_scene()->add_child(std::move(box));
        return b;
    }
    // Queues the event and delivers it at once, so a test sees the effect without running a frame.
    void send(const InputEvent& event) {
        Input::get().parse_input_event(event);
        Input::get().flush_events(tree.get());
    }
    // Sends the release as well, so the next skip is a new press.
    void skip() {
        send(InputEventAction(DialogueBox::kSkipAction, true));
        send(InputEventAction(DialogueBox::kSkipAction, false));
    }
    // The press carries the left button in its mask, as a held button does; the release carries an
    // empty one.
    void click(const Vector2& at) {
        InputEventMouseButton down(MOUSE_BUTTON_LEFT, true, at);
        down.set_button_mask(mouse_button_bit(MOUSE_BUTTON_LEFT));
        send(down);
        send(InputEventMouseButton(MOUSE_BUTTON_LEFT, false, at));
    }

    DialogueRegistry registry;
    DialogueBox::Context context;
    std::map<std::string, std::string> variables;
    std::vector<std::string> signals;
    std::vector<std::string> ended;
    bool zuro_met = false;
};

// A node of the world that counts the presses that reach it.
class WorldListener : public Node {
public:
    WorldListener() : Node("World") {}
    // Reached only by events that nothing before it has taken. Releases are let by, so one click
    // counts once, and the text of each press is kept for the failure message.
    void _unhandled_input(InputEvent& event) override {
        if (event.is_pressed()) {
            ++presses;
            seen += event.as_text() + ";";
        }
    }
    int presses = 0;
    std::string seen;
};

// One press has two meanings: while the line types it shows the rest, and once all is shown it
// goes on. The talk does not go on by itself.
TEST_F(DialogueBoxTest, ALineTypesOutAndThePressFirstCompletesItThenGoesOn) {
    TranslationServer::clear();
    // The accented letter is one character but two bytes in UTF-8, so counting bytes would give 12
    // instead of 11.
    TranslationServer::add_catalog("en", PoCatalog::parse("msgid \"HELLO\"\nmsgstr \"Héllo there\"\n", "en.po"));
    DialogueBox* box = play("hello", "say zuro HELLO\nsay zude HELLO\n");
    run(0.05);
    EXPECT_EQ(box->get_speaker(), "zuro");
    EXPECT_EQ(box->get_name_label()->get_text(), "SPEAKER_ZURO");
    EXPECT_TRUE(box->is_typing());
    // Characters, not bytes: "Héllo there" is 11 characters and types in 11 ticks.
    run(DialogueBox::kCharacterSeconds * 4.0 + 0.001);
    const int shown = box->get_text_label()->get_visible_characters();
    // A range and not an exact number, as the short run before has typed for a while too. Below 11
    // means the line is still unfinished when the press comes.
    EXPECT_GE(shown, 4);
    EXPECT_LT(shown, 11);
    skip();
    EXPECT_FALSE(box->is_typing());
    // -1 stands for no limit: all of the text is shown.
    EXPECT_EQ(box->get_text_label()->get_visible_characters(), -1);
    EXPECT_EQ(box->get_speaker(), "zuro");
    EXPECT_TRUE(box->get_arrow()->is_visible());
    skip();
    run(0.02);
    EXPECT_EQ(box->get_speaker(), "zude");
    run(11 * DialogueBox::kCharacterSeconds + 0.05);
    EXPECT_TRUE(box->is_waiting_for_press());
    // Even with the last line fully typed, the ending waits for a press.
    EXPECT_TRUE(ended.empty());
    skip();
    run(0.05);
    EXPECT_EQ(ended, (std::vector<std::string>{"hello"}));
    // The catalogues are shared by the whole process, so they are cleared for the tests that
    // follow.
    TranslationServer::clear();
}

// Choosing the second option sets gift to "no", so the test for "yes" takes its else branch and
// emits 4. zuro_met is false, so the 2 is passed over, and the 7 comes after the wait.
TEST_F(DialogueBoxTest, ChoicesBranchesSignalsAndWaitsPlayInOrderAndEndOnce) {
    DialogueBox* box = play("talk",
                            "say zuro Q\n"
                            "choice\n"
                            " option A\n"
                            "  set gift yes\n"
                            " option B\n"
                            "  set gift no\n"
                            "end\n"
                            "if gift == yes\n"
                            "  signal zuro_emote 1\n"
                            "else\n"
                            "  signal zuro_emote 4\n"
                            "end\n"
                            "if zuro_met\n"
                            "  signal zude_emote 2\n"
                            "end\n"
                            "wait 1\n"
                            "signal zude_emote 7\n");
    run(0.1);
    skip();
    skip();
    run(0.05);
    const std::vector<UiDialogueButton*> buttons = box->get_choice_buttons();
    ASSERT_EQ(buttons.size(), 2u);
    // The first choice takes the focus by itself, so the keyboard can answer at once.
    EXPECT_TRUE(buttons[0]->has_focus());
    buttons[1]->pressed.emit();
    run(0.05);
    EXPECT_EQ(variables["gift"], "no");
    EXPECT_EQ(signals, (std::vector<std::string>{"zuro_emote 4"}));
    // With the run before, about 0.55 of the 1 second has passed, so the talk must still be
    // waiting.
    run(0.5);
    EXPECT_EQ(signals.size(), 1u);
    EXPECT_TRUE(ended.empty());
    // About 1.15 seconds by now, past the wait.
    run(0.6);
    EXPECT_EQ(signals, (std::vector<std::string>{"zuro_emote 4", "zude_emote 7"}));
    run(0.1);
    EXPECT_EQ(ended, (std::vector<std::string>{"talk"}));
    // Time goes on after the end to show that the ending is not reported again.
    run(0.5);
    EXPECT_EQ(ended.size(), 1u);
}

// The press that goes on, a key or a click, is the box's alone.
TEST_F(DialogueBoxTest, ThePressesGoNoFurtherThanTheBox) {
    // Stands in the same scene as the box and would hear each press that the box lets through.
    auto* world = tree->get_current_scene()->add_child(std::make_unique<WorldListener>());
    play("one", "say zuro LINE_A\nsay zuro LINE_B\nsay zuro LINE_C\n");
    run(0.05);
    skip();  // completes the first line
    skip();  // on to the second
    click({640.0, 300.0});  // completes it
    click({640.0, 300.0});  // on to the third
    // Long enough for the third line to type out, so a single press ends the talk.
    run(0.5);
    skip();  // the end
    run(0.05);
    EXPECT_EQ(ended, (std::vector<std::string>{"one"}));
    EXPECT_EQ(world->presses, 0) << world->seen;
    // With the talk gone, the world hears the next press again.
    click({640.0, 300.0});
    EXPECT_EQ(world->presses, 1);
}

// An unknown name is no failure for the caller: the box ends by itself, without a press, and
// reports the name it was asked for, so whoever waits for the ending can go on.
TEST_F(DialogueBoxTest, AMissingNamePlaysAsAnEmptyTimeline) {
    DialogueBox* box = start("no_such_talk");
    EXPECT_EQ(box->get_timeline_name(), "no_such_talk");
    run(0.05);
    EXPECT_EQ(ended, (std::vector<std::string>{"no_such_talk"}));
}

// The ending is reported for talks that were played through. A box removed midway stays silent,
// and is_showing() turns false once it is gone.
TEST_F(DialogueBoxTest, ABoxFreedEarlyReportsNothing) {
    DialogueBox* box = play("long", "say zuro A\n");
    run(0.05);
    EXPECT_TRUE(DialogueBox::is_showing());
    box->queue_free();
    run(0.05);
    EXPECT_FALSE(DialogueBox::is_showing());
    EXPECT_TRUE(ended.empty());
}

// The talks the game reads afterwards leave their variables on every path.
TEST_F(DialogueBoxTest, EveryOptionOfTheCompanionAndBoatQuestionsLeavesItsVariables) {
    // The real files, in a registry apart from the fixture's, so their own speakers are used.
    DialogueRegistry shipped;
    ASSERT_EQ(shipped.load(QUILLMOOR_SOURCE_DIR), 0u);
    struct Case {
        const char* timeline;
        int option;
        std::map<std::string, std::string> expected;
    };
    // Options count from 0. For the companion, 0 is a gift, 1 a chat and 2 neither; for the boat,
    // 0 is yes and 1 no.
    const Case cases[] = {
        {"zuro_talk", 0, {{"gift", "yes"}, {"chat", "no"}}},
        {"zuro_talk", 1, {{"gift", "no"}, {"chat", "yes"}}},
        {"zuro_talk", 2, {{"gift", "no"}, {"chat", "no"}}},
        {"zuro_talk_scared", 0, {{"gift", "yes"}, {"chat", "no"}}},
        {"zuro_talk_scared", 1, {{"gift", "no"}, {"chat", "yes"}}},
        {"zuro_talk_scared", 2, {{"gift", "no"}, {"chat", "no"}}},
        {"boat_travel_confirmation", 0, {{"confirmation", "yes"}}},
        {"boat_travel_confirmation", 1, {{"confirmation", "no"}}},
        {"boat_comeback_confirmation", 0, {{"confirmation", "yes"}}},
        {"boat_comeback_confirmation", 1, {{"confirmation", "no"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.timeline) + " option " + std::to_string(c.option));
        // Left over from an earlier talk, to show each path writes its own.
        variables = {{"gift", "stale"}, {"chat", "stale"}, {"confirmation", "stale"}};
        ended.clear();
        auto owned = DialogueBox::start(c.timeline, context, shipped);
        owned->ended.connect([this](const std::string& n) { ended.push_back(n); });
        DialogueBox* box = tree->get_current_scene()->add_child(std::move(owned));
        // Presses through the lines before the question. The limit of 10 rounds keeps a talk that
        // never asks from looping for ever, and the check below then fails.
        for (int i = 0; i < 10 && box->get_choice_buttons().empty(); ++i) {
            run(0.1);
            box->advance();
        }
        ASSERT_FALSE(box->get_choice_buttons().empty());
        box->choose(c.option);
        for (int i = 0; i < 10 && ended.empty(); ++i) {
            run(0.2);
            box->advance();
        }
        ASSERT_EQ(ended.size(), 1u);
        // Only the names a case lists are compared, so the boat's cases say nothing about gift and
        // chat.
        for (const auto& [name, value] : c.expected) EXPECT_EQ(variables[name], value) << name;
        // Lets the finished box leave the tree before the next case starts its own.
        run(0.05);
    }
}


// Every line and choice of every shipped talk keeps to its box in every language the game
// ships, wide and square: each page fits the text's lines and each choice fits its button. A
// line and a choice of each language are kept as pictures in the build directory
// (dialogue_line_<language>.png, dialogue_choice_<language>.png) to look at.
TEST_F(DialogueBoxTest, EveryShippedLineAndChoiceFitsItsBoxInEveryLanguage) {
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    DialogueRegistry shipped;
    ASSERT_EQ(shipped.load(QUILLMOOR_SOURCE_DIR), 0u);
    // The override is needed just while the translations load and is put back straight after.
    Paths::set_data_dir_override(QUILLMOOR_SOURCE_DIR);
    const int catalogues = TranslationServer::load_game_translations();
    Paths::set_data_dir_override("");
    ASSERT_GE(catalogues, 6);
    // Opens the branches that depend on having met, so their lines are measured too.
    zuro_met = true;
    int pages = 0;
    int choices = 0;
    for (const std::string& locale : TranslationServer::get_loaded_locales()) {
        TranslationServer::set_locale(locale);
        // Both shapes of the box are measured, as their text areas and choice widths differ.
        for (const bool square : {false, true}) {
            for (const auto& entry : shipped.timelines()) {
                SCOPED_TRACE(locale + (square ? " square " : " wide ") + entry.first);
                ended.clear();
                DialogueBox* box = tree->get_current_scene()->add_child(DialogueBox::start(entry.first, context, shipped));
                box->ended.connect([this](const std::string& n) { ended.push_back(n); });
                box->set_square(square);
                const int pages_before = pages;
                // At most 40 steps for a talk. A step handles a choice, or a page, or just lets
                // time pass during a wait.
                for (int step = 0; step < 40 && ended.empty(); ++step) {
                    run(0.05);
                    const std::vector<UiDialogueButton*> buttons = box->get_choice_buttons();
                    if (!buttons.empty()) {
                        // A button grows with its text, so the text is held to the choices' own width.
                        const double width = square ? DialogueBox::kSquareChoiceWidth : DialogueBox::kChoiceWidth;
                        for (UiDialogueButton* b : buttons) {
                            // The half unit of slack absorbs rounding in the layout.
                            EXPECT_LE(b->get_minimum_size().x, width + 0.5) << tr(b->get_text());
                            ++choices;
                        }
                        if (!square && entry.first == "zuro_talk") picture.draw(*tree, "dialogue_choice_" + locale + ".png");
                        // Takes the last option: of three, index 2.
                        box->choose(static_cast<int>(buttons.size()) - 1);
                        // A choice has no page to measure, so the step ends here.
                        continue;
                    }
                    if (box->is_typing()) box->advance();  // the whole page at once
                    // Between pages, as in a wait, there is no full text to measure yet.
                    if (!box->is_waiting_for_press()) continue;
                    const LabelControl* text = box->get_text_label();
                    // Compares the space the laid-out text takes with the label's own size, the
                    // height here and the width below.
                    EXPECT_LE(text->get_layout().get_size().y, text->get_size().y + 0.5) << text->get_shown_text();
                    EXPECT_LE(text->get_layout().get_size().x, text->get_size().x + 0.5) << text->get_shown_text();
                    EXPECT_LE(box->get_name_label()->get_layout().get_size().x, box->get_name_label()->get_size().x + 0.5);
                    // The two counters are equal only until this talk's first page is counted, so
                    // one picture is drawn for each language.
                    if (!square && entry.first == "tools_call" && pages_before == pages) {
                        run(DialogueBox::kFadeSeconds);  // the box faded in, as a player reads it
                        picture.draw(*tree, "dialogue_line_" + locale + ".png");
                    }
                    ++pages;
                    box->advance();
                }
                // A talk still open after its 40 steps is removed here, so it does not stay in the
                // tree beside the next one.
                if (ended.empty()) box->queue_free();
                run(0.05);
            }
        }
    }
    // The talks were really played through, not skipped.
    EXPECT_GT(pages, 100);
    EXPECT_GT(choices, 20);
    TranslationServer::clear();
}

}  // namespace
}  // namespace qm::test
