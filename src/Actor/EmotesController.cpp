#include "Actor/EmotesController.h"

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
}

void EmotesController::show_emote(Emote emote) {
    bubble_->set_frame(static_cast<int>(emote) * kColumns + kFullFrame);
    bubble_->show();
}

void EmotesController::hide_emote() { bubble_->hide(); }

bool EmotesController::is_showing() const { return bubble_->is_visible(); }

}  // namespace qm
