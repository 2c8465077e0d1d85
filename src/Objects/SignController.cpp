/*
 * Registers the two sign scenes and turns a placed sign through its faces. The scene factory
 * builds the root and hands its sprite to the controller, which show relies on without a check. On
 * ready the face is restored from the root's metadata; after that each rotate signal advances it,
 * redraws it and writes it back.
 */
#include "Objects/SignController.h"

#include <cmath>

#include "Objects/GenericObject.h"
#include "Objects/PlainConstructionController.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

SignController::SignController(std::string name, int row) : Node(std::move(name)), row_(row) {}

void SignController::register_scenes() {
    for (auto [scene, name, row] : {std::tuple{kWoodenScene, "WoodenSign", kWoodenRow}, std::tuple{kMetalScene, "MetalSign", kMetalRow}}) {
        // Copied to plain locals because C++17 does not let a lambda capture structured bindings.
        const std::string root_name = name;
        const int sheet_row = row;
        SceneRegistry::add(
            scene,
            [root_name, sheet_row] {
                auto root = PlainConstructionController::make_root(root_name, {});
                root->rotateable = true;
                auto* sprite = dynamic_cast<Sprite*>(root->get_node("Sprite"));
                sprite->set_texture(TextureCache::instance().get(kSheet));
                sprite->set_hframes(max_frames);
                sprite->set_vframes(kSheetRows);
                sprite->set_offset({0.0, kSpriteOffsetY});
                auto* controller = root->add_child(std::make_unique<SignController>(root_name + "Controller", sheet_row));
                controller->sprite_ = sprite;
                return root;
            },
            true);
    }
}

void SignController::_ready() {
    auto* root = dynamic_cast<GenericObject*>(get_parent());
    if (!root) return;
    root->set_sprite(sprite_);
    // A saved face outside the sheet, or not a whole number, counts as none.
    const Value saved = root->get_meta(kRotationMeta);
    current_frame = 0;
    if (saved.is_number()) {
        const double face = saved.get<double>();
        // Faces run from 0 to 37: a saved 37 is kept, while 38, -1 or 2.5 leave the sign at face
        // 0.
        if (std::isfinite(face) && face == std::floor(face) && face >= 0.0 && face < max_frames)
            current_frame = static_cast<int>(face);
    }
    root->rotate_object.connect(this, [this] { _on_rotate_object(); });
    show();
}

// Frames count row by row, so face 5 of the metal sign is 1 * 38 + 5 = 43.
void SignController::show() { sprite_->set_frame(row_ * max_frames + current_frame); }

void SignController::_on_rotate_object() {
    // Wraps round: after face 37 comes face 0.
    current_frame = (current_frame + 1) % max_frames;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->place();
    show();
    // Stored as a double, the type _ready reads back.
    if (auto* root = dynamic_cast<GenericObject*>(get_parent())) root->set_meta(kRotationMeta, static_cast<double>(current_frame));
}

}  // namespace qm
