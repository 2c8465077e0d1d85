/*
 * Assembles the machine's scene, reveals its parts and turns one chosen item into a few dropped
 * seeds. The parts, timers and sounds are children of the root, and the controller keeps plain
 * pointers to them. Unlocking adds to progress; a finished machine opens the item pick, which
 * leads through produce to the work timer and then to drop_seeds. Changes to progress or
 * produce_id are written to the root's metadata, from which restore rebuilds the machine,
 * including work that was under way.
 */
#include "Objects/MachineBuilderController.h"

#include <algorithm>

#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "Objects/ProductionScene.h"
#include "Objects/SavedMeta.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// White with zero alpha, so a part can be revealed by raising its alpha alone.
constexpr Color kClear{1.0, 1.0, 1.0, 0.0};
// Saved lists longer than this are not a machine's.
constexpr size_t kMaxSavedKeys = 64;

Sprite* machine_sprite(Node& parent, const std::string& name, int frame) {
    auto* sprite = parent.add_child(std::make_unique<Sprite>(name));
    sprite->set_texture(TextureCache::instance().get(MachineBuilderController::kSheet));
    sprite->set_hframes(MachineBuilderController::kSheetColumns);
    sprite->set_frame(frame);
    sprite->set_scale({MachineBuilderController::kPartScale, MachineBuilderController::kPartScale});
    // The offset is scaled along with the sprite, so it is divided by the scale first: -24 / 0.5 =
    // -48, which shows as -24 again.
    sprite->set_offset(MachineBuilderController::kPartOffset / MachineBuilderController::kPartScale);
    return sprite;
}
}  // namespace

MachineBuilderController::MachineBuilderController() : Node(kNodeName), pick_(*this) {}

void MachineBuilderController::register_scene() {
    SceneRegistry::add(kSceneName, [] { return make_machine(); }, true);
}

std::unique_ptr<GenericObject> MachineBuilderController::make_machine() {
    auto root = std::make_unique<GenericObject>("MachineBuilder");
    root->set_scene_file(kSceneName);
    root->add_to_group(kGroup);
    root->interactable = true;
    root->restore_position = false;
    root->hidden = true;
    // The controller's pointers are filled in by this function, not by its constructor, so a
    // controller made on its own has null parts, timers and animation.
    auto* controller = root->add_child(std::make_unique<MachineBuilderController>());
    for (size_t i = 0; i < kPartKeys.size(); ++i) {
        Sprite* part = machine_sprite(*root, "MachinePart" + std::to_string(i + 1), static_cast<int>(i));
        part->set_modulate(kClear);
        controller->parts_[i] = part;
    }
    Sprite* lamps = controller->lamps_ = machine_sprite(*root, "Lamps", kLampsFrame);
    lamps->hide();
    Sprite* puff = controller->puff_ = machine_sprite(*root, "Puff", kPuffFrame);
    puff->hide();
    // The lamps blink and the chimney puffs while the machine works; it loops until the seeds drop.
    controller->animation_ = root->add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    Animation& working = controller->animation_->add_animation(kWorkingAnimation, kWorkingLoopSeconds, true);
    const int lamps_track = working.add_value_track<bool>(
        lamps, "visible", [lamps](const bool& on) { lamps->set_visible(on); }, Animation::UpdateMode::Discrete);
    // The two tracks alternate: from 0 to 0.4 seconds the lamps show and the puff is hidden, from
    // 0.4 to 0.8 the reverse. Discrete keys switch the flags without blending.
    working.add_key(lamps_track, 0.0, true);
    working.add_key(lamps_track, kWorkingLoopSeconds / 2.0, false);
    const int puff_track = working.add_value_track<bool>(
        puff, "visible", [puff](const bool& on) { puff->set_visible(on); }, Animation::UpdateMode::Discrete);
    working.add_key(puff_track, 0.0, false);
    working.add_key(puff_track, kWorkingLoopSeconds / 2.0, true);
    controller->work_timer_ = root->add_child(std::make_unique<Timer>("WorkTimer", kWorkSeconds, true));
    controller->part_done_timer_ = root->add_child(std::make_unique<Timer>("PartDoneTimer", kPartDoneSeconds, true));
    controller->drop_point_ = production_scene::add_drop_point(*root, kDropAt);
    controller->drop_sound_ = production_scene::add_sound(*root, "DropSound", kDropSound);
    return root;
}

GenericObject* MachineBuilderController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void MachineBuilderController::_ready() {
    GenericObject* r = root();
    if (!r) return;
    r->interact.connect(this, [this] { _on_MachineBuilder_interact(); });
    r->loaded.connect(this, [this] { restore(); });
    work_timer_->timeout.connect(this, [this] { drop_seeds(); });
    part_done_timer_->timeout.connect(this, [] {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->place();
    });
    // Restoring both here and on the loaded signal covers metadata set before the node is ready as
    // well as metadata that arrives later.
    restore();
}

std::vector<std::string> MachineBuilderController::known_parts(const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    for (const std::string& key : keys) {
        const bool known = std::find(kPartKeys.begin(), kPartKeys.end(), key) != kPartKeys.end();
        // Unknown keys and repeats are skipped: A, X, A, B with X unknown gives A, B. The size of
        // the result can therefore be compared with the number of parts.
        if (known && std::find(out.begin(), out.end(), key) == out.end()) out.push_back(key);
    }
    return out;
}

void MachineBuilderController::restore() {
    GenericObject* r = root();
    if (!r) return;
    if (r->has_meta(kProgress)) {
        progress = known_parts(saved_meta::texts(*r, kProgress, kMaxSavedKeys));
        for (const std::string& key : progress) {
            // Restored parts appear at full opacity at once, without the reveal tween or its
            // sound.
            if (Sprite* part = get_part(key)) part->set_modulate(Color{1.0, 1.0, 1.0, 1.0});
        }
    }
    if (r->has_meta(kProduceId)) {
        produce_id = saved_meta::text(*r, kProduceId);
        // A saved seed id means the machine was at work. The work starts over with the full six
        // seconds, as the time already spent is not kept in the metadata.
        if (!produce_id.empty()) insert_seeds();
    }
}

void MachineBuilderController::write_meta() {
    GenericObject* r = root();
    if (!r) return;
    Value list = Value::array();
    for (const std::string& key : progress) list.push_back(key);
    r->set_meta(kProgress, std::move(list));
    // Written even when empty, so that finished work replaces the old id and a later restore does
    // not start the machine again.
    r->set_meta(kProduceId, produce_id);
}

Sprite* MachineBuilderController::get_part(const std::string& key) const {
    for (size_t i = 0; i < kPartKeys.size(); ++i) {
        if (key == kPartKeys[i]) return parts_[i];
    }
    return nullptr;
}

void MachineBuilderController::unlock_part(const std::string& key) {
    GenericObject* r = root();
    // The first unlock also reveals the root, which is built hidden. This happens before the key
    // is checked, so an unknown or repeated key reveals it too.
    if (r && r->hidden) r->disable_hidden();
    Sprite* part = get_part(key);
    if (!part || std::find(progress.begin(), progress.end(), key) != progress.end()) return;
    // The part is recorded and saved before its animation starts, so a save made during the reveal
    // already contains it.
    progress.push_back(key);
    write_meta();
    part->set_scale({kPartStartScale, kPartStartScale});
    auto tween = Tween::create(this);
    tween->set_parallel(true);
    // Size and opacity run together for half a second. The Back curve makes the part grow slightly
    // past its resting scale before it settles.
    tween->tween_property(CanvasProperties::scale(part), Vector2{kPartScale, kPartScale}, kPartSeconds)
        .set_trans(TransitionType::Back)
        .set_ease(EaseType::Out);
    tween->tween_property(CanvasProperties::modulate_alpha(part), 1.0, kPartSeconds).set_trans(TransitionType::Quad);
    // This timer lasts as long as the reveal, so the placing sound comes as the part settles.
    part_done_timer_->start();
}

// progress is a public field, so it is filtered again here; repeated or unknown keys cannot make
// up the count.
bool MachineBuilderController::is_fully_built() const { return known_parts(progress).size() == kPartKeys.size(); }

// The looping clip doubles as the busy flag: whatever starts work must play it, and drop_seeds
// must stop it before the machine accepts another item.
bool MachineBuilderController::is_working() const { return animation_->is_playing(); }

void MachineBuilderController::insert_seeds() {
    animation_->play(kWorkingAnimation);
    work_timer_->start();
}

void MachineBuilderController::produce(const std::string& seed_id) {
    produce_id = seed_id;
    insert_seeds();
    // Must follow the assignment of produce_id, or the metadata would still hold the previous
    // value.
    write_meta();
}

void MachineBuilderController::drop_seeds() {
    animation_->stop();
    // Stopping can catch the loop in either half, with the lamps or the puff showing, so both are
    // hidden explicitly.
    lamps_->hide();
    puff_->hide();
    const int64_t count = Random::global().randi_range(kSeedsLow, kSeedsHigh);
    const Vector2 at = drop_point_->get_global_position();
    Random& random = Random::global();
    for (int64_t i = 0; i < count; ++i) {
        // The seeds scatter up to 8 units to either side of the drop point, and from 2 above to 4
        // below it, so they seldom land on one spot.
        const Vector2 spot = at + Vector2{random.randf_range(-8.0, 8.0), random.randf_range(-2.0, 4.0)};
        production_scene::drop(produce_id, spot);
    }
    // Cleared only after the loop has used it, and before write_meta, which then saves the machine
    // as idle.
    produce_id.clear();
    production_scene::play(drop_sound_);
    write_meta();
}

void MachineBuilderController::_on_MachineBuilder_interact() {
    // A working machine ignores the player; an unfinished one starts its talk instead of the item
    // pick.
    if (is_working()) return;
    if (!is_fully_built()) {
        if (Storyline* story = singleton<Storyline>()) story->start_timeline(kTalk);
        return;
    }
    pick_.open([this](const Value& item) { on_pick(item); });
}

void MachineBuilderController::on_pick(const Value& item) {
    const Value& record = SelectModePick::item_record(item);
    const std::string seed = record.is_object() && record.contains("seed") && record["seed"].is_string()
                                 ? record["seed"].get<std::string>()
                                 : std::string();
    // An item whose record has no text seed is passed on as unsuitable, and work starts only if
    // take returns true.
    if (pick_.take(item, !seed.empty())) produce(seed);
}

}  // namespace qm
