#pragma once
#include <array>
#include <memory>

#include "Utils/Persistent.h"
#include "engine/physics/StaticBody.h"

namespace qm {

class CollisionShape;
class Sprite;

// The wooden frame around the unfinished machine: hidden it shows nothing and its four legs
// let the player through; shown it stands and its legs block. It keeps its own save record.
class MachineScaffolding : public StaticBody, public Persistent {
public:
    static constexpr const char* kGroup = "MachineScaffolding";
    static constexpr const char* kSceneName = "src/Objects/MachineScaffolding";
    static constexpr const char* kSheet = "assets/objects/machine_scaffolding.png";
    // The picture is drawn at the machine's half scale, about the same anchor.
    static constexpr double kScale = 0.5;
    static constexpr Vector2 kOffset{0.0, -48.0};
    // The legs' centres from the machine's point, and their half size.
    static constexpr std::array<Vector2, 4> kLegs{Vector2{-20.0, -4.0}, Vector2{20.0, -4.0}, Vector2{-20.0, 4.0},
                                                  Vector2{20.0, 4.0}};
    static constexpr Vector2 kLegExtents{2.0, 2.0};

    MachineScaffolding();
    static void register_scene();

    bool hidden = true;

    void _ready() override;

    void enable_hidden();
    void disable_hidden();
    void update_state();

    Value persist_save() const override;
    void persist_load(const Value& data) override;

    Sprite* get_sprite() const { return sprite_; }
    const std::array<CollisionShape*, 4>& get_legs() const { return legs_; }

private:
    Sprite* sprite_ = nullptr;
    std::array<CollisionShape*, 4> legs_{};
};

}  // namespace qm
