/*
 * Checks the shared helpers of the game: the pause block after a menu closes, item drops, level
 * lookups, platform and device flags, text formatting, scrolling, saved records and screenshots.
 * Most tests use a tree with one helper node in it, and add a level, a clock or an item container
 * only when they need one, so the answers without them are covered too. The helpers find those
 * nodes through their groups or the tree when called. Timed effects need the tree to run, so such
 * a test acts, runs for a while and then looks.
 */
#include "Utils/GameUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>

#include "../ServicesFixture.h"
#include "Level/DayCycle.h"
#include "Level/LevelInfo.h"
#include "Objects/PickableObject.h"
#include "engine/app/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputMap.h"
#include "engine/gui/Button.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/render/FillRect.h"
#include "engine/render/Texture.h"
#include "engine/text/TranslationServer.h"
#include "engine/tilemap/TileMap.h"

namespace qm::test {
namespace {

// A level root as the helpers see it.
class FakeLevel : public Node2D, public LevelInfo {
public:
    // Joining the group is what makes this node the level for the lookups; the node name alone is
    // not enough to rely on.
    FakeLevel() : Node2D("LevelGenerator") { add_to_group("LevelGenerator"); }
    bool is_loading() const override { return loading; }
    bool is_temporary() const override { return temporary; }
    Biome get_biome() const override { return biome; }
    bool loading = false;
    bool temporary = false;
    // Differs from the grass answered without a level, so a lookup that missed this level would be
    // noticed.
    Biome biome = Biome::SAND;
};

class GameUtilsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        PickableObject::register_scene();
        utils = add(std::make_unique<GameUtils>());
    }
    void TearDown() override {
        // Input state is shared by the process, so pressed keys and devices must not reach the
        // next test.
        Input::get().reset();
        ServicesFixture::TearDown();
    }

    // A level whose item container is `container`, under the tree's main scene.
    FakeLevel* make_level() {
        auto* level = tree->set_current_scene(std::make_unique<FakeLevel>());
        return static_cast<FakeLevel*>(level);
    }
    Node* make_container(Node* under) {
        auto* container = under->add_child(std::make_unique<Node2D>("Items"));
        // Drops look for this group. Without a node in it a pickup has nowhere to go and is
        // discarded.
        container->add_to_group("LevelItemsContainer");
        return container;
    }

    GameUtils* utils = nullptr;
};

TEST_F(GameUtilsTest, ClosingAMenuBlocksThePauseKeyForAFifthOfASecond) {
    // Set by hand, so the block seen later can only come from closing the menu.
    utils->pause_disabled = false;
    utils->set_menu_active("Inventory");
    EXPECT_EQ(utils->get_menu_active(), "Inventory");
    EXPECT_FALSE(utils->pause_disabled) << "opening a menu only names it";

    utils->set_menu_active("");
    EXPECT_TRUE(utils->pause_disabled);
    // The block lasts 0.2 seconds: it still holds at 0.15, and the further 0.1 below brings the
    // total to 0.25, past its end.
    run(0.15);
    EXPECT_TRUE(utils->pause_disabled);
    // A menu opened within the block keeps its name; the block still ends on time.
    utils->set_menu_active("Tool");
    run(0.1);
    EXPECT_FALSE(utils->pause_disabled);
    EXPECT_EQ(utils->get_menu_active(), "Tool");
}

TEST_F(GameUtilsTest, TheMenuGateCountsDownWhileTheGameIsPaused) {
    // Paused before the menu closes, so the whole countdown happens in a paused game. A timer that
    // stopped with the game would leave the pause key blocked.
    tree->set_paused(true);
    utils->set_menu_active("");
    run(0.25);
    EXPECT_FALSE(utils->pause_disabled);
}

TEST_F(GameUtilsTest, DropsLandInTheLevelsItemContainer) {
    FakeLevel* level = make_level();
    // Moves the level off the origin, so world and local positions differ: a drop at world x 40
    // has to stand at local x -60.
    level->set_position({100, 0});
    Node* items = make_container(level);

    utils->drop_item("ZTqvq", {40, -24}, 3);
    // Leaves out the count and the delay, which gives one item that cannot be collected for 10
    // seconds.
    utils->drop_item_delayed("KVaKB", {8, 8});
    ASSERT_EQ(items->get_child_count(), 2u);
    auto* first = dynamic_cast<PickableObject*>(items->get_child(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->item_id, "ZTqvq");
    EXPECT_EQ(first->count, 3);
    EXPECT_TRUE(first->dropped_vertical);
    EXPECT_EQ(first->get_global_position(), Vector2(40, -24)) << "the position is a world position";
    EXPECT_EQ(first->pickup_disabled_time, PickableObject::kDefaultDelay) << "collectable after the default delay";
    auto* second = dynamic_cast<PickableObject*>(items->get_child(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->count, 1);
    EXPECT_EQ(second->pickup_disabled_time, 10.0);
}

// A pickup that notes where it stands when its ready step runs.
class ReadyPositionPickup : public PickableObject {
public:
    explicit ReadyPositionPickup(std::vector<Vector2>& seen) : seen_(seen) {}
    // Takes the place of the normal ready step and records the world position at that moment,
    // before any later correction could hide a late placement.
    void _ready() override { seen_.push_back(get_global_position()); }

private:
    // A reference, so the list must outlive the pickups that write to it.
    std::vector<Vector2>& seen_;
};

TEST_F(GameUtilsTest, APickupIsInPlaceWhenItsReadyStepRuns) {
    std::vector<Vector2> seen;
    // Uses the scene name the set-up already registered, so the drop helpers now create this
    // recording pickup without knowing it.
    SceneRegistry::add(PickableObject::kSceneName, [&seen] { return std::make_unique<ReadyPositionPickup>(seen); });
    FakeLevel* level = make_level();
    level->set_position({100, -30});
    auto* items = static_cast<Node2D*>(make_container(level));
    // Level and container together shift by (88, -25), so the drop at (40, -24) needs the local
    // position (-48, 1) before it becomes ready.
    items->set_position({-12, 5});

    utils->drop_item("ZTqvq", {40, -24});
    utils->drop_item_delayed("KVaKB", {-3, 77}, 2, 4.0);
    EXPECT_EQ(seen, (std::vector<Vector2>{{40, -24}, {-3, 77}}));
}

TEST_F(GameUtilsTest, NoDropForAnEmptyIdOrWithoutAContainer) {
    FakeLevel* level = make_level();
    utils->drop_item("ZTqvq", {0, 0});
    EXPECT_EQ(level->get_child_count(), 0u) << "no container: the pickup is discarded";
    // Adding the container leaves the empty id as the sole reason for the second drop to be
    // refused.
    Node* items = make_container(level);
    utils->drop_item("", {0, 0});
    EXPECT_EQ(items->get_child_count(), 0u);
}

// Begins without a level to pin the fallback answers: temporary, not loading, grass. The same
// helper node then finds the level added later, so it holds no early result.
TEST_F(GameUtilsTest, LevelLookups) {
    EXPECT_TRUE(utils->is_on_temporary_level()) << "the title screens count as no home level";
    EXPECT_FALSE(utils->is_level_loading());
    EXPECT_EQ(utils->get_current_biome(), Biome::GRASS);
    EXPECT_EQ(utils->get_group_node("LevelGenerator"), nullptr);

    FakeLevel* level = make_level();
    EXPECT_EQ(utils->get_group_node("LevelGenerator"), level);
    EXPECT_FALSE(utils->is_on_temporary_level());
    EXPECT_EQ(utils->get_current_biome(), Biome::SAND);
    level->loading = true;
    level->temporary = true;
    EXPECT_TRUE(utils->is_level_loading());
    EXPECT_TRUE(utils->is_on_temporary_level());
}

TEST_F(GameUtilsTest, TheYearIsDaysOver336) {
    EXPECT_EQ(utils->get_current_year(), 0) << "no clock yet";
    auto* clock = add(std::make_unique<DayCycle>());
    // Whole years are counted, so the days on both sides of each change matter: 335 is still year
    // 0, 336 is year 1, 671 is still year 1 and 672 is year 2.
    for (auto [days, year] : {std::pair{0, 0}, {335, 0}, {336, 1}, {671, 1}, {672, 2}}) {
        clock->days_passed = days;
        EXPECT_EQ(utils->get_current_year(), year) << days;
    }
}

TEST_F(GameUtilsTest, PlatformFlagsAndMouseRadius) {
    EXPECT_TRUE(utils->is_desktop);
    EXPECT_FALSE(utils->is_mobile);
    EXPECT_TRUE(utils->can_exit_game);
    EXPECT_EQ(utils->max_mouse_radius, 70.0);

    // The flags are set when a helper node starts, so each platform needs a new node; the first
    // one keeps its desktop values.
    os.platform = "iOS";
    auto* phone = add(std::make_unique<GameUtils>());
    EXPECT_TRUE(phone->is_mobile);
    EXPECT_FALSE(phone->is_desktop);
    EXPECT_FALSE(phone->can_exit_game);
    EXPECT_EQ(phone->max_mouse_radius, 50.0);

    // A mouse standing in for a finger comes last and wins.
    Input::get().set_emulate_touch_from_mouse(true);
    // The platform is still the phone, which alone would give a radius of 50.
    auto* emulated = add(std::make_unique<GameUtils>());
    EXPECT_TRUE(emulated->emulate_touch_from_mouse);
    EXPECT_EQ(emulated->max_mouse_radius, 40.0);

    os.platform = "Web";
    auto* browser = add(std::make_unique<GameUtils>());
    EXPECT_FALSE(browser->can_exit_game);
    EXPECT_FALSE(browser->is_desktop);
}

TEST_F(GameUtilsTest, TheLastDeviceSwitchesBetweenKeyboardAndGamepad) {
    Input& input = Input::get();
    int changes = 0;
    utils->is_controller_changed.connect([&] { ++changes; });
    // The pad is connected before its button event is sent, and it stays connected to the end of
    // the test.
    input.add_joypad(0, "Pad", DeviceKind::Xbox, nullptr);
    input.parse_input_event(InputEventJoypadButton(JOY_BUTTON_BOTTOM, true, 0));
    // Passing the tree delivers the event to its nodes, which is how the helper learns which
    // device was used last.
    input.flush_events(tree.get());
    EXPECT_TRUE(utils->is_controller);
    EXPECT_FALSE(input.is_mouse_visible()) << "the pointer hides for a gamepad";
    input.parse_input_event(InputEventKey(SDLK_w, true));
    input.flush_events(tree.get());
    EXPECT_FALSE(utils->is_controller);
    EXPECT_TRUE(input.is_mouse_visible());
    // One signal for the switch to the pad and one for the switch back.
    EXPECT_EQ(changes, 2);

    // A game started with a pad connected begins in gamepad mode.
    auto* with_pad = add(std::make_unique<GameUtils>());
    // The last input came from the keyboard, yet a new node finds the pad still connected and
    // begins with it.
    EXPECT_TRUE(with_pad->is_controller);
}

TEST(GameUtilsFormat, FormatTotal) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {7, "7"},           {999, "999"},          {1000, "1,000"},
        {123456, "123,456"}, {1234567, "1,234,567"}, {999.99, "999"}, {1234.5, "1,234"},
        {100000000, "100,000,000"},
    };
    // Fractions are cut off before grouping, not rounded: 999.99 gives 999 and not 1,000.
    for (const auto& [total, text] : cases) EXPECT_EQ(GameUtils::format_total(total), text) << total;
}

// English names take a capital on each word; the other languages keep their translator's casing
// (German nouns, Russian lower-case words) and only begin with a capital.
TEST(GameUtilsFormat, DisplayNamesFollowTheLanguagesCasing) {
    // There is no fixture here, so the test loads the shared translations itself and must clear
    // them at the end.
    TranslationServer::load_game_translations();
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Snowman Snow Globe"}, {"ru", "Снежный шар со снеговиком"}, {"de", "Schneekugel Schneemann"}};
    for (const auto& [locale, name] : cases) {
        TranslationServer::set_locale(locale);
        EXPECT_EQ(GameUtils::display_name("ITEM_SNOW_GLOBE_SNOWMAN"), name) << locale;
    }
    TranslationServer::clear();
}

TEST(GameUtilsFormat, FormatQuality) {
    EXPECT_EQ(GameUtils::format_quality(3), " \u2605\u2605\u2605");
    EXPECT_EQ(GameUtils::format_quality(1.0), " \u2605");
    // A number held as text counts like the number itself.
    EXPECT_EQ(GameUtils::format_quality("2"), GameUtils::format_quality(2));
    EXPECT_EQ(GameUtils::format_quality(5), " \u2605\u2605\u2605\u2605\u2605");
    // Stars are given for whole numbers from 1 to 5. Anything else, such as 0, 6, 2.5 or a word,
    // gives an empty text without even the leading space.
    for (const Value& none : {Value(0), Value(6), Value(2.5), Value("x"), Value(), Value(-1)}) {
        EXPECT_EQ(GameUtils::format_quality(none), "") << none.dump();
    }
}

TEST(GameUtilsGeometry, CirclePointsLieOnDiagonalsReachingPastTheRadius) {
    Random random(99);
    const Vector2 centre(100, 50);
    double farthest = 0.0;
    for (int i = 0; i < 2000; ++i) {
        const Vector2 p = GameUtils::randv_in_circle(centre, 8.0, random);
        const double d = (p - centre).length();
        // The corner of a square with half side 8 is about 11.3 from its centre, which is the
        // farthest a point on the diagonal can be.
        EXPECT_LE(d, 8.0 * std::sqrt(2.0) + 1e-9);
        farthest = std::max(farthest, d);
    }
    // A point on a diagonal of the square of side 2r: the draws reach beyond the radius.
    EXPECT_GT(farthest, 10.0);
}

TEST(GameUtilsGeometry, SquarePointsStayInTheSquare) {
    Random random(7);
    for (int i = 0; i < 500; ++i) {
        const Vector2 p = GameUtils::randv_in_square({0, 0}, 5.0, random);
        // Each axis is bounded by itself, so a corner is allowed although it lies farther than 5
        // from the centre.
        EXPECT_LE(std::abs(p.x), 5.0);
        EXPECT_LE(std::abs(p.y), 5.0);
    }
}

TEST(GameUtilsGeometry, FollowScrollKeepsTheRowInView) {
    // Rows 20 high in a view 100 high.
    EXPECT_EQ(GameUtils::follow_scroll(40, 20, 100, 60), 40.0) << "above the view: scroll up to it";
    // The arguments are the row's top, the row's height, the view's height and the current scroll.
    // A row starting right at the scroll position needs no move, which is an empty result and not
    // a scroll to 60.
    EXPECT_EQ(GameUtils::follow_scroll(60, 20, 100, 60), std::nullopt) << "at the top of the view";
    EXPECT_EQ(GameUtils::follow_scroll(149, 20, 100, 60), std::nullopt) << "more than half of it shows";
    // The view spans 60 to 160. A row at 150 has its middle on the lower edge, so the scroll
    // becomes 150 + 20 - 100 = 70; at 149 the middle is still inside.
    EXPECT_EQ(GameUtils::follow_scroll(150, 20, 100, 60), 70.0) << "half of it or less shows: its bottom to the view's";
}

TEST(GameUtilsGeometry, FollowScrollMovesAScrolledList) {
    // Ten rows 30 high in a window 100 high.
    ScrollContainer window;
    window.set_size({120, 100});
    auto* list = window.add_child(std::make_unique<VBoxContainer>());
    // Without gaps, row n starts at 30 times n, which the expected scroll values rely on.
    list->set_separation(0);
    std::vector<Button*> rows;
    for (int i = 0; i < 10; ++i) {
        rows.push_back(list->add_child(std::make_unique<Button>("Row" + std::to_string(i))));
        rows.back()->set_custom_minimum_size({100, 30});
    }
    // Confirms the layout has been applied before scrolling is tested; otherwise the rows could
    // all stand at 0.
    ASSERT_EQ(rows[5]->get_position().y, 150.0);
    GameUtils::follow_scroll(window, *rows[1]);
    EXPECT_EQ(window.get_v_scroll(), 0.0) << "a row in view leaves the scroll alone";
    GameUtils::follow_scroll(window, *rows[5]);
    // Row 5 spans 150 to 180, so its bottom meets the window's at 180 - 100 = 80.
    EXPECT_EQ(window.get_v_scroll(), 80.0) << "the row's bottom meets the window's";
    GameUtils::follow_scroll(window, *rows[2]);
    // Row 2 starts at 60, above the current scroll of 80.
    EXPECT_EQ(window.get_v_scroll(), 60.0) << "a row above the view comes to its top";
}

TEST(GameUtilsRecords, TileMapRoundTrip) {
    TileMap source;
    // Negative coordinates on both axes make sure the sign survives the text form.
    source.set_cell(-3, 2, 1);
    source.set_cell(4, -1, 0);
    const Value data = GameUtils::tile_map_serialize(source);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_TRUE(data[0][0].is_string()) << "cells are saved as their text";

    // What JSON gives back: the texts and reals, and a pair that is damaged.
    Value read = Value::parse(data.dump());
    // Damaged because a tile number must be whole; the pair after it has a whole number but lacks
    // the parentheses around its cell.
    read.push_back(Value::array({"(1, 1)", 1.5}));
    read.push_back(Value::array({"1, 1", 1}));
    TileMap target;
    GameUtils::tile_map_deserialize(target, read);
    EXPECT_EQ(target.get_cell(-3, 2), 1);
    EXPECT_EQ(target.get_cell(4, -1), 0);
    EXPECT_EQ(target.get_used_cells().size(), 2u) << "damaged pairs are skipped";
}

TEST(GameUtilsRecords, ConvertFloatArrayAndMergeDict) {
    const Value whole = GameUtils::convert_float_array(Value::array({1.0, 2.9, -3.5, "a"}));
    // Numbers are cut towards zero, so 2.9 becomes 2 and -3.5 becomes -3, while the text passes
    // through unchanged.
    EXPECT_EQ(whole, Value::array({1, 2, -3, "a"}));
    EXPECT_TRUE(whole[0].is_number_integer());

    Value dest = {{"a", 1}, {"b", 2}};
    // Changes the first record in place. The second wins where both have a key, so b becomes 3.
    GameUtils::merge_dict(dest, {{"b", 3}, {"c", 4}});
    EXPECT_EQ(dest, (Value{{"a", 1}, {"b", 3}, {"c", 4}}));
}

TEST_F(GameUtilsTest, ScreenshotsAreRefusedWithoutAPlayableLevel) {
    EXPECT_FALSE(utils->make_screenshot()) << "no level";
    FakeLevel* level = make_level();
    // A level exists now, so loading is what refuses the picture.
    level->loading = true;
    EXPECT_FALSE(utils->make_screenshot()) << "the level is loading";
}

TEST_F(GameUtilsTest, AScreenshotHidesTheInterfaceOnlyWhileThePictureIsTaken) {
    FakeLevel* level = make_level();
    auto* hud = level->add_child(std::make_unique<Node2D>("Hud"));
    hud->add_to_group("UI");
    auto* closed = level->add_child(std::make_unique<Node2D>("ClosedPanel"));
    closed->add_to_group("UI");
    // Hidden before the picture, so restoring the interface must bring back just what the
    // screenshot itself hid.
    closed->hide();
    auto* emotes = level->add_child(std::make_unique<Node2D>("Emotes"));
    emotes->add_to_group("EmotesMenu");
    auto* watermark = utils->get_node_as<CanvasItem>("ScreenshotLayer/Watermark");
    ASSERT_NE(watermark, nullptr);
    EXPECT_FALSE(watermark->is_visible());

    // Starts before the screenshot, so the message about the failed save is caught.
    LogCapture log;
    // The argument asks for the interface to be hidden. This happens within the call, so it can be
    // checked before time runs.
    ASSERT_TRUE(utils->make_screenshot(true));
    EXPECT_FALSE(hud->is_visible());
    EXPECT_FALSE(emotes->is_visible());
    EXPECT_TRUE(watermark->is_visible()) << "the watermark is in the picture";
    run(GameUtils::kWatermarkSeconds + 0.05);
    EXPECT_TRUE(hud->is_visible());
    EXPECT_FALSE(closed->is_visible()) << "a panel that was closed stays closed";
    EXPECT_TRUE(emotes->is_visible());
    EXPECT_FALSE(watermark->is_visible());
    // There is no screen to take here: a picture that could not be saved is no screenshot.
    EXPECT_EQ(utils->last_screenshot_path, "");
    EXPECT_FALSE(utils->is_flash_playing());
    EXPECT_TRUE(log.contains("could not be saved"));
}

TEST_F(GameUtilsTest, TheScreenshotKeysAndTheEmoteCombination) {
    InputMap& map = InputMap::get();
    const std::pair<const char*, Keycode> bindings[] = {{"ui_screenshot", SDLK_F12}, {"ui_screenshot_clean", SDLK_F11},
                                                        {"ui_emotes", SDLK_q},       {"ui_inventory_1", SDLK_1},
                                                        {"ui_shift", SDLK_LSHIFT}};
    std::vector<std::string> added;
    for (const auto& [action, key] : bindings) {
        // Notes only the actions this test had to add, so the cleanup does not erase one that was
        // there before.
        if (!map.has_action(action) && map.add_action(action)) added.push_back(action);
        map.action_add_event(action, InputEventKey(key, true));
    }
    FakeLevel* level = make_level();
    auto* hud = level->add_child(std::make_unique<Node2D>("Hud"));
    hud->add_to_group("UI");
    auto* watermark = utils->get_node_as<CanvasItem>("ScreenshotLayer/Watermark");
    ASSERT_NE(watermark, nullptr);
    Input& input = Input::get();
    auto key = [&](Keycode code, bool down) {
        input.parse_input_event(InputEventKey(code, down));
        input.flush_events(tree.get());
    };
    // Presses `code` (with `held` down) and tells whether a screenshot started and whether it
    // hid the interface; then lets it finish.
    LogCapture log;
    auto shot = [&](Keycode code, std::vector<Keycode> held) {
        for (Keycode h : held) key(h, true);
        key(code, true);
        // Taken while the key is down and before time runs, because the watermark and the hidden
        // interface last only for a moment. The pair reads: a screenshot started, and the
        // interface was hidden.
        const std::pair<bool, bool> seen{watermark->is_visible(), !hud->is_visible()};
        key(code, false);
        for (Keycode h : held) key(h, false);
        // Lets the picture finish, since a second one is refused while the first is under way.
        run(GameUtils::kWatermarkSeconds + 0.05);
        return seen;
    };
    EXPECT_EQ(shot(SDLK_F12, {}), std::pair(true, false));
    EXPECT_EQ(shot(SDLK_F11, {}), std::pair(true, true)) << "the clean one hides the interface";
    EXPECT_EQ(shot(SDLK_1, {}), std::pair(false, false)) << "the first inventory key alone is no screenshot";
    EXPECT_EQ(shot(SDLK_1, {SDLK_q}), std::pair(true, false)) << "with the emote key held";
    EXPECT_EQ(shot(SDLK_1, {SDLK_q, SDLK_LSHIFT}), std::pair(true, true)) << "and shift hides the interface";
    EXPECT_TRUE(hud->is_visible());

    // Removes the test's keys from the actions first, then the actions it added.
    for (const auto& [action, code] : bindings) map.action_erase_event(action, InputEventKey(code, true));
    for (const std::string& action : added) map.erase_action(action);
}

TEST_F(GameUtilsTest, ScreenshotsAreNamedByAUuidInTheirFolder) {
    // The application below brings its own tree, so the fixture's is dropped first. The fixture's
    // helper pointer must not be used from here on, and shooter takes its place.
    tree.reset();
    AppOptions options;
    options.headless = true;
    options.user_dir = dir.path();
    Application app(options);
    auto* shooter = app.tree().add_singleton_as(std::make_unique<GameUtils>());
    auto* level = static_cast<FakeLevel*>(app.tree().set_current_scene(std::make_unique<FakeLevel>()));
    ASSERT_NE(level, nullptr);
    // A picture to take: an orange square in the middle of the screen.
    auto* square = level->add_child(std::make_unique<FillRect>("Square"));
    square->set_size({400, 300});
    // Puts the middle of the square at (440 + 200, 210 + 150) = (640, 360), the point the
    // thumbnail is checked for later.
    square->set_position({440, 210});
    square->set_color(Color(0.9, 0.5, 0.1));

    ASSERT_TRUE(shooter->make_screenshot());
    EXPECT_FALSE(shooter->make_screenshot()) << "one at a time";
    for (int i = 0; i < 10; ++i) app.run_frame(1.0 / 60.0);

    const std::string folder = dir.path() + "/screenshots/";
    // Finding the folder at position 0 means the path begins with it. The next line cuts that many
    // characters off, so a failure must stop here.
    ASSERT_EQ(shooter->last_screenshot_path.rfind(folder, 0), 0u) << shooter->last_screenshot_path;
    const std::string name = shooter->last_screenshot_path.substr(folder.size());
    // The fixed 4 and the digit from 8 to b are the version and variant marks of a random UUID.
    EXPECT_TRUE(std::regex_match(name, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\.png")))
        << name;
    EXPECT_TRUE(std::filesystem::exists(shooter->last_screenshot_path));
    EXPECT_TRUE(shooter->is_flash_playing()) << "the flash follows the picture";
    // The picture is already saved, but the next one is still refused while the flash plays.
    EXPECT_FALSE(shooter->make_screenshot());

    // The thumbnail shows in the top left corner once the flash has faded; the picture stays
    // in the build folder to be looked at.
    for (int i = 0; i < 30; ++i) app.run_frame(1.0 / 60.0);
    const std::string shown = std::string(QUILLMOOR_BUILD_DIR) + "/screenshot_thumbnail.png";
    ASSERT_TRUE(app.save_screenshot(shown));
    const std::shared_ptr<Texture> screen = Texture::load(shown);
    ASSERT_NE(screen, nullptr);
    // The thumbnail begins at (16, 16), and (128, 72) inside it is a fifth of (640, 360), the
    // middle of the square.
    const Color thumb = screen->get_pixel(16 + 128, 16 + 72);
    EXPECT_NEAR(thumb.r, 0.9, 0.02) << "the square, shrunk into the thumbnail";
    EXPECT_NEAR(thumb.b, 0.1, 0.02);
    // At the same scale this is (100, 100) on the screen, outside the square, which begins at
    // (440, 210).
    EXPECT_LT(screen->get_pixel(16 + 20, 16 + 20).r, 0.1) << "the thumbnail's dark edge of the screen";
}

}  // namespace
}  // namespace qm::test
