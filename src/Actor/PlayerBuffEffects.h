#pragma once
#include "Actor/Stats.h"
#include "engine/core/Node2D.h"
#include "engine/core/WeakRef.h"

namespace qm {

// Shows the love effect over the player while a LOVE buff lasts.
class PlayerBuffEffects : public Node2D {
public:
    PlayerBuffEffects() : Node2D("BuffEffects") {}

    void _on_PlayerStats_buff_added(const Stats::Buff& buff);
    void _on_PlayerStats_buff_expired(const Stats::Buff& buff);
    Node* get_love_effect() const { return love_.get(); }

private:
    WeakRef<Node> love_;
};

}  // namespace qm
