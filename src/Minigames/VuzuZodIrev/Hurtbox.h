#pragma once
#include "engine/core/Signal.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/Area.h"

namespace qm {
class CollisionShape;
class Stats;
}

namespace qm::vuzuzodirev {

// An area that deals hits: a slime's toward the player, a weapon's or a piece's toward the
// slimes. Its damage and push come from the stats it is given, or 0 once they are gone.
class Hurtbox : public Area {
public:
    explicit Hurtbox(std::string name = "Hurtbox") : Area(std::move(name)) {}

    // A weapon's hurt circle of `radius` under `parent`, meeting the slimes' hit boxes only;
    // `shape` receives its collision shape, switched off when `starts_off`.
    static Hurtbox* add_weapon_hurtbox(Node& parent, double radius, bool starts_off = false,
                                       CollisionShape** shape = nullptr);

    WeakRef<Stats> stats;

    double get_damage() const;
    double get_knockback_strength() const;
    // Hits whatever overlaps it again.
    void send_attack() { attack.emit(this); }

    Signal<Hurtbox*> attack;
};

}  // namespace qm::vuzuzodirev
