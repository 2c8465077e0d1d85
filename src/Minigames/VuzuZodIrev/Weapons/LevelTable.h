#pragma once
#include <array>

namespace qm::vuzuzodirev {

// One value per weapon level, 0 to 10.
using LevelRow = std::array<double, 11>;

}  // namespace qm::vuzuzodirev
