/*
 * Runs the life of a placed object: it pops in, may be hidden, is saved and loaded, and shrinks
 * away when destroyed. Other code follows these steps through the signals destroyed, about_to_save
 * and loaded, and keeps its own state in the metadata that is saved here. The pop tweens change
 * the sprite, while the hidden state changes the object itself, so the two do not overwrite each
 * other.
 */
#include "Objects/GenericObject.h"

#include "Level/LevelGenerator.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/SaveState.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Json.h"
#include "engine/core/Tween.h"
#include "engine/core/ValueText.h"
#include "engine/render/Sprite.h"
#include "engine/render/VisibilityNotifier2D.h"

namespace qm {

namespace {

constexpr Color kTransparent{1.0, 1.0, 1.0, 0.0};
constexpr Color kOpaque{1.0, 1.0, 1.0, 1.0};
// The largest coordinate a saved position may have, in pixels: the cell limit times the tile size.
constexpr double kMaxPixel = static_cast<double>(LevelGenerator::kMaxCellCoordinate) * GameUtils::TILE_SIZE;

}  // namespace

GenericObject::GenericObject(std::string name) : StaticBody(std::move(name)) {
    add_to_group(kGroup);
    add_to_group(SaveState::kPersistGroup);
    notifier_ = add_child(std::make_unique<VisibilityNotifier2D>(kNotifierName));
    // The rectangle takes a size, not a far corner: width is twice the half width, height is
    // bottom minus top.
    notifier_->set_rect({-kNotifierHalfWidth, kNotifierTop, 2.0 * kNotifierHalfWidth, kNotifierBottom - kNotifierTop});
}

GenericObject::~GenericObject() {
    // Either tween may still be running when the object goes, so both are ended with it.
    if (pop_tween_) pop_tween_->kill();
    if (destroy_tween_) destroy_tween_->kill();
}

void GenericObject::set_sprite(Sprite* node) { sprite_ = node; }

Sprite* GenericObject::get_sprite() const { return sprite_.get(); }

void GenericObject::_ready() {
    notifier_->screen_exited.connect(this, [this] { hide(); });
    notifier_->screen_entered.connect(this, [this] { show(); });
    player_hoe_ground.connect(this, [this] { _on_player_hoe_ground(); });
    // A sprite given earlier through set_sprite wins over the child named "Sprite".
    if (!sprite_) sprite_ = dynamic_cast<Sprite*>(get_node("Sprite"));
    if (Sprite* s = sprite_.get()) {
        s->set_scale({0.0, 0.0});
        pop_tween_ = Tween::create(this);
        pop_tween_->set_parallel();
        pop_tween_->tween_property(CanvasProperties::scale(s), Vector2{1.0, 1.0}, kPopScaleSeconds)
            .from(Vector2{kPopStartScale, kPopStartScale})
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out);
        pop_tween_->tween_property(CanvasProperties::modulate(s), kOpaque, kPopFadeSeconds)
            .from(kTransparent)
            .set_trans(TransitionType::Quad)
            .set_ease(EaseType::Out);
    }
    // After the pop-in has started, so a hidden object pops in unseen.
    if (hidden) enable_hidden();
}

void GenericObject::_on_player_hoe_ground() {
    if (destructable) destruct();
}

// --- destruction ---

void GenericObject::destruct() {
    if (!destructable) return;
    destroy_animated();
}

void GenericObject::instant_destruct() {
    // The same guard as in destruct, but the object is queued to be freed without the shrinking.
    if (!destructable) return;
    destroyed.emit();
    destructable = false;
    queue_free();
}

// Skips the destructable test, so it also removes objects that destruct refuses.
void GenericObject::force_destruct() { destroy_animated(); }

void GenericObject::destroy_animated() {
    // Emitted while the object and its parts still exist, so listeners can drop their contents
    // from it.
    destroyed.emit();
    destructable = false;
    Sprite* s = sprite_.get();
    // With no sprite to shrink or no tree to run a tween in, the object is queued to be freed
    // directly.
    if (!s || !is_inside_tree()) {
        queue_free();
        return;
    }
    // The pop-in drives the same scale and colour, so it has to end first; the new tween then goes
    // on from the values it had reached.
    if (pop_tween_) pop_tween_->kill();
    destroy_tween_ = Tween::create(this);
    destroy_tween_->set_parallel();
    destroy_tween_->tween_property(CanvasProperties::scale(s), Vector2{kPopStartScale, kPopStartScale}, kPopScaleSeconds)
        .from_current()
        .set_trans(TransitionType::Back)
        .set_ease(EaseType::Out);
    destroy_tween_->tween_property(CanvasProperties::modulate(s), kTransparent, kPopFadeSeconds)
        .from_current()
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    destroy_tween_->finished.connect(this, [this] { queue_free(); });
}

// --- the hidden state ---

void GenericObject::enable_hidden() {
    hidden = true;
    // Remembered for disable_hidden. A second call in a row would store the hidden values instead,
    // with interactable already false.
    orig_construction_bit = get_collision_layer_bit(GameUtils::CONSTRUCTIONS_BIT);
    orig_interactable = interactable;
    set_collision_layer_bit(GameUtils::WORLD_BIT, false);
    set_collision_layer_bit(GameUtils::CONSTRUCTIONS_BIT, true);
    interactable = false;
    set_modulate(kTransparent);
}

void GenericObject::disable_hidden() {
    hidden = false;
    // The world bit is not remembered: it comes back set, unlike the construction bit.
    set_collision_layer_bit(GameUtils::WORLD_BIT, true);
    set_collision_layer_bit(GameUtils::CONSTRUCTIONS_BIT, orig_construction_bit);
    interactable = orig_interactable;
    set_modulate(kOpaque);
}

// --- saving ---

Value GenericObject::persist_save() const {
    // Listeners may write their last state into the metadata now, so this must come before it is
    // read. The cast is needed because saving is const and emitting is not.
    const_cast<GenericObject*>(this)->about_to_save.emit();
    Value out = record::header(*this);
    out["global_position"] = ValueText::from_vector2(get_global_position());
    out["hidden"] = hidden;
    const Value& meta = get_meta_dictionary();
    // Metadata becomes a list of pairs, so a key "caught" is stored as ["caught", its value].
    Value pairs = Json::array(meta.size());
    for (auto it = meta.begin(); it != meta.end(); ++it) {
        Value pair = Value::array();
        pair.push_back(it.key());
        pair.push_back(it.value());
        pairs.push_back(std::move(pair));
    }
    out["meta"] = std::move(pairs);
    return out;
}

void GenericObject::persist_load(const Value& data) {
    if (!data.is_object()) return;
    if (restore_position) {
        if (const std::optional<Vector2> p = record::get_vector2(data, "global_position", kMaxPixel)) {
            set_global_position(*p);
        }
    }
    if (data.contains("hidden") && data["hidden"].is_boolean()) {
        const bool saved_hidden = data["hidden"].get<bool>();
        // An object already hidden in the tree has to be undone here. One loaded before it enters
        // the tree only gets the flag, and _ready acts on it.
        if (is_inside_tree() && hidden && !saved_hidden) disable_hidden();
        hidden = saved_hidden;
    }
    if (data.contains("meta") && data["meta"].is_array()) {
        for (const Value& pair : data["meta"]) {
            // A malformed pair is skipped alone and the rest still load. Keys absent from the data
            // keep their present values.
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) continue;
            set_meta(pair[0].get<std::string>(), pair[1]);
        }
    }
    // Comes last, so listeners find the position, the flag and the metadata restored.
    loaded.emit();
}

}  // namespace qm
