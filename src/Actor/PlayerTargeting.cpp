/*
 * Picks the cell that the player's tool will act on and moves a marker and a pin to it. After a
 * short load delay the two sprites are handed to the level's item container. From then on each
 * frame first compares the game's state with what was last seen, fading the sprites when it
 * changed, and then works out the cell unless a cutscene runs. The result is also written to
 * GameUtils, where other code such as PlayerHoldingPreview reads it. Visibility follows the
 * settings, while hiding for menus, fishing or previews works through alpha.
 */
#include "Actor/PlayerTargeting.h"

#include <cmath>

#include "Actor/Player.h"
#include "GameWorldState.h"
#include "Level/Storyline.h"
#include "UI/Settings.h"
#include "UI/ToolMenu.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The cell is kept as whole numbers in a Vector2, so two results can be compared exactly with ==.
Vector2 cell_of(const Vector2& pos) {
    const Vector2i c = GameWorldState::world_to_map(pos);
    return {static_cast<double>(c.x), static_cast<double>(c.y)};
}

Vector2 centre_of(const Vector2& cell) {
    return cell * static_cast<double>(GameUtils::TILE_SIZE) + GameUtils::HALF_TILE;
}

}  // namespace

// No real cell equals infinity, so the first computed cell always counts as a change and places
// the marker.
PlayerTargeting::PlayerTargeting() : Node2D("Targeting"), target_cell{kInfinity, kInfinity} {
    const auto sheet = TextureCache::instance().get(kSheet);
    auto make = [&](const char* name, int frame) {
        auto* s = add_child(std::make_unique<Sprite>(name));
        s->set_texture(sheet);
        s->set_hframes(2);
        s->set_frame(frame);
        s->set_z_index(kMarkerDrawOrder);
        return s;
    };
    visual_ = make("Visual", 0);
    pin_ = make("TargetingPin", 1);
    // The pictures are drawn so that the marker frames the cell and the pin floats above it.
    visual_->set_offset(kMarkerDrawShift);
    pin_->set_offset(kPinDrawShift);
    load_timer_ = add_child(std::make_unique<Timer>("LoadTimer", kLoadSeconds, true));
    load_timer_->set_autostart(true);
}

PlayerTargeting::~PlayerTargeting() {
    if (modulate_tween_) modulate_tween_->kill();
    if (move_tween_) move_tween_->kill();
}

void PlayerTargeting::_ready() {
    hide();
    visual_->hide();
    pin_->hide();
    visual_->set_modulate({1.0, 1.0, 1.0, 0.0});
    pin_->set_modulate({1.0, 1.0, 1.0, 0.0});
    if (Settings* settings = singleton<Settings>()) {
        // The sprites are fetched through get() and tested each time: once moved into the level's
        // container they are no longer owned by this node and can go before it does.
        settings->targeting_changed.connect(this, [this](bool on) {
            marker_on_ = on;
            if (Sprite* v = visual_.get()) v->set_visible(on);
        });
        settings->targeting_pin_changed.connect(this, [this](bool on) {
            pin_on_ = on;
            if (Sprite* p = pin_.get()) p->set_visible(on);
        });
        settings->targeting_opacity_changed.connect(this, [this](double value) {
            target_opacity = std::clamp(value, 0.0, 1.0);
            for (Sprite* s : {visual_.get(), pin_.get()}) {
                if (s) s->set_modulate({1.0, 1.0, 1.0, target_opacity});
            }
        });
    }
    load_timer_->timeout.connect(this, [this] { _on_LoadTimer_timeout(); });
}

void PlayerTargeting::_on_LoadTimer_timeout() {
    // The player owns the holder this node sits in.
    Node* holder = get_parent();
    // The player is two levels up, so moving this node in the tree would leave player_ null, and
    // _process would then do nothing.
    player_ = dynamic_cast<Player*>(holder ? holder->get_parent() : nullptr);
    if (const GameUtils* utils = singleton<GameUtils>()) {
        container_ = dynamic_cast<Node2D*>(utils->get_group_node("LevelItemsContainer"));
    }
    // The marker and pin sort with the world objects.
    if (Node2D* container = container_.get()) {
        for (Sprite* s : {visual_.get(), pin_.get()}) {
            if (!s) continue;
            WeakRef<Sprite> sprite(s);
            WeakRef<Node2D> into(container);
            // The move waits for the deferred call, and both ends are held weakly, so it is
            // dropped if the sprite or the container has gone by then.
            get_tree()->call_deferred(this, [sprite, into] {
                if (Sprite* moved = sprite.get(); moved && into) moved->reparent(into.get());
            });
        }
    }
    // The settings come first because ui_show fades to target_opacity, which is read there.
    apply_settings();
    ui_show();
}

void PlayerTargeting::apply_settings() {
    const Settings* settings = singleton<Settings>();
    if (!settings) return;
    marker_on_ = settings->get_bool("targeting");
    pin_on_ = settings->get_bool("targeting_pin");
    target_opacity = std::clamp(settings->get_real("targeting_opacity"), 0.0, 1.0);
    if (Sprite* v = visual_.get()) v->set_visible(marker_on_);
    if (Sprite* p = pin_.get()) p->set_visible(pin_on_);
}

// watch_state has to run first: it refreshes active_tool, which compute_cell uses to choose the
// range. During a cutscene the last target stays as it was.
void PlayerTargeting::_process(double /*delta*/) {
    if (!player_) return;
    watch_state();
    if (!cutscene) update_target_cell();
}

// Each state is compared with its copy from the frame before, so a fade starts on a change and is
// not restarted every frame.
void PlayerTargeting::watch_state() {
    Player* player = player_.get();
    const Storyline* story = singleton<Storyline>();
    const bool now_cutscene = story && story->cutscene;
    if (now_cutscene != cutscene) {
        cutscene = now_cutscene;
        if (cutscene) {
            ui_hide();
        } else {
            ui_show();
        }
    }
    const GameUtils* utils = singleton<GameUtils>();
    const std::string menu = utils ? utils->get_menu_active() : std::string();
    if (menu != menu_active) {
        menu_active = menu;
        // The Inventory menu is not treated as a reason to hide here; _on_Inventory_opened and
        // _on_Inventory_hidden deal with the backpack's opening.
        if (!menu.empty() && menu != "Inventory") {
            ui_hide();
        } else if (!preview_active) {
            ui_show();
        }
    }
    if (player->in_fishing != in_fishing) {
        in_fishing = player->in_fishing;
        if (in_fishing) {
            ui_hide();
        } else {
            ui_show();
        }
    }
    active_tool = player->get_active_tool();
}

// Starts from the cell in the walking direction, lets the stick adjust it for the rod, and finally
// lets a nearby mouse replace it when no controller is in use.
Vector2 PlayerTargeting::compute_cell() const {
    const Player* player = player_.get();
    const Vector2 p = player->get_global_position();
    const Vector2 k = cell_of(p);
    Vector2 d = player->get_walk_direction();
    const bool rod = active_tool == ToolMenu::FISHING_ROD;
    const double r = rod ? kRodRange : kToolRange;
    const double t = r - 1.0;
    const double tile = GameUtils::TILE_SIZE;
    // The reach is one tile less than the range, measured from a point slightly behind the player.
    // A range of 2, for example, would reach one tile ahead of that point.
    Vector2 cell = cell_of(p - d * kFacingBack + d * (tile * t));
    const Input& input = Input::get();
    if (rod) {
        // The rod's base cell lies one tile nearer, which leaves room for the stick to push it
        // forward, back or sideways.
        cell = cell_of(p + d * (tile * (t - 1.0)));
        const Vector2 stick{input.get_axis("ui_aleft", "ui_aright"), input.get_axis("ui_aup", "ui_adown")};
        // Measuring from the centre makes one tile land in the next cell. A diagonal tilt moves
        // about 0.7 tile on each axis, more than the half tile to the edge, so it reaches the
        // diagonal neighbour.
        if (stick.length() > kStickTilt) cell = cell_of(centre_of(cell) + stick.normalized() * tile);
    }
    const GameUtils* utils = singleton<GameUtils>();
    const Camera2D* camera = Camera2D::get_current(get_tree());
    if (utils && !utils->is_controller && camera) {
        const Vector2 mouse = camera->screen_to_world(input.get_mouse_position());
        // A mouse beyond this radius is ignored, and the cell chosen from the walking direction
        // stands.
        if (mouse.distance_to(p) < utils->max_mouse_radius) {
            d = (mouse - p).normalized();
            const Vector2 mouse_cell = cell_of(mouse);
            // A mouse cell within range is taken as it is; one farther off is replaced by a cell
            // on the line towards the mouse. With a range of 2, a diagonal neighbour at distance
            // 1.41 is accepted, while a cell 2 away is pulled in to one tile.
            cell = k.distance_to(mouse_cell) >= r ? cell_of(p + d * (tile * t)) : mouse_cell;
        }
    }
    return cell;
}

void PlayerTargeting::update_target_cell() {
    if (!player_) return;
    const Vector2 cell = compute_cell();
    // Leaving early on the same cell keeps the move tween running; restarting it each frame would
    // hold the marker back from arriving.
    if (cell == target_cell) return;
    target_cell = cell;
    if (GameUtils* utils = singleton<GameUtils>()) utils->target_cell = cell;
    const Vector2 centre = centre_of(cell);
    move_tween_ = Tween::create(this);
    // Marker and pin travel side by side instead of one after the other.
    move_tween_->set_parallel();
    if (Sprite* v = visual_.get()) {
        move_tween_->tween_property(CanvasProperties::position(v), centre + kMarkerShift, kMoveSeconds)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out);
    }
    if (Sprite* pin = pin_.get()) {
        move_tween_->tween_property(CanvasProperties::position(pin), centre + kPinShift, kMoveSeconds)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out);
    }
}

void PlayerTargeting::fade(double alpha) {
    modulate_tween_ = Tween::create(this);
    modulate_tween_->set_parallel();
    for (Sprite* s : {visual_.get(), pin_.get()}) {
        if (!s) continue;
        modulate_tween_->tween_property(CanvasProperties::modulate_alpha(s), alpha, kFadeSeconds)
            .set_trans(TransitionType::Expo)
            .set_ease(EaseType::Out);
    }
}

void PlayerTargeting::ui_hide() {
    if (!is_inside_tree()) return;
    fade(0.0);
}

// An open inventory blocks showing even with `force`, which bypasses just the menu test. Callers
// can therefore ask to show after a cutscene or fishing without checking for the inventory
// themselves.
void PlayerTargeting::ui_show(bool force) {
    if (!is_inside_tree() || inventory_opened) return;
    if (!force && !menu_active.empty() && menu_active != "Inventory") return;
    fade(target_opacity);
}

// A repeated value is ignored, so callers may report the preview state as often as they like
// without restarting the fade.
void PlayerTargeting::set_preview_active(bool on) {
    if (on == preview_active) return;
    preview_active = on;
    if (on) {
        ui_hide();
    } else {
        ui_show();
    }
}

void PlayerTargeting::_on_Inventory_opened() {
    inventory_opened = true;
    ui_hide();
}

void PlayerTargeting::_on_Inventory_hidden() {
    // The flag has to be cleared first, since ui_show returns at once while it is set. An active
    // preview keeps the marker hidden until set_preview_active(false).
    inventory_opened = false;
    if (!preview_active) ui_show();
}

}  // namespace qm
