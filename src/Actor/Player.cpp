#include "Actor/Player.h"

#include <algorithm>

#include "GameWorldState.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/render/Camera2D.h"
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
    // Everything that looks for the player or its view finds them through these two.
    if (GameWorldState* world = singleton<GameWorldState>()) world->player = this;
    if (GameUtils* utils = singleton<GameUtils>()) utils->camera = own_camera();
}

Camera2D* Player::own_camera() const {
    Camera2D* first = nullptr;
    for (Node* child : get_children()) {
        auto* camera = dynamic_cast<Camera2D*>(child);
        if (!camera) continue;
        if (camera->is_current()) return camera;
        if (!first) first = camera;
    }
    return first;
}

}  // namespace qm
