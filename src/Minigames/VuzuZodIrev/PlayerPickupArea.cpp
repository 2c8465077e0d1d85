/*
 * Passes a material's worth straight into the player's Stats, and does nothing once those are
 * gone.
 */
#include "Minigames/VuzuZodIrev/PlayerPickupArea.h"

#include "Actor/Stats.h"

namespace qm::vuzuzodirev {

void PlayerPickupArea::pickup_material(double count) {
    if (Stats* s = stats.get()) s->set_current_exp(s->get_current_exp() + count);
}

void PlayerPickupArea::pickup_health(double count) {
    if (Stats* s = stats.get()) s->set_health(s->get_health() + count);
}

}  // namespace qm::vuzuzodirev
