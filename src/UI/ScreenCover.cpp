/*
 * Passes the title flow's transitions to the screen fader and runs a callback when the cover is
 * done. The covering calls register the callback first and start the animation second. Without a
 * fader the callback is deferred and nothing is drawn.
 */
#include "UI/ScreenCover.h"

#include "UI/ScreenFader.h"
#include "Utils/Singleton.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/core/WeakRef.h"

namespace qm {

namespace {
// Runs `then` once the fader has finished what it was just asked, or at the end of the frame
// when there is no fader.
void after_cover(ScreenFader* fader, Node* owner, std::function<void()> then) {
    // Without an owner `then` is dropped, though the callers still start the cover.
    if (!owner) return;
    WeakRef<Node> alive(owner);
    auto guarded = [alive, then = std::move(then)] {
        if (alive.get()) then();
    };
    if (fader) {
        // One-shot, because the fader emits this signal after later animations too.
        fader->animation_finished.connect(owner, std::move(guarded), CONNECT_ONE_SHOT);
        return;
    }
    // Deferred, so the callback does not run inside the caller's own call. With no scene tree,
    // `then` is not run.
    if (SceneTree* tree = SceneTree::current()) tree->call_deferred(owner, std::move(guarded));
}
}  // namespace

void ScreenCover::fade_in() {
    if (ScreenFader* fader = singleton<ScreenFader>()) fader->fade_in();
}

void ScreenCover::fade_out(Node* owner, std::function<void()> then) {
    ScreenFader* fader = singleton<ScreenFader>();
    // Connected before the fade starts, so its end cannot be missed.
    after_cover(fader, owner, std::move(then));
    if (fader) fader->fade_out();
}

void ScreenCover::pick_transition_out(Node* owner, std::function<void()> then) {
    ScreenFader* fader = singleton<ScreenFader>();
    after_cover(fader, owner, std::move(then));
    if (fader) fader->pick_transition_out(ScreenFader::scene_change_masks(), ScreenFader::WHEATFIELD);
}

void ScreenCover::transition_out(Node* owner, std::function<void()> then) {
    ScreenFader* fader = singleton<ScreenFader>();
    after_cover(fader, owner, std::move(then));
    if (fader) fader->transition_out(ScreenFader::WIPE_ZIG_ZAG, ScreenFader::WHEATFIELD);
}

bool ScreenCover::is_playing() {
    const ScreenFader* fader = singleton<ScreenFader>();
    return fader && fader->is_playing();
}

}  // namespace qm
