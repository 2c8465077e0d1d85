#include "Actor/Player.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace qm {

Player::Player() : Node2D("Player") {
    add_to_group(kGroup);
    body_ = add_child(std::make_unique<Sprite>("Body"));
    body_->set_centered(false);
    body_->set_hframes(kSheetColumns);
    body_->set_offset(-kAnchor);
}

void Player::_ready() {
    if (!body_->get_texture()) body_->set_texture(TextureCache::instance().get(kBodySheet));
    if (const auto& sheet = body_->get_texture()) body_->set_vframes(std::max(1, sheet->get_height() / kFrameSide));
}

}  // namespace qm
