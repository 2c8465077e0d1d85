/*
 * Picks an island seed from the fixed table with an inclusive index from 0 to 14; the reseeding
 * also affects later draws from the shared generator.
 */
#include "Minigames/VuzuZodIrev/LevelsCollection.h"

#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "engine/core/Random.h"

namespace qm::vuzuzodirev {

uint64_t LevelsCollection::pick_one() const {
    Random& random = Random::global();
    VuzuZodIrevGlobals::reseed(random);
    return levels_collection[static_cast<size_t>(random.randi_range(0, levels_collection.size() - 1))];
}

}  // namespace qm::vuzuzodirev
