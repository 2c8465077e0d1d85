/*
 * Plays the trip between the island and the egg minigame inside a running Game, frame by frame, as
 * the application would. SetUp registers the scenes, adds the shared nodes and waits until a level
 * is up. A test then notes the island's state, leaves through the SceneSwitcher, waits until its
 * snapshot is gone and compares the rebuilt island with the notes. Level, player and minigame come
 * and go on the way, so they are looked up again after a switch, while the fixture's own pointers
 * stay the same throughout.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "../../AppFrame.h"

#include <fstream>
#include <sstream>

#include "../../Level/LevelFixture.h"
#include "../../Utils/SaveFixture.h"
#include "Actor/Player.h"
#include "Actor/Stats.h"
#include "Data/ItemsDb.h"
#include "Game.h"
#include "Level/Basement.h"
#include "Level/WorldGenerator.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzEgg.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzGame.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzMinigame.h"
#include "UI/ConfirmationPopupMenu.h"
#include "UI/Inventory.h"
#include "UI/ScreenFader.h"
#include "Utils/GameActions.h"
#include "Utils/ItemIds.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/SceneSwitcher.h"
#include "engine/core/WeakRef.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventKey.h"
#include "engine/physics/PhysicsWorld.h"

namespace qm::test {
namespace {

// The whole trip in a running game: the basket clicked in the backpack, a round of the egg
// game and the island back as it was left.
class EggTripTest : public LevelFixture {
protected:
    // Seconds that cover the change from the island to the minigame; looking for the minigame
    // sooner could find nothing.
    static constexpr double kTransition = 1.6;

    // Settings, actions, scenes and shared nodes go in before Game is made, so that they are there
    // when its first frames run.
    void SetUp() override {
        LevelFixture::SetUp();
        ProjectSettings::set_debug_build(true);
        ProjectSettings::set("custom/debug/skip_menus", true);
        add_game_actions();
        RodEzeRoruzEgg::register_scenes();
        RodEzeRoruzGame::register_scene();
        RodEzeRoruzMinigame::register_scene();
        ConfirmationPopupMenu::register_scene();
        // The Keeper's chapters number is the probe for singleton state: a test changes it during
        // the trip and expects the old number back.
        SceneRegistry::add(Keeper::kScene, [] { return std::make_unique<Keeper>(); }, true);
        keeper = add_scene<Keeper>(Keeper::kScene);
        add(std::make_unique<ItemsDb>());
        add(std::make_unique<SFXPlayerNode>());
        fader = add(std::make_unique<ScreenFader>());
        switcher = add(std::make_unique<SceneSwitcher>());
        // The tree takes ownership of the Game; the cast only yields a typed pointer to the same
        // node, borrowed for the test.
        game_scene = dynamic_cast<Game*>(tree->set_current_scene(std::make_unique<Game>()));
        tree->step(kFrame);
        // Generated, saved and uncovered.
        play(WorldGenerator::kMinimalSeconds + kTransition + 1.5);
    }
    // Input is one object shared by the whole process, so a key left down here would still be down
    // in the next test.
    void TearDown() override {
        Input::get().reset();
        LevelFixture::TearDown();
    }
    // One frame as the application runs it.
    void frame() { app_frame(*tree, kFrame); }
    // Adding kFrame over and over gathers rounding errors; the 1e-9 keeps a whole number of frames
    // from running one too many. A part of a frame is rounded up to a full one, and zero seconds
    // run nothing.
    void play(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) frame();
    }
    // Null while no level is loaded, as during the minigame, and a different object after the
    // island is rebuilt.
    Player* player() const {
        LevelGenerator* level = game_scene->current_level();
        return level ? level->player() : nullptr;
    }
    // A node queued for deletion is still a child until it is freed, so it is passed over; null
    // then means that the minigame is gone or going.
    RodEzeRoruzMinigame* minigame() const {
        for (Node* child : game_scene->get_children()) {
            if (auto* found = dynamic_cast<RodEzeRoruzMinigame*>(child); found && !found->is_queued_for_deletion()) return found;
        }
        return nullptr;
    }
    // Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
    // string, not an error.
    static std::string read_bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Emits the signal that a click on the basket's cell would give. Without a basket in the
    // backpack nothing is emitted, which is why the test checks the item count first.
    void click_basket() {
        Inventory* backpack = player()->get_inventory();
        for (const Value& row : backpack->get_used_items()) {
            if (row.is_object() && row.value("id", "") == ItemIds::eggs_minigame) backpack->cell_click.emit(row);
        }
    }

    Keeper* keeper = nullptr;
    ScreenFader* fader = nullptr;
    SceneSwitcher* switcher = nullptr;
    Game* game_scene = nullptr;
};

TEST_F(EggTripTest, TheBasketOpensTheEggGameAndTheIslandComesBackAsLeftWithTheScoreTurnedToStaminaAndCoins) {
    ASSERT_NE(player(), nullptr);
    ASSERT_FALSE(game_scene->current_level()->is_loading());
    // Read before the test changes anything, so equal bytes at the end prove that the trip wrote
    // nothing to the slot. The check for emptiness matters because two missing files would compare
    // equal as well.
    const std::string slot_before = read_bytes(SaveState::slot_path(0));
    ASSERT_FALSE(slot_before.empty());
    Player* p = player();
    p->get_inventory()->add_item(ItemIds::eggs_minigame, 1);
    const Vector2 stood = p->get_global_position();
    // Sets the baseline for the stamina check at the end, which counts the reward from exactly 10.
    p->get_stats()->restore_stamina(10.0);
    const double coins = p->get_stats()->get_coins();
    const int days = clock->days_passed;
    const double hour = clock->get_day_position();
    keeper->chapters = 2;

    // The state the click relies on: one basket, no fade running, no temporary level and no trip
    // already begun.
    ASSERT_EQ(p->get_inventory()->get_item_count(ItemIds::eggs_minigame), 1);
    ASSERT_FALSE(fader->is_playing());
    ASSERT_FALSE(utils->is_on_temporary_level());
    ASSERT_FALSE(switcher->minigame);
    click_basket();
    EXPECT_TRUE(switcher->minigame);
    play(kTransition);
    ASSERT_NE(minigame(), nullptr);
    // The island is taken down for the trip and lives on only in the switcher's snapshot.
    EXPECT_EQ(game_scene->current_level(), nullptr);
    EXPECT_TRUE(switcher->has_snapshot());
    // Nothing is saved while the island is away, and nothing changed meanwhile stays.
    EXPECT_FALSE(saves->save_state());
    keeper->chapters = 9;

    // A round: the figure catches a few eggs by itself, then stands still while the rest break.
    RodEzeRoruzGame* eggs = minigame()->get_game();
    eggs->autoplay = true;
    // The frame limit lets a round that never scores fail at the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 60 * 60 && eggs->score < 3; ++i) frame();
    ASSERT_GE(eggs->score, 3);
    eggs->autoplay = false;
    eggs->autocatch_queue.clear();
    // With at least 3 eggs caught the score is now 53 or more, so both rewards are above zero: 53
    // gives 53 / 5 = 10 coins and 53 / 10 = 5 stamina.
    eggs->score += 50;
    for (int i = 0; i < 60 * 120 && !eggs->game_over; ++i) frame();
    ASSERT_TRUE(eggs->game_over);
    const int score = eggs->score;
    play(RodEzeRoruzMinigame::kGameOverSeconds + 0.2);
    // A release without a press is enough here, since the minigame goes by the release once the
    // reading time is over.
    Input::get().parse_input_event(InputEventKey(SDLK_x, false));
    // Waits for the snapshot to be used up, so the clock is compared before the island has had
    // much time to run on.
    for (int i = 0; i < 60 * 5 && switcher->has_snapshot(); ++i) frame();
    // The clock goes on from where it stopped.
    EXPECT_EQ(clock->days_passed, days);
    EXPECT_NEAR(clock->get_day_position(), hour, 0.01);
    play(SaveState::kLoadingMinimumSeconds + 0.5);

    ASSERT_NE(game_scene->current_level(), nullptr);
    EXPECT_EQ(minigame(), nullptr);
    EXPECT_FALSE(game_scene->current_level()->is_loading());
    EXPECT_FALSE(switcher->has_snapshot());
    EXPECT_FALSE(switcher->minigame);
    // The old pointer belongs to the level that was taken down and must not be used any more.
    p = player();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->get_global_position(), stood);
    // Both divisions are between whole numbers and drop the rest, so a score of 59 pays the same 5
    // stamina as 50.
    EXPECT_DOUBLE_EQ(p->get_stats()->get_coins(), coins + score / 5);
    EXPECT_DOUBLE_EQ(p->get_stats()->get_stamina(), 10.0 + score / 10);
    EXPECT_EQ(p->get_inventory()->get_item_count(ItemIds::eggs_minigame), 1) << "the basket stays";
    EXPECT_EQ(keeper->chapters, 2) << "the singletons as the island was left";
    EXPECT_FALSE(clock->is_paused());
    EXPECT_EQ(read_bytes(SaveState::slot_path(0)), slot_before);
}

TEST_F(EggTripTest, ATripFromTheBasementComesBackBelowWithTheIndoorLook) {
    auto* basement = dynamic_cast<Basement*>(tree->get_first_node_in_group(Basement::kGroup));
    ASSERT_NE(basement, nullptr);
    basement->enter_basement();
    // Fade out, the change of rooms and fade in, with a little to spare; inside is checked only
    // after all three.
    play(Basement::kFadeSeconds + Basement::kTransitionSeconds + Basement::kFadeSeconds + 0.2);
    ASSERT_TRUE(basement->inside);
    ASSERT_TRUE(clock->inbasement);
    const Vector2 below = player()->get_global_position();
    // The room left behind is freed; the new one may even take its address.
    const WeakRef<Basement> left(basement);

    // Goes through the switcher directly, with no basket and no round, because only the place and
    // the look of the island matter here.
    switcher->paw_and_watch();
    play(kTransition);
    ASSERT_NE(minigame(), nullptr);
    switcher->restore_level();
    for (int i = 0; i < 60 * 5 && switcher->has_snapshot(); ++i) frame();
    play(SaveState::kLoadingMinimumSeconds + 0.5);

    auto* rebuilt = dynamic_cast<Basement*>(tree->get_first_node_in_group(Basement::kGroup));
    ASSERT_NE(rebuilt, nullptr);
    ASSERT_EQ(left.get(), nullptr) << "the island is rebuilt, not kept";
    EXPECT_TRUE(rebuilt->inside) << "the room knows the player is below, so the way up and the rescue work";
    EXPECT_TRUE(clock->inbasement);
    EXPECT_EQ(player()->get_global_position(), below);
    // An empty group would let the loop below pass without checking a single cloud.
    ASSERT_FALSE(tree->get_nodes_in_group("Clouds").empty());
    for (Node* cloud : tree->get_nodes_in_group("Clouds")) {
        const auto* item = dynamic_cast<CanvasItem*>(cloud);
        EXPECT_TRUE(item && !item->is_visible()) << "no sky below";
    }
    // And the way up brings the outdoor look back.
    rebuilt->exit_basement();
    play(Basement::kFadeSeconds + Basement::kTransitionSeconds + Basement::kFadeSeconds + 0.2);
    EXPECT_FALSE(rebuilt->inside);
    EXPECT_FALSE(clock->inbasement);
}

}  // namespace
}  // namespace qm::test
