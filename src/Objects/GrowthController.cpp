/*
 * Builds the flower scenes and turns a progress number into a sprite frame. `_ready` takes the
 * progress from the root's metadata, and `advance_cycle` raises it and writes it back. Both finish
 * in `update_growth_state`, the one place that picks the frame.
 */
#include "Objects/GrowthController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Objects/GenericObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

// Progress a damaged record may hold; far beyond any stage list.
constexpr double kMaxProgress = 1.0e9;

std::unique_ptr<Node> make_flower(int kind) {
    auto root = std::make_unique<GenericObject>("Flower" + std::to_string(kind + 1));
    root->add_to_group(GrowthController::kFlowerGroup);
    // Wild flowers go under the hoe like any debris.
    root->destructable = true;
    auto* sprite = root->add_child(std::make_unique<Sprite>("Sprite"));
    sprite->set_texture(TextureCache::instance().get(GrowthController::kFlowersSheet));
    sprite->set_hframes(GrowthController::kStagesPerFlower);
    sprite->set_vframes(GrowthController::kFlowerKinds);
    sprite->set_centered(false);
    sprite->set_offset({-GrowthController::kAnchorX, -GrowthController::kAnchorY});
    auto* growth = root->add_child(std::make_unique<GrowthController>());
    growth->sprite_path = "../Sprite";
    for (int stage = 0; stage < GrowthController::kStagesPerFlower; ++stage) {
        // Frames are numbered along the rows, so kind 2 (Flower3) starts at 2 * 3 = 6 and gets
        // frames 6, 7 and 8.
        growth->sprites.push_back(kind * GrowthController::kStagesPerFlower + stage);
    }
    return root;
}

}  // namespace

std::string GrowthController::flower_scene(int kind) { return "src/Objects/Flower" + std::to_string(kind); }

void GrowthController::register_scenes() {
    for (int kind = 0; kind < kFlowerKinds; ++kind) {
        // Scene names count from 1, while `make_flower` takes the sheet row from 0.
        SceneRegistry::add(flower_scene(kind + 1), [kind] { return make_flower(kind); }, true);
    }
}

// `sprite_path` and `sprites` must be filled in before this runs, as the path is resolved only
// here. With no usable saved number, `grow_progress` keeps the value it already has.
void GrowthController::_ready() {
    sprite_ = sprite_path.empty() ? nullptr : get_node_as<Sprite>(sprite_path);
    if (const Node* root = get_parent(); root && root->has_meta(kProgressMeta)) {
        const Value saved = root->get_meta(kProgressMeta);
        // A value of the wrong kind counts as missing.
        if (saved.is_number() && std::isfinite(saved.get<double>())) {
            grow_progress = std::clamp(saved.get<double>(), 0.0, kMaxProgress);
        }
    }
    update_growth_state();
}

void GrowthController::advance_cycle(double multiplier) {
    // Progress goes on counting past the last stage; only the frame stops there. Fractions add up,
    // so two calls with 0.5 make one stage.
    grow_progress = std::min(grow_progress + multiplier, kMaxProgress);
    update_growth_state();
    if (Node* root = get_parent()) root->set_meta(kProgressMeta, grow_progress);
}

void GrowthController::update_growth_state() {
    Sprite* sprite = sprite_.get();
    // The empty test has to come before `size() - 1`, which would wrap round to a huge unsigned
    // number.
    if (!sprite || sprites.empty()) return;
    const double last = static_cast<double>(sprites.size() - 1);
    // The cast drops the fraction: with three stages, 1.9 shows stage 1 and 7.0 is held at stage
    // 2.
    const auto index = static_cast<size_t>(std::clamp(grow_progress, 0.0, last));
    sprite->set_frame(sprites[index]);
}

}  // namespace qm
