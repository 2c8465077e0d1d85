/*
 * Runs a ground item from its arrival to the backpack. The constructor builds the nodes and clips,
 * and _ready reads the fields, starts the pickup delay and plays an arrival clip that leads into
 * floating. When the delay ends the pickup shape opens, and the areas it meets become either
 * target_, which the physics tick flies toward, or waiting_, whose backpack changes are listened
 * to. A flight ends in pickup(), which hands over what fits and then either shrinks the node away
 * or sends it back to floating and waiting. Saving relies on the persist group, which the node
 * leaves once it is handed over.
 */
#include "Objects/PickableObject.h"

#include <algorithm>

#include "Actor/PlayerLayers.h"
#include "Actor/PlayerMonitoringArea.h"
#include "Data/ItemsDb.h"
#include "UI/GameEventsBar.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/SaveState.h"
#include "Utils/SheetLayout.h"
#include "Utils/Singleton.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/core/ValueText.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"

namespace qm {

namespace {
// Cream on the outline plum, as the other numbers over the world.
constexpr Color kCountColor{0xf6 / 255.0, 0xf0 / 255.0, 0xe4 / 255.0};
constexpr Color kCountOutline{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
constexpr int kCountOutlineSize = 3;
constexpr double kMaxPixel = 1.0e6;
constexpr int64_t kMaxCount = 1'000'000'000;
constexpr double kShadowNear = 1.0;
constexpr double kShadowFar = 0.6;

// A generator of its own, so how pickups bounce leaves the game's seeded draws alone.
Random& looks() {
    static Random random(0x9C4B1E55ull);
    return random;
}
}  // namespace

// All child nodes are made here, not in _ready, so the getters work and fields can be set before
// the node enters the tree.
PickableObject::PickableObject() : Node2D("PickableObject") {
    set_scene_file(kSceneName);
    add_to_group(SaveState::kPersistGroup);

    shadow_ = add_child(std::make_unique<Sprite>("Shadow"));
    shadow_->set_texture(TextureCache::instance().get(kShadowTexture));
    shadow_->set_position(kShadowOffset);
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kIcons));
    sprite_->set_hframes(SheetLayout::ITEMS.columns);
    sprite_->set_vframes(SheetLayout::ITEMS.rows);
    // The circle and the count hang on the icon's sprite, so they follow its bobbing and its
    // scaling.
    circle_ = sprite_->add_child(std::make_unique<Sprite>("Circle"));
    circle_->set_texture(TextureCache::instance().get(kCircleTexture));
    circle_->set_position(kCountOffset);
    circle_->hide();
    count_label_ = sprite_->add_child(std::make_unique<Label>("Count"));
    count_label_->set_translate(false);
    count_label_->set_font_size(kCountFontSize);
    count_label_->set_color(kCountColor);
    count_label_->set_outline(kCountOutlineSize, kCountOutline);
    count_label_->set_scale({kCountScale, kCountScale});
    count_label_->hide();

    delay_timer_ = add_child(std::make_unique<Timer>("PickupDelayTimer", kDefaultDelay, true));
    pickup_area_ = add_child(std::make_unique<Area>("PickupArea"));
    // On no layer itself, the area only looks for others, and the mask limits those to the
    // player's monitoring areas.
    pickup_area_->set_collision_layer(0);
    pickup_area_->set_collision_mask(PlayerLayers::kMonitoringBit);
    pickup_shape_ = pickup_area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kPickupRadius)));
    pickup_shape_->set_disabled(true);
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    build_animations();
}

PickableObject::~PickableObject() {
    // The tween drives this node's sprite and ends by freeing this node, so it must not outlive
    // it.
    if (shrink_) shrink_->kill();
}

void PickableObject::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<PickableObject>(); }, true);
}

// Key times are fractions of each clip's length, so changing a length constant keeps the shape of
// the motion. The clip names are matched by on_arrived and by the play calls.
void PickableObject::build_animations() {
    const auto sprite_track = [this](Animation& clip) { return clip.add_value_track(CanvasProperties::position(sprite_)); };
    const auto shadow_track = [this](Animation& clip) { return clip.add_value_track(CanvasProperties::scale(shadow_)); };
    const auto alpha_track = [this](Animation& clip) { return clip.add_value_track(CanvasProperties::modulate_alpha(sprite_)); };
    const Vector2 rest{};
    const Vector2 near{kShadowNear, kShadowNear};
    const Vector2 far{kShadowFar, kShadowFar};

    // Thrown out sideways: an arc from the dropper on the right down to the spot, one bounce.
    Animation& drop = animation_->add_animation("drop", kDropSeconds);
    const int drop_path = sprite_track(drop);
    drop.add_key(drop_path, 0.0, kThrowFrom);
    // The top of the arc: from (16, -4) it is halfway across at x = 8 and 14 higher at y = -18,
    // reached after 0.175 s of the 0.5 s clip.
    drop.add_key(drop_path, kDropSeconds * 0.35, Vector2(kThrowFrom.x * 0.5, kThrowFrom.y - kThrowArc));
    drop.add_key(drop_path, kDropSeconds * 0.7, rest);
    drop.add_key(drop_path, kDropSeconds * 0.85, Vector2(0.0, -kBounce));
    drop.add_key(drop_path, kDropSeconds, rest);
    const int drop_shadow = shadow_track(drop);
    drop.add_key(drop_shadow, 0.0, far);
    drop.add_key(drop_shadow, kDropSeconds * 0.7, near);
    drop.add_key(drop_shadow, kDropSeconds, near);

    // Falling from above onto the spot, one bounce.
    Animation& drop_v = animation_->add_animation("dropV", kDropSeconds);
    const int fall = sprite_track(drop_v);
    drop_v.add_key(fall, 0.0, Vector2(0.0, -kFallHeight));
    drop_v.add_key(fall, kDropSeconds * 0.6, rest);
    drop_v.add_key(fall, kDropSeconds * 0.8, Vector2(0.0, -kBounce));
    drop_v.add_key(fall, kDropSeconds, rest);
    const int fall_shadow = shadow_track(drop_v);
    drop_v.add_key(fall_shadow, 0.0, far);
    drop_v.add_key(fall_shadow, kDropSeconds * 0.6, near);
    drop_v.add_key(fall_shadow, kDropSeconds, near);
    const int fall_alpha = alpha_track(drop_v);
    // Fades in during the first fifth of the fall, so the item does not pop up in mid-air.
    drop_v.add_key(fall_alpha, 0.0, 0.0);
    drop_v.add_key(fall_alpha, kDropSeconds * 0.2, 1.0);

    // Appearing on the spot: swells out of nothing and settles.
    Animation& spawned = animation_->add_animation("spawned", kSpawnSeconds);
    const int swell = spawned.add_value_track(CanvasProperties::scale(sprite_));
    spawned.add_key(swell, 0.0, Vector2(kShrinkScale, kShrinkScale));
    spawned.add_key(swell, kSpawnSeconds * 0.6, Vector2(1.2, 1.2));
    spawned.add_key(swell, kSpawnSeconds, Vector2(1.0, 1.0));
    const int spawn_alpha = alpha_track(spawned);
    spawned.add_key(spawn_alpha, 0.0, 0.0);
    spawned.add_key(spawn_alpha, kSpawnSeconds * 0.4, 1.0);
    // This clip moves nothing, but a key at rest keeps the sprite on its spot while it swells.
    const int spawn_path = sprite_track(spawned);
    spawned.add_key(spawn_path, 0.0, rest);

    // Bobbing on the spot while it waits; the shadow shrinks as it rises.
    Animation& floating = animation_->add_animation("float", kFloatSeconds, true);
    const int bob = sprite_track(floating);
    floating.add_key(bob, 0.0, rest);
    floating.add_key(bob, kFloatSeconds * 0.5, Vector2(0.0, -kFloatRise));
    floating.add_key(bob, kFloatSeconds, rest);
    const int bob_shadow = shadow_track(floating);
    floating.add_key(bob_shadow, 0.0, near);
    floating.add_key(bob_shadow, kFloatSeconds * 0.5, Vector2(0.85, 0.85));
    floating.add_key(bob_shadow, kFloatSeconds, near);

    // Held still while it flies to the player.
    Animation& idle = animation_->add_animation("idle", kIdleSeconds, true);
    // A single key on a looping clip pins the sprite to the node, so the flight is not mixed with
    // the bobbing.
    const int still = sprite_track(idle);
    idle.add_key(still, 0.0, rest);
}

void PickableObject::_ready() {
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* info = db && !item_id.empty() ? db->by_id(item_id) : nullptr;
    // An unknown id, or no database, shows the empty frame. The upper bound follows from the
    // sheet's columns and rows set in the constructor.
    sprite_->set_frame(info ? static_cast<int>(record::get_int(*info, "frame", SheetLayout::EMPTY_ITEM_FRAME, 0,
                                                               sprite_->get_frame_count() - 1))
                            : SheetLayout::EMPTY_ITEM_FRAME);
    update_count();

    delay_timer_->timeout.connect(this, [this] { on_delay_over(); });
    pickup_area_->area_entered.connect(this, [this](Area* area) { on_area_entered(area); });
    pickup_area_->area_exited.connect(this, [this](Area* area) { on_area_exited(area); });
    animation_->animation_finished.connect(this, [this](const std::string& clip) { on_arrived(clip); });
    // The signals are connected before the timer starts. Without a delay the timer is left alone,
    // and the shape is opened by the same path a timeout takes.
    if (pickup_disabled_time > 0.0) {
        delay_timer_->start(pickup_disabled_time);
    } else {
        on_delay_over();
    }

    Random& random = looks();
    if (dropped || dropped_vertical) {
        // Each item gets its own speed, so several dropped together do not bounce in step. At 0.55
        // to 0.7 the 0.5 s clip lasts about 0.71 to 0.91 s.
        animation_->set_speed_scale(random.randf_range(kDropSpeedMin, kDropSpeedMax));
        animation_->play(dropped_vertical ? "dropV" : "drop");
    } else {
        animation_->set_speed_scale(random.randf_range(kSpawnSpeedMin, kSpawnSpeedMax));
        animation_->play("spawned");
    }
}

// Must run after every change of count. A single item shows no number.
void PickableObject::update_count() {
    const bool shown = count > 1;
    circle_->set_visible(shown);
    count_label_->set_visible(shown);
    if (!shown) return;
    count_label_->set_text(std::to_string(count));
    // Centred on the circle, which stretches sideways under a long number.
    const Vector2 text = count_label_->get_size() * kCountScale;
    // The label's size is read after its text is set and shrunk by its scale. A label of 40 x 20
    // becomes 12 x 6, so its corner goes to (5 - 6, 4 - 3) = (-1, 1).
    count_label_->set_position(kCountOffset - text / 2.0);
    // With a text 12 wide and a circle 10 wide the stretch is (12 + 3) / 10 = 1.5. Shorter texts
    // keep the circle at its own size, and a circle without width is not divided by.
    const double width = circle_->get_rect().size.x;
    circle_->set_scale({width > 0.0 ? std::max(1.0, (text.x + kCountPadding) / width) : 1.0, 1.0});
}

void PickableObject::on_arrived(const std::string& clip) {
    // Only arrival clips lead on to floating. The speed is set anew because the arrival left its
    // random one behind.
    if (clip != "drop" && clip != "dropV" && clip != "spawned") return;
    animation_->set_speed_scale(kFloatSpeed);
    animation_->play("float");
}

void PickableObject::on_delay_over() {
    // The area looks around from the end of this frame on, so nothing sees it mid-step.
    SceneTree* tree = get_tree();
    if (!tree) return;
    // Between the timeout and this deferred call the timer has stopped but the shape is still
    // closed, which is why is_ready_to_pick asks for both.
    tree->call_deferred(this, [this] { pickup_shape_->set_disabled(false); });
}

bool PickableObject::is_ready_to_pick() const { return delay_timer_->is_stopped() && !pickup_shape_->is_disabled(); }

void PickableObject::on_area_entered(Area* area) {
    auto* monitoring = dynamic_cast<PlayerMonitoringArea*>(area);
    if (picked_up || !monitoring || !monitoring->is_in_group(kMonitoringGroup)) return;
    // An item that does not fit stays where it is and listens for backpack changes, so it can
    // start later without the player leaving and coming back.
    if (!monitoring->can_fit_item(item_id)) {
        wait_for(monitoring);
        return;
    }
    follow(monitoring);
}

void PickableObject::on_area_exited(Area* area) {
    if (picked_up || !area || !area->is_in_group(kMonitoringGroup)) return;
    // Leaving an area that is neither flown to nor waited for must not break off the current
    // flight or wait.
    if (area != target_.get() && area != waiting_.get()) return;
    cancel_wait();
    target_ = nullptr;
    float_again();
}

void PickableObject::on_refreshed() {
    PlayerMonitoringArea* area = waiting_.get();
    if (picked_up || !area || !area->can_fit_item(item_id)) return;
    // The wait ends before the flight starts, so further backpack changes do not restart it. The
    // local pointer is needed because cancel_wait clears waiting_.
    cancel_wait();
    follow(area);
}

void PickableObject::follow(PlayerMonitoringArea* area) {
    // Setting the target is all that starts the flight; the next physics ticks do the moving.
    target_ = area;
    animation_->play("idle");
    shadow_->hide();
}

void PickableObject::float_again() {
    animation_->set_speed_scale(kFloatSpeed);
    animation_->play("float");
    shadow_->show();
}

void PickableObject::wait_for(PlayerMonitoringArea* area) {
    // Only one connection id is kept, so a repeated wait for the same area returns early and a
    // wait for another area first drops the old connection.
    if (waiting_.get() == area) return;
    cancel_wait();
    waiting_ = area;
    wait_connection_ = area->inventory_refreshed.connect(this, [this] { on_refreshed(); });
}

void PickableObject::cancel_wait() {
    // When the area is already gone there is nothing to disconnect, and only the id is cleared.
    if (PlayerMonitoringArea* area = waiting_.get()) area->inventory_refreshed.disconnect(wait_connection_);
    waiting_ = nullptr;
    wait_connection_ = 0;
}

void PickableObject::_physics_process(double delta) {
    PlayerMonitoringArea* area = target_.get();
    // An area may become the target before the pickup is ready, and the flight then holds until it
    // is. An item without an id does not fly.
    if (!area || item_id.empty() || !is_ready_to_pick()) return;
    if (fly_toward(*this, area->get_global_position() + target_margin, acceleration, picked_up_distance, delta)) pickup();
}

bool PickableObject::fly_toward(Node2D& node, const Vector2& aim, double acceleration, double catch_distance,
                                double delta) {
    // The weight is capped at 1, so a long tick lands on the aim and does not overshoot. At
    // acceleration 8 and 60 ticks a second it is about 0.133: an item 30 pixels from a still aim
    // is 26 away after one tick.
    const Vector2 at = node.get_global_position().lerp(aim, std::min(1.0, acceleration * delta));
    node.set_global_position(at);
    // Measured after the move. With a catch distance of 1000 and 60 ticks a second the limit is
    // about 16.7 pixels, so that item, 30 pixels off, is caught on the fifth tick.
    return at.distance_to(aim) < catch_distance * delta;
}

void PickableObject::pickup() {
    PlayerMonitoringArea* area = target_.get();
    if (picked_up || !area) return;
    // Room is asked for again, since the backpack may have filled during the flight. The call
    // returns how many of the stack were taken.
    const int taken = area->can_fit_item(item_id) ? area->emit_stack_picked_up(item_id, count) : 0;
    if (taken >= count) {
        cancel_wait();
        announce(count);
        hand_over();
        return;
    }
    if (taken > 0) {
        // What did not fit stays here, counted down, until there is room again.
        count -= taken;
        update_count();
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->loot();
        announce(taken);
    }
    wait_for(area);
    // Without this the next tick would fly on and call pickup() again. The area is now held by
    // waiting_, so its next change can resume the flight.
    target_ = nullptr;
    float_again();
}

void PickableObject::hand_over() {
    // target_ stays set, so the node keeps following the player while it shrinks; this flag makes
    // the pickup() calls of those ticks return at once.
    picked_up = true;
    // Handed over: a save from now on must not give the item a second time.
    remove_from_group(SaveState::kPersistGroup);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->loot();
    // The clips write the sprite's position, scale and alpha, so none may run on against the
    // tween.
    animation_->stop();
    shrink_ = shrink_away(*this, *sprite_);
    shadow_->hide();
}

std::shared_ptr<Tween> PickableObject::shrink_away(Node2D& owner, Sprite& sprite) {
    std::shared_ptr<Tween> tween = Tween::create(&owner);
    // Shrinking and fading run side by side, and finished comes after both. The caller keeps the
    // tween so that it can stop it if the owner goes first.
    tween->set_parallel(true).set_trans(TransitionType::Quad).set_ease(EaseType::Out);
    tween->tween_property(CanvasProperties::scale(&sprite), Vector2(kShrinkScale, kShrinkScale), kShrinkSeconds);
    // An arrival clip may have left the sprite half faded, so the fade is made to start from full.
    sprite.set_modulate(Color(1.0, 1.0, 1.0, 1.0));
    tween->tween_property(CanvasProperties::modulate(&sprite), Color(1.0, 1.0, 1.0, 0.0), kShrinkSeconds);
    tween->finished.connect(&owner, [&owner] { owner.queue_free(); });
    return tween;
}

void PickableObject::announce(int taken) const {
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* info = db ? db->by_id(item_id) : nullptr;
    GameEventsBar* bar = singleton<GameEventsBar>();
    // The notice is optional: without a known item or a bar the pickup still counts.
    if (info && bar) bar->show_description(GameUtils::item_description(*info), taken);
}

// --- the record ---

Value PickableObject::persist_save() const {
    Value out = record::header(*this);
    // Only place, id and count are written beyond the header. An item flying or waiting is saved
    // like one that floats.
    out["global_position"] = ValueText::from_vector2(get_global_position());
    out["item_id"] = item_id;
    out["count"] = count;
    return out;
}

void PickableObject::persist_load(const Value& data) {
    // Only fields and position are set here. The frame, number and delay are derived from them in
    // _ready, so a record has to be loaded before that.
    if (!data.is_object()) return;
    if (const std::optional<Vector2> p = record::get_vector2(data, "global_position", kMaxPixel)) set_global_position(*p);
    item_id = record::get_string(data, "item_id", item_id);
    // A missing count becomes 1, so a record cannot bring back an empty stack.
    count = static_cast<int>(record::get_int(data, "count", 1, 1, kMaxCount));
    // Drop styles and delays are not kept: a restored pickup appears and waits the default.
    dropped = false;
    dropped_vertical = false;
    pickup_disabled_time = kDefaultDelay;
}

}  // namespace qm
