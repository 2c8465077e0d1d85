/*
 * Assembles the gift box in its constructor, starting as a plain crate; the controller added last
 * picks the frame that matches the wrapping and handles the opening.
 */
#include "Objects/ItemsContainerBox.h"

#include "Objects/ItemsContainerBoxController.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

// The box stands on its cell's bottom.
constexpr Vector2 kSpriteOffset{0.0, -4.0};

}  // namespace

ItemsContainerBox::ItemsContainerBox() : GenericObject("ItemsContainerBox") {
    interactable = true;
    interactable_by_hand_only = true;
    auto* sprite = add_child(std::make_unique<Sprite>("Sprite"));
    sprite->set_texture(TextureCache::instance().get(kSheet));
    sprite->set_hframes(kLookFrames);
    sprite->set_frame(kPlainFrame);
    sprite->set_offset(kSpriteOffset);
    set_sprite(sprite);
    // The controller keeps a reference to the sprite, so the sprite must be made first and stay
    // alive as long as the controller uses it.
    add_child(std::make_unique<ItemsContainerBoxController>(*sprite));
}

void ItemsContainerBox::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<ItemsContainerBox>(); }, true);
}

}  // namespace qm
