/*
 * Keeps the frame's picture and its legs' collision in step with one hidden flag. The setters,
 * _ready and loading in the tree go through update_state, so code that writes the public flag
 * directly must call it too.
 */
#include "Objects/MachineScaffolding.h"

#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/SaveState.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

MachineScaffolding::MachineScaffolding() : StaticBody("MachineScaffolding") {
    set_scene_file(kSceneName);
    add_to_group(kGroup);
    add_to_group(SaveState::kPersistGroup);
    set_collision_layer(1u << GameUtils::WORLD_BIT);
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_scale({kScale, kScale});
    sprite_->set_offset(kOffset);
    for (size_t i = 0; i < kLegs.size(); ++i) {
        // The extents are half sizes, so each leg is 4 by 4 around its centre: the first covers x
        // from -22 to -18 and y from -6 to -2.
        legs_[i] = add_child(std::make_unique<CollisionShape>("Leg" + std::to_string(i + 1), Shape2D::rectangle(kLegExtents)));
        legs_[i]->set_position(kLegs[i]);
    }
}

void MachineScaffolding::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<MachineScaffolding>(); }, true);
}

void MachineScaffolding::_ready() { update_state(); }

void MachineScaffolding::enable_hidden() {
    hidden = true;
    update_state();
}

void MachineScaffolding::disable_hidden() {
    hidden = false;
    update_state();
}

void MachineScaffolding::update_state() {
    set_visible(!hidden);
    const bool blocking = !hidden;
    // The blocking value is copied into the closure because the deferred call runs after this
    // function has returned.
    auto apply = [this, blocking] {
        for (CollisionShape* leg : legs_) leg->set_disabled(!blocking);
    };
    // Shapes change at the end of the physics step.
    if (SceneTree* tree = get_tree()) {
        tree->call_deferred(this, apply);
    } else {
        apply();
    }
}

Value MachineScaffolding::persist_save() const {
    Value out = record::header(*this);
    out["hidden"] = hidden;
    return out;
}

void MachineScaffolding::persist_load(const Value& data) {
    if (!data.is_object()) return;
    // A record without the flag leaves the present value unchanged.
    hidden = record::get_bool(data, "hidden", hidden);
    // Outside the tree the flag is only stored; _ready applies it later.
    if (is_inside_tree()) update_state();
}

}  // namespace qm
