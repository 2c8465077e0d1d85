/*
 * Spreads one hoe or watering hit over neighbouring cells by sending the same signal again for
 * each extra cell through the player's emit_hit. The farming level adds cells step by step, up to
 * a block of 3 by 3 at level 5 when facing along an axis.
 */
#include "Actor/PlayerImprovedAction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Actor/Player.h"
#include "Level/Storyline.h"
#include "Utils/Singleton.h"

namespace qm {

Player* PlayerImprovedAction::player() const { return dynamic_cast<Player*>(get_parent()); }

void PlayerImprovedAction::hoe(const Vector2& pos, const Vector2& dir) { widen("hoe_ground", pos, dir); }

void PlayerImprovedAction::water(const Vector2& pos, const Vector2& dir) { widen("water_ground", pos, dir); }

void PlayerImprovedAction::propagate_signal(const std::string& signal_name, const Vector2& cell) {
    if (Player* p = player()) p->emit_hit(signal_name, cell);
}

void PlayerImprovedAction::widen(const std::string& signal_name, const Vector2& pos, const Vector2& dir) {
    Player* p = player();
    if (!active || !p) return;
    const Storyline* story = singleton<Storyline>();
    const int level = story ? story->get_farming_level() : 0;
    const Vector2 d{std::round(dir.x), std::round(dir.y)};
    // The sideways axis: facing right, (1, 0), gives a = (0, 1) and b = (0, -1). A direction that
    // rounds to zero makes pos + d equal pos, which `done` then filters out.
    const Vector2 a = d.y == 0.0 ? Vector2{0.0, 1.0} : Vector2{1.0, 0.0};
    const Vector2 b = -a;
    // Each cell once per hit, the main one included.
    std::vector<Vector2> done{pos};
    auto hit = [&](const Vector2& cell) {
        if (std::find(done.begin(), done.end(), cell) != done.end()) return;
        done.push_back(cell);
        propagate_signal(signal_name, cell);
    };
    // From pos (4, 4) facing (1, 0), levels 1 to 3 add (5, 4), (4, 5) and (5, 5), level 4 adds (4,
    // 3) and (5, 3), and level 5 adds the column x = 6.
    if (level >= 1) hit(pos + d);
    if (level >= 2) hit(pos + a);
    if (level >= 3) hit(pos + d + a);
    // The farthest cells are a gift of the level: they cost no stamina.
    p->stamina_locked = true;
    if (level >= 4) {
        hit(pos + b);
        hit(pos + d + b);
    }
    if (level >= 5) {
        hit(pos + d * 2.0 + b);
        hit(pos + d * 2.0 + a);
        hit(pos + d * 2.0);
    }
    // PlayerStaminaController skips charges while this is set, so it has to be cleared before
    // returning or later tool use would stay free.
    p->stamina_locked = false;
}

}  // namespace qm
