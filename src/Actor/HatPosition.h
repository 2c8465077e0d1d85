#pragma once
#include "engine/core/Node2D.h"

namespace qm {

// Where the hat sits on the player and which way it looks; the player's animations key both
// frame by frame.
class HatPosition : public Node2D {
public:
    enum Direction { dir_bottom = 1, dir_left = 2, dir_top = 4, dir_right = 8 };

    HatPosition() : Node2D("HatPosition") {}

    int direction = dir_bottom;
};

}  // namespace qm
