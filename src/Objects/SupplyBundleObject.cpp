/*
 * Builds the common root of the bundle objects and hands it to the caller, who owns it and adds
 * the controller and whatever else the object needs.
 */
#include "Objects/SupplyBundleObject.h"

#include "Objects/GenericObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

std::unique_ptr<GenericObject> make_bundle_object(const std::string& name, const std::string& scene,
                                                  const std::string& group, const std::string& bundle_id,
                                                  const std::string& sheet, const Vector2& offset, int columns,
                                                  int rows) {
    auto root = std::make_unique<GenericObject>(name);
    root->set_scene_file(scene);
    root->add_to_group(group);
    root->interactable = true;
    root->restore_position = false;
    root->hidden = true;
    // The bundle's id travels on the root as its resource_id.
    root->resource_id = bundle_id;
    auto sprite = std::make_unique<Sprite>("Sprite");
    sprite->set_texture(TextureCache::instance().get(sheet));
    sprite->set_hframes(columns);
    sprite->set_vframes(rows);
    sprite->set_offset(offset);
    // add_child takes over the sprite and returns a plain pointer to it, which set_sprite can use
    // after the move.
    root->set_sprite(root->add_child(std::move(sprite)));
    return root;
}

}  // namespace qm
