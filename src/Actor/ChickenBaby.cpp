/*
 * Extends the hen's build with hatching and growing up, using a second sprite that shows only
 * while the chick hatches. An unborn chick starts in "Birth"; one key in that clip swaps the
 * sprites and a key at its end sets born. Each morning adds to progress until "Transform" is
 * started, and that clip's last key emits the position and frees the chick. The hatching sprite
 * has to exist before the "Birth" clip is bound to it.
 */
#include "Actor/ChickenBaby.h"

#include "engine/core/Animation.h"
#include "engine/core/AnimationTree.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// The hen's rows, then growing up and hatching.
AnimalLook chick_look() {
    // A copy, so the new sheet and the two added clips stay out of the hen's shared look.
    AnimalLook look = Chicken::look();
    look.sheet = ChickenBaby::kSheet;
    look.clips.push_back({"Transform", 10, 4, 3.0, false});
    look.clips.push_back({"Birth", ChickenBaby::kBirthRow, 4, 3.0, false});
    return look;
}
const AnimalLook& chick_sheet_look() {
    static const AnimalLook look = chick_look();
    return look;
}
// The frame of "Birth" at which the shell opens: the pop, and the chick's own sprite.
constexpr double kBirthPopAt = 2.0 / 3.0;
}  // namespace

ChickenBaby::ChickenBaby() : Chicken("ChickenBaby", chick_sheet_look()) {
    set_scene_file(kSceneName);
    add_to_group(kGroup);
    birth_sprite_ = add_child(std::make_unique<Sprite>("ChickenBirth"));
    birth_sprite_->set_texture(TextureCache::instance().get(kSheet));
    birth_sprite_->set_hframes(kSheetColumns);
    // Rows count from 0, so having row 11 as the last takes 12 of them. Frames are numbered along
    // the rows, which puts the first "Birth" frame at 11 * kSheetColumns.
    birth_sprite_->set_vframes(kBirthRow + 1);
    birth_sprite_->set_offset(sprite_->get_offset());
    birth_sprite_->set_frame(kBirthRow * kSheetColumns);
    birth_sprite_->hide();
    pop_ = add_sound("Pop", kPopSound);
    build_states(sprite_);
    for (const AnimalClip& clip : look_.clips) {
        if (std::string(clip.state) == "Birth") add_state_clips(clip, birth_sprite_, false);
    }
    animation_tree_->add_transition("Idle", "Transform");
    animation_tree_->add_transition("Birth", "Idle", AnimationTree::SwitchMode::AtEnd, true);
    build_tree(Chicken::actions());
}

void ChickenBaby::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<ChickenBaby>(); });
}

void ChickenBaby::add_moments(const std::string& state, Animation& clip, int calls) {
    if (state == "Birth") {
        clip.add_method_key(calls, kBirthPopAt, "play_born", [this] { play_born(); });
        // Placed at the clip's full length, so is_awake_to_act() stays false until the hatching
        // has played out.
        clip.add_method_key(calls, clip.get_length(), "set_born", [this] { set_born(); });
    } else if (state == "Transform") {
        clip.add_method_key(calls, clip.get_length(), "transformed_to_chicken", [this] { transformed_to_chicken(); });
    } else {
        Chicken::add_moments(state, clip, calls);
    }
}

void ChickenBaby::_ready() {
    FarmAnimal::_ready();
    // A chick that has hatched before needs born set before it enters the tree, or it hatches
    // again.
    if (!born) {
        sprite_->hide();
        birth_sprite_->show();
        animation_tree_->start("Birth");
    }
}

void ChickenBaby::play_born() {
    play_pitched(pop_);
    // Out of its shell.
    birth_sprite_->hide();
    sprite_->show();
}

void ChickenBaby::advance_cycle() {
    // A morning that comes while "Transform" plays must neither add growth nor start the clip
    // again.
    if (transforming) return;
    if (transformed) {
        queue_free();
        return;
    }
    // From 0 the mornings give 35, 70 and 105, so a new chick starts to transform on its third.
    progress += kDailyGrowth;
    if (progress >= kGrownAt) {
        transforming = true;
        unset_destination();
        travel("Transform");
    }
}

void ChickenBaby::transformed_to_chicken() {
    // Keeps the signal to one emit, as each one stands for a new hen. The flag is set before the
    // emit, so listeners already find is_gone() true.
    if (transformed) return;
    transformed = true;
    transformed_signal.emit(get_global_position());
    queue_free();
}

}  // namespace qm
