/*
 * Ties one effect node to the LOVE buff: the node joins the tree while a weak reference tracks it,
 * so a second LOVE buff adds nothing while the first effect still exists.
 */
#include "Actor/PlayerBuffEffects.h"

#include "Effects/LoveBuffEffect.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

void PlayerBuffEffects::_on_PlayerStats_buff_added(const Stats::Buff& buff) {
    if (buff.type != Buffs::LOVE || love_) return;
    if (std::unique_ptr<Node> effect = SceneRegistry::instance(LoveBuffEffect::kSceneName)) {
        love_ = effect.get();
        add_child_node(std::move(effect));
    }
}

void PlayerBuffEffects::_on_PlayerStats_buff_expired(const Stats::Buff& buff) {
    if (buff.type != Buffs::LOVE) return;
    if (Node* effect = love_.get()) effect->queue_free();
    love_ = nullptr;
}

}  // namespace qm
