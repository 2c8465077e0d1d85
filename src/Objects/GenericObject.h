#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Utils/CellObject.h"
#include "Utils/Persistent.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/StaticBody.h"

namespace qm {

class Sprite;
class Tween;
class VisibilityNotifier2D;

// The root of every thing that stands on the island grid and answers the player: trees,
// stones, the well, furniture, machines. It pops in when made, can be destroyed three ways
// (always announcing `destroyed` first), can be hidden, stops drawing while off screen, and
// saves its controller's state as its own metadata. The object's logic lives in one child
// named after the root with "Controller" appended.
class GenericObject : public StaticBody, public CellObject, public Persistent {
public:
    static constexpr const char* kGroup = "GenericObject";
    static constexpr const char* kNotifierName = "VisibilityNotifier2D";
    // The pop-in grows the sprite from a quarter to full size while it fades in; destruction
    // runs the same the other way.
    static constexpr double kPopScaleSeconds = 0.25;
    static constexpr double kPopFadeSeconds = 0.15;
    static constexpr double kPopStartScale = 0.25;
    // The notifier's rectangle: a cell with room for tall sprites above it.
    static constexpr double kNotifierHalfWidth = 24.0;
    static constexpr double kNotifierTop = -56.0;
    static constexpr double kNotifierBottom = 16.0;

    explicit GenericObject(std::string name = "GenericObject");
    ~GenericObject() override;

    // --- settings of a scene or an instance ---
    bool destructable = false;
    bool interactable = false;
    bool interactable_by_hand_only = false;
    bool rotateable = false;
    bool hidden = false;
    bool restore_position = true;
    bool important = false;
    std::string resource_id;
    std::string unlock_id;
    std::string reward_id;
    std::vector<Vector2i> extended;
    Vector2 shifted{};

    // The sprite the pop-in and the destruction act on; a controller sets it when ready.
    void set_sprite(Sprite* node);
    Sprite* get_sprite() const;
    bool orig_construction_bit = false;
    bool orig_interactable = false;

    void _ready() override;

    // --- destruction ---
    void destruct();
    void instant_destruct();
    void force_destruct() override;

    void enable_interactable() { interactable = true; }
    void disable_interactable() { interactable = false; }
    void enable_hidden();
    void disable_hidden();

    // --- the cell registry ---
    bool is_important() const override { return important; }
    const std::vector<Vector2i>& get_extended() const override { return extended; }
    Vector2 get_shifted() const override { return shifted; }

    // --- saving ---
    Value persist_save() const override;
    void persist_load(const Value& data) override;

    VisibilityNotifier2D* get_notifier() const { return notifier_; }

    Signal<> loaded;
    Signal<> destroyed;
    Signal<> about_to_save;
    Signal<> interact;
    Signal<> rotate_object;
    Signal<> player_hoe_ground;
    Signal<> player_swing_axe;
    Signal<> player_swing_pickaxe;
    Signal<> player_water_ground;

private:
    // The steps of `destruct` after the test of `destructable`.
    void destroy_animated();
    void _on_player_hoe_ground();

    WeakRef<Sprite> sprite_;
    VisibilityNotifier2D* notifier_ = nullptr;
    std::shared_ptr<Tween> pop_tween_;
    std::shared_ptr<Tween> destroy_tween_;
};

}  // namespace qm
