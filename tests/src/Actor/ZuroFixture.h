#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../Level/FarmFixture.h"
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/ZuroBlackboard.h"
#include "Actor/BehaviorTree/Task.h"
#include "Actor/NPC.h"
#include "Actor/ZuroController.h"
#include "Effects/ExclamationEmote.h"
#include "Level/Basement.h"
#include "UI/DialogueBox.h"
#include "UI/DialogueRegistry.h"
#include "UI/InventoryPicker.h"
#include "UI/ScreenFader.h"
#include "Utils/GameActions.h"
#include "Utils/SFXPlayerNode.h"
#include "engine/core/Paths.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Theme.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputRouter.h"
#include "engine/physics/PhysicsWorld.h"

namespace qm::test {

// The companion in the level's basement with the real story and its shipped talks, the farm
// ground, the player, and a clock that stands still at the hour the test sets.
class ZuroFixture : public FarmFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        FarmFixture::SetUp();
        Gui::get().reset();
        Input::get().reset();
        InputMap::get().clear();
        add_game_actions();
        Theme::set_default(Theme::make_flat());
        Gui::install();
        add(std::make_unique<SFXPlayerNode>());
        add(std::make_unique<ScreenFader>());
        DialogueRegistry::global().clear();
        DialogueRegistry::global().load(Paths::data_dir());
        ZuroController::register_scene();
        InventoryPicker::register_scene();
        // The level's basement again, now that her scene is known.
        auto* old = dynamic_cast<Basement*>(tree->get_first_node_in_group(Basement::kGroup));
        Node* parent = old->get_parent();
        const Vector2 place = old->get_position();
        old->free();
        basement = parent->add_child(std::make_unique<Basement>());
        basement->set_position(place);
        zuro = dynamic_cast<NPC*>(tree->get_first_node_in_group(ZuroController::kGroup));
        controller = zuro->get_node_as<ZuroController>(ZuroController::kNodeName);
        board = controller->get_blackboard();
        clock->startup();
        clock->pause();
        clock->set_day_position(10.0);
        frame();
    }
    void TearDown() override {
        tree.reset();
        DialogueRegistry::global().clear();
        Gui::get().reset();
        InputRouter::reset();
        Input::get().reset();
        Theme::set_default(nullptr);
        FarmFixture::TearDown();
    }

    void frame() {
        Input& in = Input::get();
        in.begin_frame();
        in.flush_events(tree.get());
        in.begin_physics_step();
        PhysicsWorld::of(*tree).step(kFrame);
        tree->physics_frame(kFrame);
        in.begin_process();
        tree->process_frame(kFrame);
        tree->end_frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    // She is met and shown, with her story mornings done.
    void meet(double friendship = 0.0) {
        controller->first_met();
        zuro->tasks.clear();
        zuro->friendship = friendship;
        controller->fill_blackboard_tasks();
        frame();
    }
    // The player stands `distance` px below her centre, facing it (or away).
    void stand_by(double distance, bool facing = true) {
        const Vector2 centre = zuro->get_global_center();
        player->set_global_position(centre + Vector2{0.0, distance});
        player->update_blend_position({0.0, facing ? -1.0 : 1.0});
        frames(2);
    }
    // A tap of interact.
    void interact() {
        Input::get().action_press("ui_interact");
        frame();
        Input::get().action_release("ui_interact");
        frame();
    }
    // Plays every dialogue on screen or queued to its end, taking option `choice` of a choice.
    std::vector<std::string> play_dialogues(int choice = 0) {
        std::vector<std::string> played;
        for (int i = 0; i < 600; ++i) {
            DialogueBox* box = story->current_dialog();
            if (!box) {
                if (story->dialog_queue().empty() && i > 30) break;
                frame();
                continue;
            }
            if (played.empty() || played.back() != box->get_timeline_name() || box->is_waiting_for_press()) {
                if (played.empty() || played.back() != box->get_timeline_name()) played.push_back(box->get_timeline_name());
            }
            if (!box->get_choice_buttons().empty()) {
                box->choose(choice);
            } else if (box->is_inside_tree()) {
                box->advance();
            }
            frames(6);
        }
        return played;
    }
    // A morning: the night's day end and the wake-up of the clock.
    void next_morning() {
        ++clock->days_passed;
        zuro->advance_cycle();
        frame();
    }

    Basement* basement = nullptr;
    NPC* zuro = nullptr;
    ZuroController* controller = nullptr;
    ZuroBlackboard* board = nullptr;
};

}  // namespace qm::test
