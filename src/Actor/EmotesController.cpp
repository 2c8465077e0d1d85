/*
 * Shows one frame of the emotes sheet as a bubble. Showing an emote either starts the one-shot
 * timer, whose timeout hides the bubble, or stops it so that the bubble stays.
 */
#include "Actor/EmotesController.h"

#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

EmotesController::EmotesController() : Node2D("EmotesController") {
    bubble_ = add_child(std::make_unique<Sprite>("Bubble"));
    bubble_->set_centered(false);
    bubble_->set_offset(-kAnchor);
    bubble_->set_position(kBubbleOffset);
    bubble_->set_texture(TextureCache::instance().get(kSheet));
    bubble_->set_hframes(kColumns);
    bubble_->set_vframes(kRows);
    bubble_->hide();
    max_emote_timer_ = add_child(std::make_unique<Timer>("MaxEmoteTimer", kPuzzledSeconds, true));
}

void EmotesController::_ready() {
    max_emote_timer_->timeout.connect(this, [this] { hide_emote(); });
}

void EmotesController::show_emote(Emote emote, double seconds) {
    emote_ = emote;
    // Frames count along the rows: PUZZLED gives 3 * 4 + 2 = 14.
    bubble_->set_frame(static_cast<int>(emote) * kColumns + kFullFrame);
    bubble_->show();
    if (seconds > 0.0) {
        max_emote_timer_->start(seconds);
    } else {
        // Otherwise the time left from an earlier emote would hide this one.
        max_emote_timer_->stop();
    }
}

void EmotesController::hide_emote() { bubble_->hide(); }

bool EmotesController::is_showing() const { return bubble_->is_visible(); }

}  // namespace qm
