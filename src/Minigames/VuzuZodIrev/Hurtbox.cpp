#include "Minigames/VuzuZodIrev/Hurtbox.h"

#include "Actor/Stats.h"

namespace qm::vuzuzodirev {

double Hurtbox::get_damage() const {
    const Stats* s = stats.get();
    return s ? s->damage : 0.0;
}

double Hurtbox::get_knockback_strength() const {
    const Stats* s = stats.get();
    return s ? s->knockback_strength : 0.0;
}

}  // namespace qm::vuzuzodirev
