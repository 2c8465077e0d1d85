/*
 * Saves a generated level with a player and a placed lamp, frees it, restores the snapshot into a
 * new level and compares the two. The lamp is a small scene registered just for this, with a
 * sprite and a RotateController, so its position, metadata, hidden state and turned frame all have
 * to come back through the scene registry. Scenes must be registered before the level is generated
 * or restored.
 */
#include <gtest/gtest.h>

#include "../Level/LevelFixture.h"
#include "Actor/Player.h"
#include "Actor/Stats.h"
#include "GlobalModifiers.h"
#include "Objects/GenericObject.h"
#include "Objects/RotateController.h"
#include "UI/ToolMenu.h"
#include "engine/core/Json.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

constexpr const char* kLampScene = "tests/Lamp";

// The controller finds the sprite by a path relative to itself, so the two must be siblings under
// the root and the sprite must keep its name.
std::unique_ptr<Node> make_lamp() {
    auto root = std::make_unique<GenericObject>("Lamp");
    auto* sprite = root->add_child(std::make_unique<Sprite>("Sprite"));
    sprite->set_hframes(4);
    auto* rotate = root->add_child(std::make_unique<RotateController>());
    rotate->sprite_path = "../Sprite";
    rotate->sprite_frames = {0, 1, 2, 3};
    return root;
}

class PlayerRestoreTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Player::register_scene();
        GlobalModifiers::register_scene();
        SceneRegistry::add(kLampScene, make_lamp, true);
        modifiers = add_scene<GlobalModifiers>(GlobalModifiers::kSceneName);
    }
    GlobalModifiers* modifiers = nullptr;
};

TEST_F(PlayerRestoreTest, ASnapshotBringsBackThePlayerAndTheObjectsAsTheyWere) {
    LevelGenerator* home = generate(709169795, 20, 20);
    ASSERT_EQ(finished_count, 1);
    Player* player = home->player();
    // A pet's energy bonus is on while the game plays and while it loads.
    modifiers->player_energy = 1.15;
    player->get_stats()->restore_stamina(40.0);
    player->get_stats()->set_coins(321.0);
    player->get_tool_menu()->set_water_level(18.0);
    auto made = SceneRegistry::instance_as<GenericObject>(kLampScene);
    auto* lamp = home->object_container()->add_child(std::move(made));
    lamp->set_position({40.0, 56.0});
    lamp->set_meta("first", 1);
    lamp->rotate_object.emit();
    // Two turns step the sprite through its frame list from 0 to 1 to 2, the frame expected after
    // the restore.
    lamp->rotate_object.emit();
    lamp->enable_hidden();
    // Taken before the level is freed, and kept in a local because restore_level receives its
    // address and loading goes on during the run below.
    const Value snapshot = *Json::parse(Json::stringify(saves->get_nodes_snapshot()));

    home->free();
    LevelGenerator* back = add_level();
    saves->restore_level(back, &snapshot);
    run(2.0, kFrame);
    // The earlier player and lamp pointers died with the old level, so both are looked up again in
    // the new one.
    Player* again = back->player();
    EXPECT_DOUBLE_EQ(again->get_stats()->get_stamina(), 40.0);
    EXPECT_DOUBLE_EQ(again->get_stats()->get_coins(), 321.0);
    EXPECT_DOUBLE_EQ(again->get_tool_menu()->get_water_level(), 18.0);

    GenericObject* found = nullptr;
    for (Node* n : back->object_container()->get_children()) {
        if (auto* o = dynamic_cast<GenericObject*>(n); o && o->get_scene_file() == kLampScene) found = o;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->get_position(), Vector2(40.0, 56.0));
    EXPECT_TRUE(found->hidden);
    // Hiding also takes the object out of the world collision layer, and the restore must repeat
    // that, not just set the flag.
    EXPECT_FALSE(found->get_collision_layer_bit(GameUtils::WORLD_BIT));
    EXPECT_EQ(found->get_node_as<Sprite>("Sprite")->get_frame(), 2);
    std::vector<std::string> keys;
    const Value& meta = found->get_meta_dictionary();
    for (auto it = meta.begin(); it != meta.end(); ++it) keys.push_back(it.key());
    // Compared as an ordered list: exactly these two keys, with no extras added by loading.
    EXPECT_EQ(keys, (std::vector<std::string>{"first", RotateController::kDirMeta}));
    // With 16-pixel cells, (40, 56) lies at 2.5 and 3.5 cells, so in cell (2, 3).
    EXPECT_EQ(registry->get_object({2, 3}), found) << "the registry is rebuilt once loading ends";
}

}  // namespace
}  // namespace qm::test
