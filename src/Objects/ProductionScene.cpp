/*
 * Builds the scene trees of production and storage objects from small helpers and lets products
 * fall out of them. A builder starts with make_root, which returns an owned root, then hangs
 * sounds, parts, icons and a drop point below it; each add function gives ownership to the parent
 * and returns a plain pointer for the controller to keep. At run time the point from spread_around
 * can be handed to drop as the landing place. Nothing is stored here: textures, sounds, item
 * records and the random generator come from shared caches and singletons.
 */
#include "Objects/ProductionScene.h"

#include "Data/ItemsDb.h"
#include "Objects/GenericObject.h"
#include "Objects/PlaceableManagerInstancer.h"
#include "Objects/PlainConstructionController.h"
#include "Objects/ProductionSheet.h"
#include "Utils/GameUtils.h"
#include "Utils/SheetLayout.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm::production_scene {

// The caller owns the root until it joins a tree; the sprite already belongs to the root, so the
// pointer passed to set_sprite is only a reference to that child.
std::unique_ptr<GenericObject> make_root(const std::string& name, const std::string& group, const std::string& item_id) {
    auto root = std::make_unique<GenericObject>(name);
    root->add_to_group(group);
    root->interactable = true;
    auto* sprite = root->add_child(std::make_unique<Sprite>("Sprite"));
    sprite->set_texture(TextureCache::instance().get(kConstructionSheet));
    // The same picture, at the same place, as the construction preview showed; the same cells.
    PlainConstructionController::show_construction(*sprite, item_id);
    const PlaceableManagerInstancer catalogue;
    // Both catalogue offsets are summed, so a change to either one moves the finished object.
    sprite->set_offset(catalogue.construction_offset(item_id) + catalogue.obj_offset(item_id));
    root->extended = PlaceableManagerInstancer::extended_cells(item_id);
    root->set_sprite(sprite);
    return root;
}

AudioStreamPlayer2D* add_sound(Node& parent, const std::string& name, const std::string& path, bool looping) {
    auto* sound = parent.add_child(std::make_unique<AudioStreamPlayer2D>(name));
    sound->set_stream(AudioStreamCache::load(path));
    sound->set_bus(kSoundBus);
    sound->set_max_distance(kSoundReach);
    sound->set_looping(looping);
    return sound;
}

Node2D* add_drop_point(Node& root, const Vector2& at) {
    auto* point = root.add_child(std::make_unique<Node2D>("DropPosition"));
    point->set_position(at);
    return point;
}

// Only the columns are set, because the production sheet is a single row; a second row would need
// set_vframes as in add_icon.
Sprite* add_part(Node& parent, const std::string& name, const Vector2& at, int frame) {
    auto* sprite = parent.add_child(std::make_unique<Sprite>(name));
    sprite->set_texture(TextureCache::instance().get(production_sheet::kPath));
    sprite->set_hframes(production_sheet::kColumns);
    sprite->set_frame(frame);
    sprite->set_position(at);
    return sprite;
}

Sprite* add_icon(Node& parent, const std::string& name, const Vector2& at, double scale) {
    auto* icon = parent.add_child(std::make_unique<Sprite>(name));
    icon->set_texture(TextureCache::instance().get(kItemsSheet));
    icon->set_hframes(SheetLayout::ITEMS.columns);
    icon->set_vframes(SheetLayout::ITEMS.rows);
    icon->set_position(at);
    icon->set_scale({scale, scale});
    return icon;
}

// Gives -1 as well when there is no database, the id is empty, or "frame" is absent or not a
// number, so test for it before setting a frame. A fraction is cut: 7.9 gives 7.
int icon_frame(const std::string& id) {
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* record = db && !id.empty() ? db->by_id(id) : nullptr;
    if (!record || !record->is_object() || !record->contains("frame") || !(*record)["frame"].is_number()) return -1;
    return static_cast<int>((*record)["frame"].get<double>());
}

// With kGiftSpread around (100, 50), x lands between 92 and 108 and y between 51 and 58.
Vector2 spread_around(const Vector2& point, const Spread& spread) {
    Random& random = Random::global();
    return point + Vector2{random.randf_range(-spread.half_width, spread.half_width),
                           random.randf_range(spread.top, spread.bottom)};
}

void drop(const std::string& id, const Vector2& at, int count) {
    if (GameUtils* utils = singleton<GameUtils>()) utils->drop_item(id, at, count);
}

// A null sound is accepted and simply stays silent.
void play(AudioStreamPlayer2D* sound) {
    if (sound) sound->play();
}

}  // namespace qm::production_scene
