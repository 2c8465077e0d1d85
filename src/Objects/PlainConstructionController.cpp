/*
 * Builds and dresses constructions that need only a picture and a body. register_scene stores a
 * factory that makes the root and hangs the controller under it; once in the tree, the
 * controller's _ready reads the item id from the root, then sets the further cells, picture and
 * offset. The id has to be on the root before it enters the tree, because it is read only there.
 */
#include "Objects/PlainConstructionController.h"

#include "Data/ItemsDb.h"
#include "Objects/GenericObject.h"
#include "Objects/PlaceableManager.h"
#include "Objects/PlaceableManagerInstancer.h"
#include "Utils/GameUtils.h"
#include "Utils/SheetLayout.h"
#include "Utils/Singleton.h"
#include "GameWorldState.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// The catalogue gives turns in degrees while the body takes radians: 90 becomes about 1.5708.
constexpr double kDegrees = 3.14159265358979323846 / 180.0;
}

PlainConstructionController::PlainConstructionController(std::string name, std::string default_id)
    : Node(std::move(name)), default_id_(std::move(default_id)) {}

std::unique_ptr<GenericObject> PlainConstructionController::make_root(const std::string& name, std::string_view item_id) {
    auto root = std::make_unique<GenericObject>(name);
    // Clears the whole mask first, so that just the two bits set below remain.
    root->set_collision_layer(0);
    root->set_collision_layer_bit(GameUtils::WORLD_BIT, true);
    root->set_collision_layer_bit(GameUtils::CONSTRUCTIONS_BIT, true);
    auto* sprite = root->add_child(std::make_unique<Sprite>("Sprite"));
    sprite->set_texture(TextureCache::instance().get(kSheet));
    const auto capsule = PlaceableManagerInstancer().construction_collision(item_id);
    auto* body = root->add_child(std::make_unique<CollisionShape>(
        "CollisionShape", Shape2D::capsule(capsule ? capsule->radius : PlaceableManager::kCapsuleRadius,
                                           capsule ? capsule->height : PlaceableManager::kCapsuleHeight)));
    // Without a catalogue capsule the body keeps its default position and rotation.
    if (capsule) {
        body->set_position(capsule->position);
        body->set_rotation(capsule->rotation_degrees * kDegrees);
    }
    return root;
}

void PlainConstructionController::register_scene(const std::string& scene_name, const std::string& name,
                                                 std::string_view default_id) {
    // The factory runs long after this call, so it captures its own strings; a captured
    // string_view could outlive its text.
    const std::string id(default_id);
    SceneRegistry::add(
        scene_name,
        [name, id] {
            // The instancer sets the item id on the root only after this factory has returned, so
            // the body is built from the default id and the picture is left to _ready.
            auto root = make_root(name, id);
            root->add_child(std::make_unique<PlainConstructionController>(name + "Controller", id));
            return root;
        },
        true);
}

void PlainConstructionController::show_construction(Sprite& sprite, std::string_view item_id) {
    const PlaceableManagerInstancer catalogue;
    if (const auto region = catalogue.construction_region(item_id)) {
        // The region already cuts out the one picture, so the frame grid is reduced to a single
        // cell; otherwise the region would be divided again.
        sprite.set_hframes(1);
        sprite.set_vframes(1);
        sprite.set_frame(0);
        sprite.set_region_enabled(true);
        sprite.set_region_rect(*region);
    } else {
        // Undoes what the region branch sets, so the same sprite can switch between items of both
        // kinds.
        sprite.set_region_enabled(false);
        sprite.set_hframes(SheetLayout::CONSTRUCTIONS.columns);
        sprite.set_vframes(SheetLayout::CONSTRUCTIONS.rows);
        int frame = 0;
        if (const ItemsDb* db = singleton<ItemsDb>()) {
            if (const Value* record = db->by_id(item_id); record && record->contains("construction_frame") &&
                                                          (*record)["construction_frame"].is_number()) {
                // A fractional number loses its fraction: 12.7 gives frame 12.
                frame = static_cast<int>((*record)["construction_frame"].get<double>());
            }
        }
        // A frame beyond the sheet is ignored and the sprite keeps the one it had. Without a
        // database, record or number, frame 0 is shown.
        if (frame >= 0 && frame < SheetLayout::CONSTRUCTIONS.frames()) sprite.set_frame(frame);
    }
}

void PlainConstructionController::_ready() {
    auto* root = dynamic_cast<GenericObject*>(get_parent());
    if (!root) return;
    const Value meta = root->get_meta(GameWorldState::kConstructionMeta);
    shown_id_ = default_id_;
    // An id of another scene keeps this scene's own look.
    if (meta.is_string() && PlaceableManagerInstancer::scene_name(meta.get<std::string>()) == root->get_scene_file())
        shown_id_ = meta.get<std::string>();
    // Set before the sprite is looked up, so the covered cells are right even for a root without a
    // picture.
    root->extended = PlaceableManagerInstancer::extended_cells(shown_id_);
    if (auto* sprite = dynamic_cast<Sprite*>(root->get_node("Sprite"))) {
        show_construction(*sprite, shown_id_);
        // Where the preview showed it: the placed offset only moves the sort point.
        const PlaceableManagerInstancer catalogue;
        sprite->set_offset(catalogue.construction_offset(shown_id_) + catalogue.obj_offset(shown_id_));
        root->set_sprite(sprite);
    }
}

}  // namespace qm
