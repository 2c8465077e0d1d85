#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/CanvasItem.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

using namespace qm;

namespace {

// An item whose transform changes without telling anyone, as a control's follows its layout.
class Drifting : public CanvasItem {
public:
    Drifting() : CanvasItem("Drifting") {}
    Transform2D get_transform() const override { return Transform2D::from_parts(offset, 0.0, {1.0, 1.0}); }
    Vector2 offset{};
};

// The global transform worked out anew from every canvas ancestor's transform, from the top.
Transform2D walked_global(const CanvasItem* item) {
    const CanvasItem* parent = item->get_parent_item();
    return parent ? walked_global(parent) * item->get_transform() : item->get_transform();
}

}  // namespace

// The kept global transform follows every change above an item once it has been asked for:
// a move, turn or scale of any ancestor, an ancestor that moves without telling, a move to
// another parent, a parent freed and replaced.
TEST(CanvasItem, TheKeptGlobalTransformFollowsEveryChangeAbove) {
    SceneTree tree;
    Node* scene = tree.set_current_scene(std::make_unique<Node>("Scene"));
    auto* top = scene->add_child(std::make_unique<Node2D>("Top"));
    auto* drifting = top->add_child(std::make_unique<Drifting>());
    auto* middle = drifting->add_child(std::make_unique<Node2D>("Middle"));
    auto* leaf = middle->add_child(std::make_unique<Node2D>("Leaf"));
    auto* other = scene->add_child(std::make_unique<Node2D>("Other"));
    leaf->set_position({3, 4});
    other->set_position({-50, 20});

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"top moves", [&] { top->set_position({100, 10}); }},
        {"top turns", [&] { top->set_rotation(std::numbers::pi / 2); }},
        {"middle grows", [&] { middle->set_scale({2, 3}); }},
        {"the drifting item moves untold", [&] { drifting->offset = {7, -7}; }},
        {"the leaf moves", [&] { leaf->set_position({-1, 9}); }},
        {"the middle goes under another parent", [&] { other->add_child(drifting->remove_child(middle)); }},
        {"the new parent moves", [&] { other->set_position({5, 5}); }},
        {"the parent is freed and a new one takes the middle", [&] {
             std::unique_ptr<Node> moved = other->remove_child(middle);
             scene->remove_child(other).reset();
             auto* fresh = scene->add_child(std::make_unique<Node2D>("Fresh"));
             fresh->set_position({-50, 20});
             fresh->add_child(std::move(moved));
         }},
    };
    EXPECT_EQ(leaf->get_global_transform(), walked_global(leaf));
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(leaf->get_global_transform(), walked_global(leaf)) << what;
        EXPECT_EQ(middle->get_global_transform(), walked_global(middle)) << what;
    }
    EXPECT_EQ(leaf->get_global_position(), Vector2(-50 - 1 * 2, 20 + 9 * 3));
}
