/*
 * Swaps a door between its shut and open frames as bodies enter and leave a circular area around
 * it. Both handlers first ask the parent house whether doors are enabled, and do nothing if they
 * are not.
 */
#include "Objects/Door.h"

#include "Level/PlayerHouse.h"
#include "Utils/SFXPlayerNode.h"
#include "Objects/FixtureAreas.h"
#include "Utils/Singleton.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

Door::Door() : StaticBody("Door") {
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_hframes(kSheetColumns);
    sprite_->set_vframes(kSheetRows);
    sprite_->set_frame(kClosedFrame);
    area_ = add_child(std::make_unique<Area>("DoorArea"));
    // Layer 0 keeps the area from being found by others; the mask lets it notice walkers.
    area_->set_collision_layer(0);
    area_->set_collision_mask(FixtureAreas::kWalkersMask);
    area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kAreaRadius)));
    // Comes after the sprite is made, because set_sheet writes to it.
    set_sheet(kDefaultSheet);
}

void Door::_ready() {
    area_->body_entered.connect(this, [this](Node* body) { _on_DoorArea_body_entered(body); });
    area_->body_exited.connect(this, [this](Node* body) { _on_DoorArea_body_exited(body); });
}

void Door::set_sheet(const std::string& sheet) {
    // The name is kept without its extension, which is added only for the texture lookup.
    sheet_ = sheet;
    sprite_->set_texture(TextureCache::instance().get(sheet + ".png"));
}

bool Door::doors_enabled() const {
    const auto* house = dynamic_cast<const PlayerHouse*>(get_parent());
    // A door whose parent is not a PlayerHouse counts as disabled.
    return house && house->doors_enabled;
}

void Door::_on_DoorArea_body_entered(Node* /*body*/) {
    if (!doors_enabled()) return;
    open_ = true;
    sprite_->set_frame(kOpenFrame);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->door_open();
}

void Door::_on_DoorArea_body_exited(Node* /*body*/) {
    if (!doors_enabled()) return;
    open_ = false;
    sprite_->set_frame(kClosedFrame);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->door_close();
}

}  // namespace qm
