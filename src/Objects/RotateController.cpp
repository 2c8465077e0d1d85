/*
 * Steps its parent object through four directions and shows the matching sprite frame. A turn by
 * hand advances dir, redraws and writes dir to the parent's metadata; the loaded signal takes the
 * same path backwards, from metadata to dir to frame.
 */
#include "Objects/RotateController.h"

#include "Objects/GenericObject.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/render/Sprite.h"

namespace qm {

GenericObject* RotateController::owner_object() const { return dynamic_cast<GenericObject*>(get_parent()); }

void RotateController::_ready() {
    if (GenericObject* owner = owner_object()) {
        owner->rotate_object.connect(this, [this] { _on_rotate_object(); });
        owner->loaded.connect(this, [this] { _on_loaded(); });
    }
    // Called directly too, for metadata that was already present before the signal was connected;
    // without any, the sprite keeps its frame.
    _on_loaded();
}

void RotateController::_on_rotate_object() {
    // Wraps around: 3 becomes 0.
    dir = (dir + 1) % kDirections;
    show_dir();
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->place();
    if (GenericObject* owner = owner_object()) owner->set_meta(kDirMeta, dir);
}

void RotateController::_on_loaded() {
    GenericObject* owner = owner_object();
    if (!owner || !owner->has_meta(kDirMeta)) return;
    // A saved direction outside the four counts as missing.
    const std::optional<int64_t> saved = record::to_whole(owner->get_meta(kDirMeta));
    // Keeps dir a valid index into sprite_frames, which show_dir reads unchecked.
    if (!saved || *saved < 0 || *saved >= kDirections) return;
    dir = static_cast<int>(*saved);
    show_dir();
}

void RotateController::show_dir() {
    if (auto* sprite = dynamic_cast<Sprite*>(get_node(sprite_path))) sprite->set_frame(sprite_frames[dir]);
}

}  // namespace qm
