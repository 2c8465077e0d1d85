#include "Actor/FishingRod.h"

namespace qm {

bool FishingRod::throw_bobber(const Vector2& /*from*/, const Vector2& /*dir*/) { return false; }

void FishingRod::pulled() { hide(); }

}  // namespace qm
