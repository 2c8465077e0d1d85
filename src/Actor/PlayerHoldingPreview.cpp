/*
 * Follows the item in focus: a plant, seedling or construction appears above the player, and
 * anything else takes the picture away. show_item and hide_item each set current_item, begin a
 * fade and start a timer whose handler moves the player into or out of holding. Both handlers
 * check current_item again, because the focus may change while they wait. Planting goes out
 * through the player's item_use signal and repeats from the hold timer.
 */
#include "Actor/PlayerHoldingPreview.h"

#include "Actor/Player.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

bool flag(const Value& info, const char* key) { return record::get_bool(info, key, false); }

bool is_plant(const Value& item) {
    const Value& info = item.is_object() && item.contains("info") ? item["info"] : Value();
    return flag(info, "plant") || flag(info, "seedling");
}

}  // namespace

PlayerHoldingPreview::PlayerHoldingPreview() : Node2D("HoldingPreview") {
    set_position(kOffset);
    icon_ = add_child(std::make_unique<Sprite>("Icon"));
    icon_->set_texture(TextureCache::instance().get(kIcons));
    icon_->set_hframes(kIconColumns);
    icon_->set_vframes(kIconRows);
    show_timer_ = add_child(std::make_unique<Timer>("ShowTimer", kShowSeconds, true));
    hide_timer_ = add_child(std::make_unique<Timer>("HideTimer", kHideSeconds, true));
    hold_timer_ = add_child(std::make_unique<Timer>("HoldTimer", kHoldSeconds, true));
}

PlayerHoldingPreview::~PlayerHoldingPreview() {
    if (fade_) fade_->kill();
}

Player* PlayerHoldingPreview::player() const { return dynamic_cast<Player*>(get_parent()); }

bool PlayerHoldingPreview::is_holdable(const Value& item) {
    if (!item.is_object() || !item.contains("info")) return false;
    return is_plant(item) || flag(item["info"], "construction");
}

void PlayerHoldingPreview::_ready() {
    hide();
    set_modulate({1.0, 1.0, 1.0, 0.0});
    // hide_item does not stop this timer, so the item may be gone when the 0.3 s are over; holding
    // then must not begin.
    show_timer_->timeout.connect(this, [this] {
        Player* p = player();
        if (!current_item.is_null() && p && !p->is_holding) p->enter_holding();
    });
    // An item focused again during the wait keeps the preview up. The 0.3 s outlast the 0.2 s
    // fade, so hide() does not cut it short.
    hide_timer_->timeout.connect(this, [this] {
        if (!current_item.is_null()) return;
        hide();
        if (Player* p = player(); p && p->is_holding) p->exit_holding(false);
    });
    hold_timer_->timeout.connect(this, [this] {
        const Input& input = Input::get();
        if (input.is_action_pressed("ui_click") || input.is_action_pressed("ui_interact")) use_current_item();
    });
}

void PlayerHoldingPreview::_on_Player_item_preview(const Value& item) {
    if (is_holdable(item)) {
        show_item(item);
    } else {
        hide_item();
    }
}

void PlayerHoldingPreview::show_item(const Value& item) {
    current_item = item;
    icon_->set_frame(static_cast<int>(record::get_int(item["info"], "frame", 0, 0, icon_->get_frame_count() - 1)));
    show();
    fade_ = Tween::create(this);
    fade_->tween_property(CanvasProperties::modulate_alpha(this), 1.0, kFadeSeconds)
        .set_delay(kFadeDelay)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
    show_timer_->start();
}

void PlayerHoldingPreview::hide_item() {
    current_item = Value();
    fade_ = Tween::create(this);
    fade_->tween_property(CanvasProperties::modulate_alpha(this), 0.0, kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
    hide_timer_->start();
}

// Constructions are shown and held but stop here, as only plants and seedlings pass the test. Each
// use restarts the hold timer, so a button kept down plants again every 0.35 s until it is
// released or the focus is cleared.
void PlayerHoldingPreview::use_current_item() {
    Player* p = player();
    if (!p || !is_plant(current_item)) return;
    const GameUtils* utils = singleton<GameUtils>();
    if (!utils) return;
    // Cell (3, 2) gives the point 3.5 tiles across and 2.5 tiles down, the middle of the cell and
    // not its corner.
    const Vector2 centre = utils->target_cell * static_cast<double>(GameUtils::TILE_SIZE) + GameUtils::HALF_TILE;
    p->item_use.emit(current_item, centre);
    hold_timer_->start();
}

}  // namespace qm
