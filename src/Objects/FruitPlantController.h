#pragma once
#include <array>
#include <memory>
#include <string>

#include "Data/ItemsDb.h"
#include "Level/DailyParticipants.h"
#include "Weather/WindSwaying.h"
#include "engine/core/Node2D.h"
#include "engine/core/Value.h"

namespace qm {

class Animation;
class AnimationPlayer;
class AudioStreamPlayer2D;
class GenericObject;
class Sprite;

// What trees and bushes share: the record of their kind, a sprite whose sheet shows the fruit,
// three fruit markers where the harvest lands, the fall sounds, the wind sway and the rules of
// their animations ("impact" waits for a free moment, the others interrupt).
class FruitPlantController : public Node2D, public DailyParticipant, public WindSwaying {
public:
    static constexpr int kFruitMarkers = 3;
    static constexpr double kImpactSpeed = 1.5;
    static constexpr double kFruitsFallSpeed = 1.5;
    static constexpr double kFallPitchLow = 0.6;
    static constexpr double kFallPitchHigh = 1.5;
    // "offset" of the wind sway is drawn from 0 to this, so neighbours sway out of step.
    static constexpr double kSwayOffsetRange = 100.0;
    // A wind below this is no wind for the sway.
    static constexpr double kMinSwayStrength = 0.1;

    // `sway_path`: the swaying sprite, from the root; `sway_height` and `sway_scale` its wind sway's
    // "heightOffset" and its "strengthScale" at wind 1.0.
    FruitPlantController(std::string name, ItemsDb::Table table, std::string sway_path, double sway_height,
                         double sway_scale);

    // --- state shared by both kinds (saved by each under its own keys) ---
    double grow_progress = 999.0;
    bool harvestable_fruits = true;
    bool destroyed = false;
    int produce_count = 3;
    int toughness = 0;
    int max_toughness = 0;

    // Sways its sprite at `strength` (a wind below kMinSwayStrength stops it).
    void start_wind(double strength = 1.0) override;
    void stop_wind() override;
    bool is_swaying() const;

    // The record of the kind (null when the id names none).
    const Value* get_record() const { return record_; }
    std::string get_produce() const;
    int get_resource() const;
    int get_produce_time() const;

    // The fruit-fall sound `index` (0 to 2), at a random pitch, when the kind bears something.
    void play_fall_sound(int index);
    // Three plain pickups of the produce, one at each fruit marker.
    void drop_fruits();

    // The calls of "fruits_fall": the three fall sounds, then its end.
    void _on_FruitFall1() { play_fall_sound(0); }
    void _on_FruitFall2() { play_fall_sound(1); }
    void _on_FruitFall3() { play_fall_sound(2); }
    virtual void _on_AnimationPlayer_fruits_fall_finished() = 0;
    // The parts both scenes have, added to the root: the fruit markers, the three fall sounds
    // and the animation player with "impact" (frames 0-3) and "fruits_fall" (frames 4-7 and
    // its calls) on `sheet_sprite`, both ending on the ripe frame. Returns the player.
    static AnimationPlayer* add_shared_parts(GenericObject& root, Sprite* sheet_sprite, FruitPlantController* controller,
                                             const std::array<Vector2, 3>& fruit_positions, int ripe_frame);
    // The shared clips' lengths and the moments of the three fall sounds.
    static constexpr double kImpactSeconds = 0.4;
    static constexpr double kFruitsFallSeconds = 0.8;
    static constexpr std::array<double, 3> kFruitFallMoments{0.3, 0.45, 0.6};
    static constexpr const char* kFallSound = "assets/sounds/world/fruit_fall.wav";

    GenericObject* get_root() const;
    AnimationPlayer* get_animation_player() const;
    Sprite* get_sway_sprite() const;
    Node2D* get_fruit_marker(int index) const;

protected:
    // Looks the record of `id` up in this kind's table.
    void look_up(const std::string& id);
    // "impact", unless something already plays.
    void play_impact();
    // Sways at the weather's wind when it blows (the moment the plant is ready).
    void sway_with_weather();
    // When "fruits_fall" still runs, its end at once: the fruit lands before what cuts it short.
    void finish_running_fruits_fall();
    // The end of "destroy": the cell back to plain sand, the root freed.
    void fell();
    // Interrupts whatever plays.
    void play_interrupting(const std::string& clip, double speed = 1.0);
    // The root's sprite sheet for the record's `resource`, or the plain one (index 0).
    void show_sheet(Sprite& sprite, const std::array<const char*, 5>& sheets, int count, bool ripe) const;

private:
    ItemsDb::Table table_;
    std::string sway_path_;
    double sway_height_;
    double sway_scale_;
    const Value* record_ = nullptr;
};

}  // namespace qm
