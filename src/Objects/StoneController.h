#pragma once
#include <memory>

#include "Level/DailyParticipants.h"
#include "engine/core/Node2D.h"

namespace qm {

class GenericObject;
class Random;
class Tween;

// A stone (scenes "src/Objects/Stone1" to "Stone9", root in the group "Stone"; docs/objects.md
// has the table of the nine). The pickaxe chips it with a puff, throwing a stone (and some
// clay) while the day's allowance lasts; the last hit crushes it in a burst of smoke, scatters
// stones when it is a boulder, and fades it away, leaving plain sand. The small ones can also
// be picked up by hand or hoed off whole. Every night it is whole again.
class StoneController : public Node2D, public DailyParticipant {
public:
    enum class CrushTypes { DEFAULT, BIG, EXTRA_BIG };
    static constexpr const char* kGroup = "Stone";
    static constexpr int kSceneCount = 9;
    static constexpr int clay_base_chance = 10;
    static constexpr double kClayChancePerLevel = 5.0;
    static constexpr double kCrushExp = 0.75;
    static constexpr double kSplashExpEach = 3.0;
    // Boulders scatter more stones with the mining level from this many on.
    static constexpr int kSplashRaiseFrom = 5;
    // Where a clay lands around its spot.
    static constexpr double kClayHalfWidth = 10.0;
    static constexpr double kClayBelow = 10.0;

    StoneController() : Node2D("StoneController") {}
    ~StoneController() override;

    // The scene name of stone n (1 to 9).
    static std::string scene_name(int n);
    // Registers the nine stone scenes.
    static void register_scenes();

    int toughness = 1;
    int max_toughness = 1;
    int max_resources = 3;
    int splash_amount = 0;
    double crush_duration = 0.6;
    CrushTypes crush_type = CrushTypes::DEFAULT;
    int resources = 0;
    bool crushed = false;

    void _ready() override;

    void drop_stone();
    // One clay roll: a clay at `pos` (plus a small random offset) when the draw of 0 to 99 is
    // below the chance at the fractional mining level.
    void rand_drop_clay(Node* container, double mining_level, const Vector2& pos, bool vertical = true);
    void rand_drop_clay(Node* container, double mining_level, const Vector2& pos, bool vertical, Random& random);
    // Whether a draw of 0 to 99 gives clay at the fractional mining level.
    static bool clay_drawn(int draw, double mining_level);
    // The stones a crush scatters at the fractional mining level.
    static int splash_count(int splash_amount, double mining_level);
    void splash_stone();
    void crush_stone();
    void smoke_fx();
    void crush_fx();
    // The day clock's nightly step.
    void advance_cycle() override;

    void _on_Stone_player_swing_pickaxe();
    void _on_Stone_destroyed();
    void _on_Stone_interact();
    void _on_Tween_tween_all_completed();

private:
    GenericObject* get_root() const;
    Vector2 drop_position() const;

    std::shared_ptr<Tween> tween_;
};

}  // namespace qm
