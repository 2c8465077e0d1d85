#pragma once
#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"

namespace qm {

class Node;
class Node2D;
class PickableObject;
class Random;

// The rules the island's resource objects share (trees, bushes, stones, grass, mushrooms,
// bamboo, cacti): the skill level their hits read, experience, stamina, surprise eggs, drops
// as pickups, and the cell a felled object turns back into plain sand.
class ResourceRules {
public:
    // How a drop reaches the ground.
    enum class Arrival { Thrown, Falling, Spawned };
    static constexpr const char* kItemsGroup = "LevelItemsContainer";
    static constexpr const char* kSandGroup = "SandSurface";
    static constexpr int kPlainSand = 1;
    // Where scattered logs, stones and fibers land around their spot, in pixels.
    static constexpr double kSplashHalfWidth = 10.0;
    static constexpr double kSplashAbove = -5.0;
    static constexpr double kSplashBelow = 10.0;

    // The whole levels (0 to 5) reached at the last wake-up; 0 without a story.
    static int foraging_level();
    static int mining_level();
    // The mining level with its fraction.
    static double mining_level_part();
    static void add_foraging_exp(double amount);
    static void add_mining_exp(double amount);
    static void add_trees_destroyed();
    static void add_rocks_destroyed();

    static void charge_stamina(double cost);
    static void roll_surprise_egg(const Vector2& global_position);

    // The level's item container (first node of kItemsGroup), or null.
    static Node* items_container();
    // One pickup of the item at `global_position` in the item container, or in `fallback` when
    // there is none (nothing at all when `fallback` is null too).
    static PickableObject* drop(const std::string& item_id, const Vector2& global_position, Arrival arrival,
                                Node* fallback = nullptr);
    // A random spot around `centre` for a scattered drop.
    static Vector2 splash_position(const Vector2& centre, Random& random);

    static Vector2i cell_of(const Vector2& global_position);
    // One of `looks` pictures for a cell, the same every time: neighbours differ.
    static int look_for_cell(const Vector2i& cell, int looks);
    // The object's cell on the sand map becomes plain sand.
    static void restore_sand(const Node2D& object);

    // lerp(x, p..q to a..b) without clamping.
    static double lerp(double x, double p, double q, double a, double b) { return a + (b - a) * (x - p) / (q - p); }
};

}  // namespace qm
