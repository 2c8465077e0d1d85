#pragma once
#include <memory>

#include "engine/core/Value.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"

namespace qm {

class Node;
class Node2D;
class Random;

// What every piece of farm work shares: its reward in farming experience, its cost in
// stamina, and the grid arithmetic between the player's cells and pixels.
namespace farm_work {

// Adds to the story's farming experience, kept within its bounds.
void add_farming_exp(double amount);
// Charges the player's stamina through the shared stamina signal.
void spend_stamina(double cost);
// A cell given as a vector (the player's hits) as whole numbers, rounded down.
Vector2i to_cell(const Vector2& cell);
// The pixel of a cell's top-left corner, and its centre.
Vector2 cell_origin(const Vector2i& cell);
Vector2 cell_centre(const Vector2i& cell);
// The first node of the group in the node's tree, or null.
Node* first_in_group(const Node& node, const char* group);
// Sets the node's global position from a record's "global_position" text, when it holds one
// within the level's reach.
void load_position(Node2D& node, const Value& data);
// Puts a new node into a container at a global position.
Node* add_at(Node& container, std::unique_ptr<Node2D> node, const Vector2& global_position);
// The generator a farm node draws from: its own when a test fixes one, else the global one.
Random& generator(Random* own);

}  // namespace farm_work

}  // namespace qm
