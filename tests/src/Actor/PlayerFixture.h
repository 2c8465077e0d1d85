#pragma once
#include <gtest/gtest.h>

#include "../AppFrame.h"

#include <memory>
#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "Actor/Player.h"
#include "Actor/PlayerCamera.h"
#include "Actor/PlayerTargeting.h"
#include "Actor/Stats.h"
#include "Data/ItemsDb.h"
#include "Effects/DustEmitter.h"
#include "Effects/LoveBuffEffect.h"
#include "GameWorldState.h"
#include "GlobalModifiers.h"
#include "Level/DayCycle.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "Objects/PickableObject.h"
#include "UI/Inventory.h"
#include "UI/Settings.h"
#include "UI/ToolMenu.h"
#include "UI/Tutorial.h"
#include "UI/TutorialMenu.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/SFXPlayerNode.h"
#include "engine/core/AnimationTree.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera2D.h"

namespace qm::test {

// The player on an empty patch of ground with the services it talks to, time driven frame by
// frame and input injected as actions.
class PlayerFixture : public ServicesFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    // The player stands in the middle of cell (0, 0), facing down at cell (0, 1).
    static constexpr Vector2 kStart{8.0, 8.0};

    void SetUp() override {
        ServicesFixture::SetUp();
        ProjectSettings::set("custom/debug/story_disabled", true);
        GlobalModifiers::register_scene();
        LoveBuffEffect::register_scene();
        Player::register_scene();
        PickableObject::register_scene();
        Input::get().reset();
        add_game_actions();
        utils = add(std::make_unique<GameUtils>());
        add(std::make_unique<ItemsDb>());
        registry = add(std::make_unique<GameWorldState>());
        add(std::make_unique<Settings>());
        add(std::make_unique<SFXPlayerNode>());
        add(std::make_unique<DustEmitter>());
        tutorial = add(std::make_unique<Tutorial>());
        story = add(std::make_unique<Storyline>());
        modifiers = add_scene<GlobalModifiers>(GlobalModifiers::kSceneName);
        level = static_cast<Node2D*>(tree->set_current_scene(std::make_unique<Node2D>("Level")));
        items = level->add_child(std::make_unique<Node2D>("LevelItemsContainer"));
        items->add_to_group("LevelItemsContainer");
        player = level->add_child(std::make_unique<Player>());
        player->set_position(kStart);
        stats = player->get_stats();
        tools = player->get_tool_menu();
        utils->is_controller = false;
        park_mouse();
        // The targeting finds the level once its load timer has run.
        seconds(PlayerTargeting::kLoadSeconds + 0.1);
    }
    void TearDown() override {
        Input::get().reset();
        ServicesFixture::TearDown();
    }

    // One frame as the application runs it.
    void frame() { app_frame(*tree, kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    void press(const std::string& action) {
        Input::get().action_press(action);
        frame();
    }
    void release(const std::string& action) {
        Input::get().action_release(action);
        frame();
    }
    // Puts the mouse over a world point.
    void mouse_at(const Vector2& world) {
        const Camera2D* camera = player->get_camera();
        InputEventMouseMotion motion;
        motion.set_position(camera->world_to_screen(world));
        Input::get().parse_input_event(motion);
        frame();
    }
    // Far from the player, so it takes no part.
    void park_mouse() { mouse_at(player->get_global_position() + Vector2{500.0, 500.0}); }

    // A world object standing on `cell`, registered there.
    GenericObject* object_on(const Vector2i& cell, const std::string& name = "Object") {
        auto* o = items->add_child(std::make_unique<GenericObject>(name));
        o->set_position({cell.x * 16.0 + 8.0, cell.y * 16.0 + 8.0});
        registry->add_object(cell, o);
        return o;
    }
    std::string state() const { return player->get_animation_tree()->get_current_state(); }
    // The day clock, standing still at whatever hour the test sets.
    DayCycle* add_still_clock() {
        auto* day = add(std::make_unique<DayCycle>());
        day->startup();
        day->pause();
        return day;
    }
    // A new player in place of the first, for parts that follow services added since.
    void remake_player() {
        player->free();
        player = level->add_child(std::make_unique<Player>());
        player->set_position(kStart);
        stats = player->get_stats();
        tools = player->get_tool_menu();
        frame();
    }
    void choose(int tool) { tools->switch_active_tool(tool); }
    // The type of the tutorial panel on screen, -1 for none.
    int tutorial_shown() const { return tutorial->tutorial_menu() ? static_cast<int>(tutorial->tutorial_menu()->type) : -1; }
    // The player reads the open panel and closes it; the game goes on once it has faded.
    void close_tutorial() {
        seconds(Tutorial::kMinimalShowSeconds + 0.05);
        tutorial->ui_hide();
        seconds(Tutorial::kFadeSeconds + 0.05);
    }

    GameUtils* utils = nullptr;
    GameWorldState* registry = nullptr;
    Tutorial* tutorial = nullptr;
    Storyline* story = nullptr;
    GlobalModifiers* modifiers = nullptr;
    Node2D* level = nullptr;
    Node2D* items = nullptr;
    Player* player = nullptr;
    Stats* stats = nullptr;
    ToolMenu* tools = nullptr;
};

}  // namespace qm::test
