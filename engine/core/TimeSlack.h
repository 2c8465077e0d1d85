#pragma once

namespace qm {

// Durations are reached by adding up frame steps, and sixty steps of 1/60 s can fall a hair
// short of one second. A countdown this close to its end counts as over, so it ends on the
// frame it should and not one frame late.
inline constexpr double kTimeSlack = 1e-9;

}  // namespace qm
