/*
 * Runs a lost tool that stays hidden until the player comes near. The drop area notices the player
 * and plays the fall, whose landing key opens the pickup area. An interaction area found there
 * becomes the target, the physics tick flies the tool to it with the flight shared with ground
 * items, and pickup() unlocks the tool, shows its tutorial panel and emits the signal. The two
 * collision shapes hold the stage: drop open means hidden, pickup open means revealed.
 */
#include "Objects/PickableTool.h"

#include "Actor/Player.h"
#include "Actor/PlayerLayers.h"
#include "Objects/PickableObject.h"
#include "UI/ToolMenu.h"
#include "UI/Tutorial.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/core/ValueText.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
constexpr double kMaxPixel = 1.0e6;

// Guards every use of a tool id as an index into the image and tutorial tables.
bool is_tool(int64_t value) { return value >= 0 && value < PickableTool::kToolCount; }
}  // namespace

PickableTool::PickableTool() : Node2D("PickableTool") {
    set_scene_file(kSceneName);
    add_to_group(SaveState::kPersistGroup);
    add_to_group(kGroup);

    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->hide();
    pickup_area_ = add_child(std::make_unique<Area>("PickupArea"));
    pickup_area_->set_collision_layer(0);
    pickup_area_->set_collision_mask(PlayerLayers::kInteractionBit);
    pickup_shape_ = pickup_area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kPickupRadius)));
    // Both shapes start closed, and apply_state opens the drop shape in _ready unless the tool is
    // disabled or collected.
    pickup_shape_->set_disabled(true);
    // Only the player's body reveals a tool, not a passing animal or a rolling log.
    drop_area_ = add_child(std::make_unique<Area>("DropArea"));
    drop_area_->set_collision_layer(0);
    drop_area_->set_collision_mask(PlayerLayers::kBodyBit);
    drop_shape_ = drop_area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kDropRadius)));
    drop_shape_->set_disabled(true);
    drop_sound_ = add_child(std::make_unique<AudioStreamPlayer2D>("DropSound"));
    drop_sound_->set_bus("SFX");
    drop_sound_->set_stream(AudioStreamCache::load(kDropSound));
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    build_animation();
}

PickableTool::~PickableTool() {
    // The tween would otherwise go on driving the sprite of a node that is gone.
    if (shrink_) shrink_->kill();
}

void PickableTool::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<PickableTool>(); }, true);
}

void PickableTool::enable_all_drops(SceneTree& tree) {
    // The group reaches the tools that are in the tree at this moment. Collected ones still
    // shrinking are passed over by enable_drop.
    tree.call_group(kGroup, [](Node* node) {
        if (auto* tool = dynamic_cast<PickableTool*>(node)) tool->enable_drop();
    });
}

void PickableTool::build_animation() {
    Animation& drop = animation_->add_animation("drop", kDropSeconds);
    // The sprite is hidden until the clip's first key shows it. A flag has no values in between,
    // hence the discrete track.
    const int shown = drop.add_value_track<bool>(sprite_, "visible", [this](const bool& on) { sprite_->set_visible(on); },
                                                 Animation::UpdateMode::Discrete);
    drop.add_key(shown, 0.0, true);
    const int fall = drop.add_value_track(CanvasProperties::position(sprite_));
    drop.add_key(fall, 0.0, Vector2(0.0, -kFallHeight));
    drop.add_key(fall, kLandSeconds, Vector2());
    // The bounce peaks halfway between landing and end: with a landing at 0.3 s and an end at 0.5
    // s it would come at 0.4 s.
    drop.add_key(fall, (kLandSeconds + kDropSeconds) / 2.0, Vector2(0.0, -kBounce));
    drop.add_key(fall, kDropSeconds, Vector2());
    const int alpha = drop.add_value_track(CanvasProperties::modulate_alpha(sprite_));
    drop.add_key(alpha, 0.0, 0.0);
    drop.add_key(alpha, kLandSeconds / 2.0, 1.0);
    const int calls = drop.add_method_track(this);
    // The pickup opens on landing, so a tool cannot be collected while it is still falling.
    drop.add_method_key(calls, kLandSeconds, "_on_AnimationPlayer_discover", [this] { _on_AnimationPlayer_discover(); });
}

void PickableTool::_ready() {
    drop_area_->body_entered.connect(this, [this](Node* body) { on_body_entered(body); });
    pickup_area_->area_entered.connect(this, [this](Area* area) {
        if (area && area->is_in_group(kInteractionGroup)) target_ = area;
    });
    // Only the current target's exit ends the flight; another area leaving changes nothing.
    pickup_area_->area_exited.connect(this, [this](Area* area) {
        if (area && area == target_.get()) target_ = nullptr;
    });
    apply_state();
}

// The look and areas of a tool not yet revealed; a record may arrive before or after ready.
void PickableTool::apply_state() {
    if (is_tool(tool_id)) sprite_->set_texture(TextureCache::instance().get(kImages[static_cast<size_t>(tool_id)]));
    sprite_->hide();
    // The record does not tell whether the tool was revealed, so a revealed but uncollected one is
    // hidden again after a load and falls anew when the player comes near.
    pickup_shape_->set_disabled(true);
    drop_shape_->set_disabled(disabled || picked_up);
}

void PickableTool::enable_drop() {
    if (picked_up) return;
    // The flag is cleared along with opening the shape because apply_state and the saved record
    // both go by it.
    disabled = false;
    drop_shape_->set_disabled(false);
}

void PickableTool::on_body_entered(Node* body) {
    // An open pickup shape means the tool has landed, and a playing clip means it is falling, so
    // walking in and out of the area does not repeat the fall.
    if (!body || !body->is_in_group(kPlayerGroup) || !pickup_shape_->is_disabled() || animation_->is_playing()) return;
    drop_sound_->play();
    animation_->play("drop");
}

void PickableTool::_on_AnimationPlayer_discover() { pickup_shape_->set_disabled(false); }

void PickableTool::_physics_process(double delta) {
    Area* area = target_.get();
    if (!area || !is_tool(tool_id)) return;
    // The flight has no readiness check of its own, since a target can only be found once the
    // pickup shape is open.
    if (PickableObject::fly_toward(*this, area->get_global_position(), acceleration, picked_up_distance, delta)) pickup();
}

void PickableTool::pickup() {
    if (picked_up || !target_.get()) return;
    // Set first, so a second call returns before unlocking or announcing the tool again.
    picked_up = true;
    // Collected: a save from now on must neither bring the tool back nor keep it following.
    remove_from_group(SaveState::kPersistGroup);
    // Ends the flight, so the tool shrinks on the spot where it was caught.
    target_ = nullptr;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->loot();
    shrink_ = PickableObject::shrink_away(*this, *sprite_);
    SceneTree* tree = get_tree();
    auto* player = dynamic_cast<Player*>(tree ? tree->get_first_node_in_group(kPlayerGroup) : nullptr);
    if (player && player->get_tool_menu()) player->get_tool_menu()->erase_disabled(tool_id);
    Tutorial* tutorial = singleton<Tutorial>();
    if (tutorial && is_tool(tool_id)) tutorial->ui_show(kTutorialPanels[static_cast<size_t>(tool_id)]);
    // Emitted last, so listeners run after the tool menu and the tutorial have been dealt with.
    tool_picked_up.emit(tool_id);
}

// --- the record ---

Value PickableTool::persist_save() const {
    Value out = record::header(*this);
    out["global_position"] = ValueText::from_vector2(get_global_position());
    out["disabled"] = disabled;
    out["picked_up"] = picked_up;
    out["tool_id"] = tool_id;
    return out;
}

void PickableTool::persist_load(const Value& data) {
    if (!data.is_object()) return;
    if (const std::optional<Vector2> p = record::get_vector2(data, "global_position", kMaxPixel)) set_global_position(*p);
    // A tool id outside the wheel's tools keeps the scene's own: it picks the image and the
    // tool to unlock.
    tool_id = static_cast<int>(record::get_int(data, "tool_id", tool_id, 0, kToolCount - 1));
    // A missing flag keeps the value the node already has.
    disabled = record::get_bool(data, "disabled", disabled);
    if (record::get_bool(data, "picked_up", false)) {
        // Written by an older game mid-collection: the tool was handed over already.
        picked_up = true;
        remove_from_group(SaveState::kPersistGroup);
    }
    // Stopped before the state is applied, as a fall still running would show the sprite again and
    // open the pickup at its landing key.
    animation_->stop();
    apply_state();
}

}  // namespace qm
