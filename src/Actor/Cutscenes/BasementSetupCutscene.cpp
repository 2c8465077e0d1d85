/*
 * Stages the fitting out of the basement as a timed clip: the light comes on, four rooms fill in
 * turn, work starts at the machine, and the scaffolding grows before a conversation opens. Each
 * room goes through one shared routine that makes a whole group of nodes appear one by one, crates
 * first and boards after. The working sound and the particles belong to this scene and are started
 * by one step and stopped by the next, so those two steps must keep their order.
 */
#include "Actor/Cutscenes/BasementSetupCutscene.h"

#include "Level/Basement.h"
#include "Level/DayCycle.h"
#include "Objects/GenericObject.h"
#include "Objects/MachineBuilderController.h"
#include "Objects/MachineScaffolding.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Animation.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// White with zero alpha: the fades only need to raise the alpha to bring back normal colours.
constexpr Color kClear{1.0, 1.0, 1.0, 0.0};

void play_place() {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->place();
}

void play_plant() {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->plant();
}

// Room 2 gives "CrateRoom2Group". The nodes must have joined groups of exactly this form, or
// nothing pops in.
std::string crate_group(int room) { return "CrateRoom" + std::to_string(room) + "Group"; }
std::string board_group(int room) { return "ChalkBoardRoom" + std::to_string(room) + "Group"; }
}  // namespace

BasementSetupCutscene::BasementSetupCutscene() : Cutscene("BasementSetupCutscene") {
    pause_disabled = true;
    camera_disabled = false;
    working_ = add_child(std::make_unique<AudioStreamPlayer>("Working"));
    working_->load_stream(kWorkingSound);
    working_->set_bus("SFX");
    particles_ = add_child(std::make_unique<CPUParticles2D>("Building"));
    particles_->set_texture(TextureCache::instance().get(kParticlesTexture));
    // Emission waits for setup_work_station.
    particles_->set_emitting(false);
    particles_->set_amount(kParticlesAmount);
    particles_->set_lifetime(kParticlesLifetime);
    particles_->set_direction({0.0, -1.0});
    particles_->set_spread(60.0);
    particles_->set_initial_velocity(30.0);
    particles_->set_gravity({0.0, 40.0});
    particles_->set_z_index(1);
    Animation& clip = start_animation(kLength);
    key_positions(clip, get_camera_doll(), {{0.0, {}}, {kCameraArrives, rooms_view()}});
    add_step(clip, 0.0, "activate", [this] { activate(); });
    // Rooms start 2.5 s apart. Crates take the first second and boards the next, so a room is
    // complete half a second before its successor begins.
    add_step(clip, kRoomSteps[0], "setup_first_room", [this] { setup_first_room(); });
    add_step(clip, kRoomSteps[1], "setup_second_room", [this] { setup_second_room(); });
    add_step(clip, kRoomSteps[2], "setup_third_room", [this] { setup_third_room(); });
    add_step(clip, kRoomSteps[3], "setup_fourth_room", [this] { setup_fourth_room(); });
    add_step(clip, kWorkStationAt, "setup_work_station", [this] { setup_work_station(); });
    add_step(clip, kSpawnAt, "spawn_work_station", [this] { spawn_work_station(); });
    // The scaffolding starts growing at 13 s and needs half a second, so it stands complete when
    // the talk opens at 14 s.
    add_step(clip, kTalkAt, "start_conversation", [this] { start_conversation("basement_setup", ""); });
}

void BasementSetupCutscene::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<BasementSetupCutscene>(); });
}

Vector2 BasementSetupCutscene::rooms_view() { return Basement::kRoomsCentre; }

void BasementSetupCutscene::pop_in(const std::string& group, double delay, const std::function<void()>& on_grown) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    const std::vector<Node*> members = tree->get_nodes_in_group(group);
    // Four members get 0.25 s each and start at 0, 0.25, 0.5 and 0.75 s after the delay, so a
    // group of whatever size takes one second in total. The empty case avoids dividing by zero.
    const double each = members.empty() ? 0.0 : 1.0 / static_cast<double>(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        auto* item = dynamic_cast<Node2D*>(members[i]);
        // A member that cannot be drawn in 2D is skipped but keeps its slot, which leaves a short
        // gap.
        if (!item) continue;
        // Every member is made invisible right away, not when its turn comes, so the later ones do
        // not show early.
        item->set_modulate(kClear);
        item->set_scale({0.0, 0.0});
        const double start = delay + static_cast<double>(i) * each;
        // Each member has its own tween, because the callback must run at the end of that member's
        // growth and not once for the group.
        auto tween = Tween::create(this);
        tween->set_parallel(true);
        tween->tween_property(CanvasProperties::modulate_alpha(item), 1.0, each)
            .set_trans(TransitionType::Quad)
            .set_ease(EaseType::InOut)
            .set_delay(start);
        tween->tween_property(CanvasProperties::scale(item), Vector2{1.0, 1.0}, each)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::InOut)
            .set_delay(start);
        tween->chain().tween_callback(on_grown);
    }
}

void BasementSetupCutscene::setup_room(int room) {
    pop_in(crate_group(room), 0.0, play_plant);
    // Both calls return at once; the delay alone puts the boards after the crates.
    pop_in(board_group(room), kBoardsDelay, play_place);
}

void BasementSetupCutscene::setup_first_room() {
    // The basement is switched on only here, before the first crates appear, and the later rooms
    // rely on it.
    if (DayCycle* clock = singleton<DayCycle>()) clock->switch_on_basement();
    setup_room(1);
}

void BasementSetupCutscene::setup_second_room() { setup_room(2); }
void BasementSetupCutscene::setup_third_room() { setup_room(3); }
void BasementSetupCutscene::setup_fourth_room() { setup_room(4); }

void BasementSetupCutscene::setup_work_station() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    // This covers the crates and boards of the whole tree, not one room, and happens even if no
    // machine is found below.
    for (const char* group : {"SupplyCrate", "ChalkBoard"}) {
        for (Node* n : tree->get_nodes_in_group(group)) {
            if (auto* object = dynamic_cast<GenericObject*>(n)) object->disable_hidden();
        }
    }
    auto* builder = dynamic_cast<Node2D*>(tree->get_first_node_in_group(MachineBuilderController::kGroup));
    if (!builder) return;
    working_->play();
    // The spot is set in global coordinates, 8 units above the machine, so it does not depend on
    // where this scene hangs.
    particles_->set_global_position(builder->get_global_position() + Vector2{0.0, -kParticlesAbove});
    particles_->set_emitting(true);
}

void BasementSetupCutscene::spawn_work_station() {
    // Sound and particles stop before the lookup, so they end even when there is no scaffolding to
    // show.
    particles_->set_emitting(false);
    working_->stop();
    SceneTree* tree = get_tree();
    auto* scaffolding = dynamic_cast<MachineScaffolding*>(tree ? tree->get_first_node_in_group(MachineScaffolding::kGroup) : nullptr);
    if (!scaffolding) return;
    // It is made clear and shrunk to nothing before being shown, or it could flash at full size.
    scaffolding->set_modulate(kClear);
    scaffolding->set_scale({0.0, 0.0});
    // It shows as its growth starts, or the fade would show nothing.
    scaffolding->disable_hidden();
    auto tween = Tween::create(this);
    tween->set_parallel(true);
    tween->tween_property(CanvasProperties::modulate_alpha(scaffolding), 1.0, kScaffoldingSeconds)
        .set_trans(TransitionType::Back)
        .set_ease(EaseType::InOut);
    tween->tween_property(CanvasProperties::scale(scaffolding), Vector2{1.0, 1.0}, kScaffoldingSeconds)
        .set_trans(TransitionType::Back)
        .set_ease(EaseType::InOut);
    // The placing sound comes after both the fade and the growth have ended.
    tween->chain().tween_callback(play_place);
}

}  // namespace qm
