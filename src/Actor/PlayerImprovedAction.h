#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class Player;

// Widens a hoe or watering hit to a block of cells that grows with the farming level (0 to 5
// stars as of the last wake-up), while the player holds the improved action.
class PlayerImprovedAction : public Node {
public:
    PlayerImprovedAction() : Node("ImprovedAction") {}

    bool active = false;

    void hoe(const Vector2& pos, const Vector2& dir);
    void water(const Vector2& pos, const Vector2& dir);
    // The player's signal with the cell, then the object's on that cell.
    void propagate_signal(const std::string& signal_name, const Vector2& cell);

private:
    Player* player() const;
    void widen(const std::string& signal_name, const Vector2& pos, const Vector2& dir);
};

}  // namespace qm
