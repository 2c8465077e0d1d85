/*
 * Gives a plant its shared behaviour by working on nodes of its parent, the GenericObject root,
 * which it finds by name on each call. add_shared_parts creates the markers, sounds and clips
 * under the names that the getters later look for. look_up chooses the record that decides the
 * produce, its sheet and whether fruit falls at all. The keys of "fruits_fall" call back into the
 * plant for the sounds and the end of the fall. A missing root or node mostly turns a call into a
 * no-op or a null result.
 */
#include "Objects/FruitPlantController.h"

#include "Effects/SwayShaders.h"
#include "Objects/GenericObject.h"
#include "Objects/ResourceRules.h"
#include "Objects/SceneParts.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

FruitPlantController::FruitPlantController(std::string name, ItemsDb::Table table, std::string sway_path,
                                           double sway_height, double sway_scale)
    : Node2D(std::move(name)),
      table_(table),
      sway_path_(std::move(sway_path)),
      sway_height_(sway_height),
      sway_scale_(sway_scale) {}

GenericObject* FruitPlantController::get_root() const { return dynamic_cast<GenericObject*>(get_parent()); }

AnimationPlayer* FruitPlantController::get_animation_player() const {
    GenericObject* root = get_root();
    return root ? root->get_node_as<AnimationPlayer>("AnimationPlayer") : nullptr;
}

Sprite* FruitPlantController::get_sway_sprite() const {
    GenericObject* root = get_root();
    return root ? root->get_node_as<Sprite>(sway_path_) : nullptr;
}

// Indexes count from 0 but node names from 1, so index 0 finds "Fruit1Position".
Node2D* FruitPlantController::get_fruit_marker(int index) const {
    GenericObject* root = get_root();
    return root ? root->get_node_as<Node2D>("Fruit" + std::to_string(index + 1) + "Position") : nullptr;
}

// record_ only points into the database and owns nothing. An empty id or a missing database resets
// it to null, after which the produce is empty and both numbers read 0.
void FruitPlantController::look_up(const std::string& id) {
    const ItemsDb* db = singleton<ItemsDb>();
    record_ = db && !id.empty() ? db->find(table_, id) : nullptr;
}

std::string FruitPlantController::get_produce() const {
    return record_ ? record::get_string(*record_, "produce", "") : std::string();
}

int FruitPlantController::get_resource() const {
    return record_ ? static_cast<int>(record::get_int(*record_, "resource", 0, 0, 1000)) : 0;
}

int FruitPlantController::get_produce_time() const {
    return record_ ? static_cast<int>(record::get_int(*record_, "produceTime", 0, 0, 1000000)) : 0;
}

void FruitPlantController::start_wind(double strength) {
    Sprite* sprite = get_sway_sprite();
    if (!sprite) return;
    // A wind of 0.05 is under the limit of 0.1 and takes the material off, so is_swaying then
    // turns false.
    if (strength < kMinSwayStrength) {
        stop_wind();
        return;
    }
    // The strength scales linearly: a sway_scale_ of 2.0 at wind 0.5 gives 1.0. Each call sets a
    // material with a newly drawn offset.
    sprite->set_material(SwayShaders::wind_material(sway_height_, sway_scale_ * strength,
                                                    Random::global().randf_range(0.0, kSwayOffsetRange)));
}

void FruitPlantController::stop_wind() {
    if (Sprite* sprite = get_sway_sprite()) sprite->set_material(nullptr);
}

// The material itself is the state: there is no separate flag to keep in step with start_wind and
// stop_wind.
bool FruitPlantController::is_swaying() const {
    const Sprite* sprite = get_sway_sprite();
    return sprite && sprite->get_material();
}

void FruitPlantController::play_fall_sound(int index) {
    if (get_produce().empty()) return;
    GenericObject* root = get_root();
    auto* sound = root ? root->get_node_as<AudioStreamPlayer2D>("Fall" + std::to_string(index + 1)) : nullptr;
    if (!sound) return;
    sound->set_pitch_scale(Random::global().randf_range(kFallPitchLow, kFallPitchHigh));
    sound->play();
}

void FruitPlantController::drop_fruits() {
    const std::string produce = get_produce();
    if (produce.empty()) return;
    for (int i = 0; i < kFruitMarkers; ++i) {
        const Node2D* marker = get_fruit_marker(i);
        // A missing marker does not lose its fruit, which lands at the plant's own position
        // instead.
        const Vector2 at = marker ? marker->get_global_position() : get_global_position();
        ResourceRules::drop(produce, at, ResourceRules::Arrival::Spawned, this);
    }
}

// The keys below capture the raw pointer c, so the controller must live as long as the player can
// run them.
AnimationPlayer* FruitPlantController::add_shared_parts(GenericObject& root, Sprite* sheet_sprite,
                                                        FruitPlantController* c,
                                                        const std::array<Vector2, 3>& fruit_positions, int ripe_frame) {
    for (size_t i = 0; i < fruit_positions.size(); ++i) {
        root.add_child(std::make_unique<Node2D>("Fruit" + std::to_string(i + 1) + "Position"))
            ->set_position(fruit_positions[i]);
    }
    for (int i = 1; i <= kFruitMarkers; ++i) SceneParts::add_sound(root, "Fall" + std::to_string(i), kFallSound);
    auto* player = root.add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    Animation& impact = player->add_animation("impact", kImpactSeconds);
    // Four frames at steps of 0.1 s, then the ripe frame at 0.4 s, exactly the clip's end.
    SceneParts::add_frames(impact, sheet_sprite, {{0.0, 0}, {0.1, 1}, {0.2, 2}, {0.3, 3}, {kImpactSeconds, ripe_frame}});
    Animation& fall = player->add_animation("fruits_fall", kFruitsFallSeconds);
    // The ripe frame comes at 0.6 s, leaving 0.2 s before the clip ends. The sounds at 0.3, 0.45
    // and 0.6 s fall together with frame 6, frame 7 and the ripe frame.
    SceneParts::add_frames(fall, sheet_sprite, {{0.0, 4}, {0.15, 5}, {0.3, 6}, {0.45, 7}, {0.6, ripe_frame}});
    const int calls = fall.add_method_track(c);
    fall.add_method_key(calls, kFruitFallMoments[0], "_on_FruitFall1", [c] { c->_on_FruitFall1(); });
    fall.add_method_key(calls, kFruitFallMoments[1], "_on_FruitFall2", [c] { c->_on_FruitFall2(); });
    fall.add_method_key(calls, kFruitFallMoments[2], "_on_FruitFall3", [c] { c->_on_FruitFall3(); });
    fall.add_method_key(calls, kFruitsFallSeconds, "_on_AnimationPlayer_fruits_fall_finished",
                        [c] { c->_on_AnimationPlayer_fruits_fall_finished(); });
    return player;
}

void FruitPlantController::sway_with_weather() {
    const Weather* weather = singleton<Weather>();
    // A wind of exactly 0 leaves the sprite as it is; a weak one still goes to start_wind, which
    // stops the sway.
    if (weather && weather->wind_strength != 0.0) start_wind(weather->wind_strength);
}

void FruitPlantController::play_impact() {
    AnimationPlayer* player = get_animation_player();
    // Hitting the plant during "fruits_fall" must not cut that clip, or its end call would be
    // lost.
    if (player && !player->is_playing()) player->play("impact", kImpactSpeed);
}

void FruitPlantController::finish_running_fruits_fall() {
    AnimationPlayer* player = get_animation_player();
    if (player && player->is_playing() && player->get_current_animation() == "fruits_fall") {
        // Stopping keeps the clip from reaching its last key, so the end is called by hand, once.
        // Fall sounds not yet reached are skipped.
        player->stop();
        _on_AnimationPlayer_fruits_fall_finished();
    }
}

void FruitPlantController::fell() {
    GenericObject* root = get_root();
    if (!root) return;
    // The sand is restored while the root still stands in its place, before it is queued to be
    // freed.
    ResourceRules::restore_sand(*root);
    root->queue_free();
}

void FruitPlantController::play_interrupting(const std::string& clip, double speed) {
    AnimationPlayer* player = get_animation_player();
    if (!player) return;
    // This also cuts a running "fruits_fall" before its end call; finish_running_fruits_fall has
    // to come first where the fruit must still land.
    player->stop();
    player->play(clip, speed);
}

void FruitPlantController::show_sheet(Sprite& sprite, const std::array<const char*, 5>& sheets, int count,
                                      bool ripe) const {
    int index = ripe ? get_resource() : 0;
    // A resource without a sheet shows the plain one: with a count of 4, resource 3 is used but 4
    // becomes 0. The count must not exceed the array's 5 entries.
    if (index < 0 || index >= count) index = 0;
    sprite.set_texture(TextureCache::instance().get(sheets[static_cast<size_t>(index)]));
}

}  // namespace qm
