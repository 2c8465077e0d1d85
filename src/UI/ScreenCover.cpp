#include "UI/ScreenCover.h"

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

namespace qm {

namespace {
void after_cover(Node* owner, std::function<void()> then) {
    SceneTree* tree = SceneTree::current();
    if (tree && owner) tree->call_deferred(owner, std::move(then));
}
}  // namespace

void ScreenCover::fade_in() {}

void ScreenCover::fade_out(Node* owner, std::function<void()> then) { after_cover(owner, std::move(then)); }

void ScreenCover::pick_transition_out(Node* owner, std::function<void()> then) { after_cover(owner, std::move(then)); }

void ScreenCover::transition_out(Node* owner, std::function<void()> then) { after_cover(owner, std::move(then)); }

bool ScreenCover::is_playing() { return false; }

}  // namespace qm
