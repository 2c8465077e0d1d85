/*
 * Shows a mound sprite and saves its global position on top of the common record header.
 */
#include "Objects/Bump.h"

#include <memory>

#include "Level/FarmWork.h"
#include "Utils/RecordReader.h"
#include "Utils/SaveState.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/ValueText.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

Bump::Bump() : Node2D("Bump") {
    add_to_group(SaveState::kPersistGroup);
    auto* sprite = add_child(std::make_unique<Sprite>("Sprite"));
    sprite->set_texture(TextureCache::instance().get(kSheet));
    sprite->set_centered(false);
    // With centring off, this shift puts the picture's pixel (8, 5) on the node's origin, so the
    // saved position is the mound's foot.
    sprite->set_offset({-kAnchorX, -kAnchorY});
}

void Bump::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Bump>(); }, true);
}

Value Bump::persist_save() const {
    Value out = record::header(*this);
    out["global_position"] = ValueText::from_vector2(get_global_position());
    return out;
}

void Bump::persist_load(const Value& data) {
    // A record that is not an object leaves the mound where it stands.
    if (!data.is_object()) return;
    farm_work::load_position(*this, data);
}

}  // namespace qm
