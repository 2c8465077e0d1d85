/*
 * Checks how modifier ids change the player's multipliers and free trips, how the state survives a
 * save, and how the notices appear in a level. The node keeps two kinds of state side by side: the
 * list of ids with the values they changed, and a queue of notices that drains as time runs. A
 * notice needs a player known to the world state and a container in the group
 * "LevelItemsContainer", so tests about notices build a level before adding a modifier. The last
 * test leaves the fixture's tree and renders through an Application to look at real pixels.
 */
#include "GlobalModifiers.h"

#include <gtest/gtest.h>

#include "Effects/BuffNumber.h"
#include "ServicesFixture.h"
#include "Utils/GameUtils.h"
#include "GameWorldState.h"
#include "engine/app/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Node2D.h"
#include "engine/core/Timer.h"
#include "engine/render/Camera2D.h"
#include "engine/render/FillRect.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// Holds one enabled modifiers node, created anew for each test, so multipliers start at 1.0 and
// the id list is empty. The level is left out of the set-up because some tests need notices to
// find no player.
class GlobalModifiersTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Both scenes are registered before add_scene asks for one by its name below.
        GlobalModifiers::register_scene();
        BuffNumber::register_scene();
        add(std::make_unique<GameUtils>());
        world = add(std::make_unique<GameWorldState>());
        mods = add_scene<GlobalModifiers>(GlobalModifiers::kSceneName);
    }
    // A level with a player at `at` and an item container; returns the container.
    Node* make_level(const Vector2& at) {
        // Becomes the current scene, so the player and the container belong to the running tree
        // and get found by group.
        Node* level = tree->set_current_scene(std::make_unique<Node2D>("LevelGenerator"));
        auto* player = level->add_child(std::make_unique<Node2D>("Player"));
        player->set_position(at);
        // The world state is how the modifiers node learns of the player; adding a node named
        // "Player" is not enough.
        world->player = player;
        Node* items = level->add_child(std::make_unique<Node2D>("Items"));
        items->add_to_group("LevelItemsContainer");
        return items;
    }
    // Reads the notices in child order, which is the order they appeared in, and passes over
    // children of another type.
    static std::vector<std::string> texts(Node* items) {
        std::vector<std::string> out;
        for (Node* child : items->get_children()) {
            if (auto* notice = dynamic_cast<BuffNumber*>(child)) out.push_back(notice->value);
        }
        return out;
    }

    GameWorldState* world = nullptr;
    GlobalModifiers* mods = nullptr;
};

TEST_F(GlobalModifiersTest, AModifierAppliesOnceAndIsTakenBack) {
    mods->add_modifier("u1nQK");
    mods->add_modifier("u1nQK");
    EXPECT_DOUBLE_EQ(mods->player_speed, 1.1);
    EXPECT_EQ(mods->modifiers, (std::vector<std::string>{"u1nQK"}));
    // Takes the 0.1 back, from 1.1 to 1.0. The repeated removal that follows must find no recorded
    // id, or the speed would sink to 0.9.
    mods->remove_modifier("u1nQK");
    EXPECT_DOUBLE_EQ(mods->player_speed, 1.0);
    mods->remove_modifier("u1nQK");
    EXPECT_DOUBLE_EQ(mods->player_speed, 1.0);
    EXPECT_TRUE(mods->modifiers.empty());

    mods->add_modifier("");
    EXPECT_TRUE(mods->modifiers.empty());
    mods->add_modifier("zzzzz");
    EXPECT_EQ(mods->modifiers, (std::vector<std::string>{"zzzzz"})) << "an unknown id is recorded";
    EXPECT_DOUBLE_EQ(mods->player_speed, 1.0);
    EXPECT_DOUBLE_EQ(mods->player_luck, 1.0);
}

// Bonuses are summed, not multiplied: luck goes 1.0 + 0.1 + 0.2 = 1.3, where a product would give
// 1.1 * 1.2 = 1.32.
TEST_F(GlobalModifiersTest, PetAndLuckBonusesAddUp) {
    mods->add_modifier("QE2nw");
    mods->add_modifier("luck");
    EXPECT_DOUBLE_EQ(mods->player_speed, 1.1);
    EXPECT_DOUBLE_EQ(mods->player_luck, 1.3);
    mods->add_modifier("u9luu");
    EXPECT_DOUBLE_EQ(mods->player_energy, 1.08);
    mods->remove_modifier("luck");
    // Only the 0.2 of "luck" leaves; the 0.1 from "QE2nw" stays because that id is still recorded.
    EXPECT_DOUBLE_EQ(mods->player_luck, 1.1);
}

TEST_F(GlobalModifiersTest, SwitchingTravelPetsKeepsOneFreeTripAndTripsResetDaily) {
    mods->add_modifier("qP4hJ");
    // Removing the first id has to take its trip back, or the second one would raise the amount to
    // 2.
    mods->remove_modifier("qP4hJ");
    mods->add_modifier("Rx7XB");
    EXPECT_EQ(mods->free_travels_amount, 1);
    mods->free_travels_used = 1;
    mods->advance_cycle();
    // The new cycle clears the used count, so the one trip can be taken again.
    EXPECT_EQ(mods->free_travels_used, 0);
}

TEST_F(GlobalModifiersTest, ValuesSurviveASave) {
    mods->add_modifier("Rx7XB");
    mods->add_modifier("DrTZ4");
    mods->free_travels_used = 1;
    // Goes through JSON text and back, so a value that text cannot carry would show up here and
    // not only in a real save.
    const Value record = *Json::parse(Json::stringify(mods->persist_save()));
    EXPECT_EQ(record["filename"], GlobalModifiers::kSceneName);
    EXPECT_EQ(record["path"], "/root/GlobalModifiers");

    // Empties the node first, so what is checked after the load can come only from the record.
    mods->restart();
    EXPECT_EQ(mods->free_travels_amount, 0);
    EXPECT_TRUE(mods->modifiers.empty());
    mods->persist_load(record);
    EXPECT_DOUBLE_EQ(mods->player_luck, 1.2);
    // Still 1 and not 2: loading must not apply the ids again on top of the stored amount.
    EXPECT_EQ(mods->free_travels_amount, 1);
    EXPECT_EQ(mods->free_travels_used, 1);
    EXPECT_EQ(mods->modifiers, (std::vector<std::string>{"Rx7XB", "DrTZ4"}));
}

// Out of range multipliers move to the nearer bound, 7.5 to 2.0 and -3 to 1.0, while trip counts
// of 2.5 and 1e300 fall back to 0. The huge one matters because converting it to an int is
// undefined behaviour in C++.
TEST_F(GlobalModifiersTest, LoadingHoldsDamagedValuesInRange) {
    Value record = {{"player_speed", 7.5},   {"player_energy", -3},       {"player_luck", "lots"},
                    {"free_travels_amount", 2.5}, {"free_travels_used", 1e300}};
    mods->persist_load(record);
    EXPECT_DOUBLE_EQ(mods->player_speed, 2.0);
    EXPECT_DOUBLE_EQ(mods->player_energy, 1.0);
    EXPECT_DOUBLE_EQ(mods->player_luck, 1.0) << "a wrong type takes the base";
    EXPECT_EQ(mods->free_travels_amount, 0);
    EXPECT_EQ(mods->free_travels_used, 0);
    EXPECT_TRUE(mods->modifiers.empty()) << "no list: an empty one";

    // Stored multipliers in range are taken as they are, not derived from the ids.
    mods->persist_load(Value{{"player_speed", 1.5}, {"modifiers", {"u1nQK", 3, "u1nQK"}}});
    // The id "u1nQK" alone would give 1.1, so 1.5 shows that the stored number wins.
    EXPECT_DOUBLE_EQ(mods->player_speed, 1.5);
    // Of the three entries the number 3 is skipped and the repeated id is dropped, which leaves
    // one.
    EXPECT_EQ(mods->modifiers, (std::vector<std::string>{"u1nQK"}));
}

TEST_F(GlobalModifiersTest, ARecordWithAGreatManyIdsLoadsEachOnceInOrder) {
    // A damaged or hostile slot's list: 200,000 ids, every one given twice.
    constexpr int kIds = 200000;
    // The second round starts after the first has ended, so the two copies of an id lie 200,000
    // places apart and comparing neighbours would miss them. Searching the kept list for each
    // entry would cost about 40 billion comparisons, so the size also guards the loading time.
    Value ids = Value::array();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kIds; ++i) ids.push_back("id" + std::to_string(i));
    }
    mods->persist_load(Value{{"modifiers", std::move(ids)}});
    // Stops here on a wrong size, since front, back and the index below need a filled list.
    ASSERT_EQ(mods->modifiers.size(), static_cast<size_t>(kIds));
    EXPECT_EQ(mods->modifiers.front(), "id0");
    EXPECT_EQ(mods->modifiers[12345], "id12345");
    EXPECT_EQ(mods->modifiers.back(), "id199999");
}

TEST_F(GlobalModifiersTest, OffByTheProjectSetting) {
    // Set before the second node is added; the fixture's own node was created earlier, with the
    // feature on.
    ProjectSettings::set("custom/general/global_modifiers_enabled", false);
    auto* off = add_scene<GlobalModifiers>(GlobalModifiers::kSceneName);
    // A player and a container are present, so the missing notices can be put down to the setting
    // alone.
    Node* items = make_level({0, 0});
    off->add_modifier("SnSMq");
    run(2.0);
    EXPECT_DOUBLE_EQ(off->player_speed, 1.0);
    EXPECT_TRUE(off->modifiers.empty());
    EXPECT_TRUE(texts(items).empty());
}

TEST_F(GlobalModifiersTest, NoticesFloatAboveThePlayerOneAtATime) {
    Node* items = make_level({64, 32});
    mods->add_modifier("QE2nw");
    // One modifier brings two notices here. The second waits in the queue, and the assertion
    // protects the child access and the cast below.
    ASSERT_EQ(texts(items), (std::vector<std::string>{"+BUFF_SPEED"})) << "the first at once";
    auto* notice = static_cast<BuffNumber*>(items->get_child(0));
    // The player stands at y 32 and y grows downwards, so 14 is 18 units above the player.
    EXPECT_EQ(notice->get_global_position(), Vector2(64, 14));
    EXPECT_EQ(notice->get_scale(), Vector2(0.5, 0.5));
    EXPECT_EQ(notice->get_modulate(), GameUtils::COLOR_REBOUNDER);
    EXPECT_EQ(notice->get_label()->get_text(), "+BUFF_SPEED");

    run(GlobalModifiers::kNoticeSeconds * 0.5);
    EXPECT_EQ(texts(items).size(), 1u);
    // Half an interval and then 0.6 of one make 1.1 intervals: the second notice is out while the
    // first is still rising.
    run(GlobalModifiers::kNoticeSeconds * 0.6);
    EXPECT_EQ(texts(items), (std::vector<std::string>{"+BUFF_SPEED", "+BUFF_LUCK"}));
    // Counted from when the newer notice was already up, so a full rise and a little more outlasts
    // both.
    run(BuffNumber::kUpSeconds + 0.1);
    EXPECT_TRUE(texts(items).empty()) << "notices free themselves";
}

TEST_F(GlobalModifiersTest, NoticesWithoutAPlayerAreDroppedAndRestartKeepsTheQueue) {
    mods->add_modifier("SnSMq");
    run(2.0);
    // Dropping them matters for what follows: old notices left in the queue would appear once a
    // level exists.
    EXPECT_TRUE(mods->notification_queue.empty()) << "both shown to nobody and dropped";

    Node* items = make_level({0, 0});
    mods->add_modifier("u9luu");
    mods->restart();
    // The first of the two notices went out at once and the other is still queued; restart resets
    // the modifiers but not this queue.
    EXPECT_EQ(mods->notification_queue.size(), 1u);
    run(GlobalModifiers::kNoticeSeconds + 0.05);
    EXPECT_EQ(texts(items), (std::vector<std::string>{"+BUFF_SPEED", "+BUFF_ENERGY"}));
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The notice as the player sees it, through the game's default camera zoom. The picture stays
// in the build folder to be looked at.
TEST_F(GlobalModifiersTest, TheNoticeShowsInItsColourAboveThePlayer) {
    // The fixture's tree goes before the Application brings its own. From here on the test uses
    // nodes of app.tree() and leaves world and mods alone.
    tree.reset();
    AppOptions options;
    options.headless = true;
    options.user_dir = dir.path();
    Application app(options);
    SceneTree& game = app.tree();
    game.add_singleton(std::make_unique<GameUtils>());
    auto* registry = game.add_singleton_as(std::make_unique<GameWorldState>());
    auto* shown = dynamic_cast<GlobalModifiers*>(game.add_singleton(SceneRegistry::instance(GlobalModifiers::kSceneName)));
    ASSERT_NE(shown, nullptr);

    Node* level = game.set_current_scene(std::make_unique<Node2D>("LevelGenerator"));
    auto* ground = level->add_child(std::make_unique<FillRect>("Ground"));
    ground->set_size({400, 400});
    // Ground and player are both centred on the origin: -200 is half of 400, and (-5, -7) is half
    // of 10 by 14.
    ground->set_position({-200, -200});
    ground->set_color(Color(0.2, 0.3, 0.45));
    auto* player = level->add_child(std::make_unique<FillRect>("Player"));
    player->set_size({10, 14});
    player->set_position({-5, -7});
    player->set_color(Color(0.8, 0.3, 0.3));
    registry->player = player;
    level->add_child(std::make_unique<Node2D>("Items"))->add_to_group("LevelItemsContainer");
    auto* camera = level->add_child(std::make_unique<Camera2D>());
    camera->set_zoom({0.16, 0.16});
    camera->make_current();

    // The notice reads the translated title in upper case.
    ASSERT_GT(TranslationServer::load_directory(std::string(QUILLMOOR_SOURCE_DIR) + "/data/translations"), 0);
    TranslationServer::set_locale("en");
    shown->add_modifier("QE2nw");
    // Fifty frames are about 0.83 seconds, late enough for the second notice and early enough that
    // the first has not freed itself.
    for (int i = 0; i < 50; ++i) app.run_frame(1.0 / 60.0);
    std::vector<std::string> titles;
    for (Node* child : game.get_first_node_in_group("LevelItemsContainer")->get_children()) {
        titles.push_back(static_cast<BuffNumber*>(child)->value);
    }
    // Cleared before the assertions below can end the test early, because the translations are
    // shared and other tests expect raw keys such as "+BUFF_SPEED".
    TranslationServer::clear();
    EXPECT_EQ(titles, (std::vector<std::string>{"+SPEED", "+LUCK"}));
    const std::string shot = std::string(QUILLMOOR_BUILD_DIR) + "/buff_notice.png";
    ASSERT_TRUE(app.save_screenshot(shot));

    // Text in the notice's colour somewhere above the player, none below it.
    const std::shared_ptr<Texture> picture = Texture::load(shot);
    ASSERT_NE(picture, nullptr);
    // Counts pixels near the notice's colour in rows y0 up to but not including y1, within the 400
    // columns around x 640. The tolerance of 0.08 per channel, about 20 of 255 steps, allows for
    // blended letter edges.
    auto tinted = [&](int y0, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = 440; x < 840; ++x) {
                const Color c = picture->get_pixel(x, y);
                if (std::abs(c.r - GameUtils::COLOR_REBOUNDER.r) < 0.08 && std::abs(c.g - GameUtils::COLOR_REBOUNDER.g) < 0.08 &&
                    std::abs(c.b - GameUtils::COLOR_REBOUNDER.b) < 0.08) {
                    ++count;
                }
            }
        }
        return count;
    };
    EXPECT_GT(tinted(0, 360), 50);
    // Rows 360 to 419 are left out of both counts, which keeps the middle of the picture, where
    // the player stands, from deciding either result.
    EXPECT_EQ(tinted(420, 720), 0);
}

}  // namespace
}  // namespace qm::test
