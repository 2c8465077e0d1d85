#pragma once
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/physics/StaticBody.h"

namespace qm {

class BridgeBuildingArea;
class CollisionShape;
class Sprite;
class Tween;

// One cell of a wooden bridge: the start on the land side, a middle board, or the end. Its
// two water sides are closed by colliders on the bridges' layer, which walkers keep while the
// bridge lets them over the water; the end also closes its far side until it reaches land and
// carries the building area one cell beyond.
class BridgePart : public StaticBody {
public:
    enum class Role { Start, Middle, End };
    static constexpr const char* kStartScene = "src/Objects/BridgeStart";
    static constexpr const char* kMiddleScene = "src/Objects/BridgeMiddle";
    static constexpr const char* kEndScene = "src/Objects/BridgeEnd";
    static constexpr const char* kSheet = "assets/bridges/wood_bridge.png";
    static constexpr int kSheetColumns = 4;
    static constexpr int kSheetRows = 3;
    // The blink of a counted strike: a white flash fading back.
    static constexpr double kBlinkSeconds = 0.25;
    static constexpr double kBlinkBrightness = 2.5;
    // The side colliders: thin walls along the part's edges.
    static constexpr double kWallHalfThickness = 1.0;

    explicit BridgePart(Role role);

    static void register_scenes();

    void _ready() override;

    Role get_role() const { return role_; }
    // The way the bridge runs; set before the part enters the tree.
    void set_direction(const Vector2& direction);
    const Vector2& get_direction() const { return direction_; }
    Vector2i get_cell() const;
    Sprite* get_sprite() const { return sprite_; }
    // How far the board hangs below its place (the walker's weight).
    void set_sag(const Vector2& sag);

    // A counted strike: the flash, then `struck`.
    void blink();

    // --- the end part ---
    bool on_land = false;
    BridgeBuildingArea* get_building_area() const { return building_area_; }
    CollisionShape* get_end_collider() const { return end_collider_; }
    Vector2 get_center() const;
    // Re-checks the far side: land under it closes building for good, a fence there goes, a
    // bridge ahead closes building.
    void update_collision();
    void disable_building();

    Signal<Vector2i> struck;
    Signal<> append_part;

private:
    void lay_out();

    Role role_;
    Vector2 direction_{1.0, 0.0};
    Sprite* sprite_ = nullptr;
    CollisionShape* top_collider_ = nullptr;
    CollisionShape* bottom_collider_ = nullptr;
    CollisionShape* end_collider_ = nullptr;
    BridgeBuildingArea* building_area_ = nullptr;
    std::shared_ptr<Tween> blink_tween_;
};

}  // namespace qm
