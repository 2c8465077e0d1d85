#pragma once
#include <memory>
#include <vector>

#include "Utils/Persistent.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/Rope.h"
#include "engine/physics/StaticBody.h"

namespace qm {

class Area;
class BridgePart;
class CollisionObject;
class CollisionShape;
class CPUParticles2D;
class Node2D;
class TileMap;
class Timer;
class Tween;

// A wooden bridge (scene "src/Objects/Bridge", groups "BridgeSurface" and "Persist"): a row of
// 1 to 10 parts from a land edge over the water. Walkers on it stop colliding with the world's
// water edge; its boards sag under them. Three quick knocks at a landward part bring it down
// and give back `length` - 2 bridge items. Not a world object: it keeps its own record.
class Bridge : public StaticBody, public Persistent {
public:
    static constexpr const char* kSceneName = "src/Objects/Bridge";
    static constexpr const char* kGroup = "BridgeSurface";
    static constexpr int max_parts = 10;
    static constexpr int kDefaultLength = 3;
    static constexpr int kMaxToughness = 3;
    // Three strikes must fall within this of each other.
    static constexpr double kToughnessResetSeconds = 1.5;
    static constexpr double kIntersectCheckSeconds = 0.1;
    static constexpr double kReadySeconds = 0.1;
    static constexpr double kFadeSeconds = 1.0;
    // The walkers' check area and the crossing check: capsules along the span.
    static constexpr double kAreaRadius = 8.0;
    static constexpr double kAreaInset = 40.0;
    // The board softness from one part to ten.
    static constexpr double kSoftnessOne = 0.1;
    static constexpr double kSoftnessTen = 0.05;
    static constexpr double kBoardMass = 1.0;
    // The wood chips of the fall.
    static constexpr int kChipsAmount = 40;
    static constexpr double kChipsLifetime = 1.0;
    static constexpr double kChipsHalfExtentPerPart = 40.0;
    static constexpr double kChipsGravity = 98.0;
    // The refund lands around the last struck cell's centre.
    static constexpr double kRefundSpreadX = 10.0;
    static constexpr double kRefundAboveY = -5.0;
    static constexpr double kRefundBelowY = 10.0;

    Bridge();
    ~Bridge() override;

    static void register_scene();

    void _ready() override;
    void _physics_process(double delta) override;

    int length = kDefaultLength;
    Vector2 direction{1.0, 0.0};
    Vector2 body_offset{};

    // Picks the way a new bridge runs from its start cell (before it enters the tree).
    void detect_direction(const Vector2i& pos, const Vector2& walk, const TileMap& water);
    // One more middle part before the end (an item placed in the open end).
    void _on_BridgeEnd_append_part();
    void _on_Bridge_struck(const Vector2i& cell);
    // A counted tool strike on one of the cells (the player not on a bridge).
    void _on_Player_strike(const Vector2& cell);
    void _on_IntersectCheckTimer_timeout();

    int get_toughness() const { return toughness_; }
    bool is_falling() const { return falling_; }
    const std::vector<BridgePart*>& get_parts() const { return parts_; }
    BridgePart* get_end() const;
    Area* get_player_check_area() const { return player_check_; }
    Timer* get_toughness_reset_timer() const { return toughness_reset_timer_; }
    Node2D* get_resources_position() const { return resources_position_; }
    CPUParticles2D* get_destroy_particles() const { return destroy_particles_; }
    // The building area at the far end takes items (not at ten parts, nor during the fall).
    bool is_building_open() const;
    double softness() const;

    Value persist_save() const override;
    void persist_load(const Value& data) override;

private:
    void build_parts();
    void reset_areas();
    void reset_joints();
    void set_toughness(int value);
    void splash_resources();
    void release_walkers();
    void on_walker(Node* body, bool entered);
    Vector2 part_offset(int i) const;

    std::vector<BridgePart*> parts_;
    int toughness_ = kMaxToughness;
    bool falling_ = false;
    bool built_ = false;
    Node2D* parts_node_ = nullptr;
    Area* player_check_ = nullptr;
    Area* intersection_check_ = nullptr;
    CollisionShape* body_shape_ = nullptr;
    Node2D* center_position_ = nullptr;
    Node2D* resources_position_ = nullptr;
    Timer* toughness_reset_timer_ = nullptr;
    Timer* intersect_check_timer_ = nullptr;
    Timer* ready_timer_ = nullptr;
    CPUParticles2D* destroy_particles_ = nullptr;
    std::shared_ptr<Tween> destroy_tween_;
    std::vector<WeakRef<CollisionObject>> walkers_;
    Rope rope_;
};

}  // namespace qm
