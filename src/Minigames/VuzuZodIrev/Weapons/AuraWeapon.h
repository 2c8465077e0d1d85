#pragma once
#include "Minigames/VuzuZodIrev/Weapons/ArcadeWeapon.h"
#include "Minigames/VuzuZodIrev/Weapons/LevelTable.h"

namespace qm {
class AnimationPlayer;
class Timer;
}  // namespace qm

namespace qm::vuzuzodirev {

class Hurtbox;

// An aura around the player that hits every slime inside it once a period: Luna's guardian
// and the sprinkler spray, each with its own table.
class AuraWeapon : public ArcadeWeapon {
public:
    struct Table {
        LevelRow damage;
        LevelRow knockback;
        LevelRow period;
        LevelRow scale;
        LevelRow speed;
    };
    static const Table kLunasGuardian;
    static const Table kSprinklerSpray;
    static constexpr double kRadius = 16.0;
    static constexpr double kPulseSeconds = 1.0;

    AuraWeapon(const char* name, VuzuZodIrevGlobals::UpgradeTypes type, const Table& table, const char* clip, int frame);

    static void register_scenes();

    Node2D* visual_container() const { return visual_; }
    Hurtbox* hurtbox() const { return hurtbox_; }
    Timer* persistent_damage_timer() const { return timer_; }
    AnimationPlayer* animation() const { return animation_; }

protected:
    void apply_row(int level) override;
    void apply_enabled() override;

private:
    const Table& table_;
    const char* clip_;
    Node2D* visual_ = nullptr;
    Hurtbox* hurtbox_ = nullptr;
    Timer* timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace qm::vuzuzodirev
