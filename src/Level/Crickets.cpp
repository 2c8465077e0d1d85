/*
 * Spawns a random number of crickets around each member of the tree and bush groups, and later
 * asks the members of the cricket group to leave. Spawned crickets belong to the container, and no
 * list of them is kept here.
 */
#include "Level/Crickets.h"

#include <cmath>

#include "Actor/Cricket.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"

namespace qm {

// The weak reference yields null once the container is freed, and this node then takes its place.
Node* Crickets::get_container() const {
    Node* container = container_.get();
    return container ? container : const_cast<Crickets*>(this);
}

void Crickets::spawn_crickets() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    for (Node* node : tree->get_nodes_in_group(kTreeGroup)) spawn_around(node, kTreeMost, kTreeHalfWidth, kTreeTop, kTreeBottom);
    for (Node* node : tree->get_nodes_in_group(kBushGroup)) spawn_around(node, kBushMost, kBushHalfWidth, kBushTop, kBushBottom);
}

void Crickets::spawn_around(Node* root, double most, double half_width, double top, double bottom) {
    const auto* at = dynamic_cast<Node2D*>(root);
    if (!at) return;
    Random& random = Random::global();
    // Rounding makes the end counts half as likely as the inner ones: with most = 3, 0 and 3 come
    // up one time in six each, 1 and 2 one in three.
    const int count = static_cast<int>(std::round(random.randf_range(0.0, most)));
    Node* container = get_container();
    const auto* container_2d = dynamic_cast<Node2D*>(container);
    const Vector2 foot = at->get_global_position();
    for (int i = 0; i < count; ++i) {
        const Vector2 spot = foot + Vector2{random.randf_range(-half_width, half_width), random.randf_range(top, bottom)};
        auto cricket = std::make_unique<Cricket>();
        // The spot is global while a position is relative to the parent, so it is converted for a
        // 2D container.
        cricket->set_position(container_2d ? container_2d->to_local(spot) : spot);
        container->add_child(std::move(cricket));
    }
}

void Crickets::despawn_crickets() {
    if (SceneTree* tree = get_tree()) {
        // Going by group also reaches crickets added under an earlier container.
        tree->call_group(Cricket::kGroup, [](Node* node) {
            if (auto* cricket = dynamic_cast<Cricket*>(node)) cricket->despawn();
        });
    }
}

}  // namespace qm
