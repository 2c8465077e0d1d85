/*
 * Offers shared services from one node that keeps running during a pause: input device state,
 * level queries, item drops, tile map records, text formatting, window closing, confirmation boxes
 * and screenshots. The constructor builds the screenshot overlay and its animation, and _ready
 * fills in the platform and device flags, which should not be read before. Level queries and drops
 * find their nodes by group on each call. A screenshot runs in two stages: make_screenshot
 * prepares the view, and finish_screenshot saves it after a timer, with taking_screenshot_
 * refusing a second one in between.
 */
#include "Utils/GameUtils.h"

#include <cmath>

#include "Actor/EmotesMenu.h"
#include "Level/DayCycle.h"
#include "Level/LevelInfo.h"
#include "Objects/PickableObject.h"
#include "UI/ClosableWindow.h"
#include "UI/ConfirmationPopupMenu.h"
#include "UI/PopupControl.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtils.h"
#include "engine/core/OsServices.h"
#include "engine/core/Paths.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/ValueText.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/FillRect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/Label.h"
#include "engine/text/TranslationServer.h"
#include "engine/text/UnicodeCase.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

namespace {

// The screenshot's look: a white flash over the screen, then the thumbnail in the corner.
constexpr double kFlashSeconds = 0.35;
// The flash starts at 0.8 opacity and is gone after 0.35 s. The thumbnail stays for 2 s, which is
// also the animation's length and so how long is_flash_playing() holds after a successful save.
constexpr double kFlashStartAlpha = 0.8;
constexpr double kThumbnailSeconds = 2.0;
constexpr double kThumbnailScale = 0.2;
constexpr double kThumbnailMargin = 16.0;
constexpr double kThumbnailBorder = 3.0;
constexpr int kOverlayLayer = 120;
constexpr int kWatermarkFontSize = 24;
constexpr double kWatermarkMargin = 12.0;
constexpr const char* kWatermarkText = "Quillmoor";
constexpr const char* kFlashAnimation = "flash";

// CanvasItem and CanvasLayer each have a visible flag of their own, so both casts are tried. A
// node that is neither reports hidden, and the UI loop of make_screenshot then leaves it alone.
bool node_visible(Node* node) {
    if (auto* item = dynamic_cast<CanvasItem*>(node)) return item->is_visible();
    if (auto* layer = dynamic_cast<CanvasLayer*>(node)) return layer->is_visible();
    return false;
}

void set_node_visible(Node* node, bool visible) {
    if (auto* item = dynamic_cast<CanvasItem*>(node)) item->set_visible(visible);
    else if (auto* layer = dynamic_cast<CanvasLayer*>(node)) layer->set_visible(visible);
}

}  // namespace

GameUtils::GameUtils() : Node(kName) {
    // Keeps this node running while the tree is paused, so the screenshot keys and the flash work
    // then too.
    set_process_mode(ProcessMode::Always);

    auto* layer = add_child(std::make_unique<CanvasLayer>("ScreenshotLayer"));
    layer->set_layer(kOverlayLayer);
    auto* flash = layer->add_child(std::make_unique<FillRect>("Flash"));
    flash->set_cover_view(true);
    flash->set_color(COLOR_APPLEMINT_SODA);
    // Alpha starts at 0 and the animation drives it through modulate, leaving the fill colour
    // itself untouched.
    flash->set_modulate(Color(1, 1, 1, 0));
    flash->hide();
    // The thumbnail in a light frame, so it stands out from any picture behind it.
    auto* panel = layer->add_child(std::make_unique<Node2D>("ScreenshotPanel"));
    panel->set_position(Vector2(kThumbnailMargin, kThumbnailMargin));
    panel->hide();
    auto* frame = panel->add_child(std::make_unique<FillRect>("Frame"));
    const Vector2 base_size(ViewportStretch::kBaseSize.x, ViewportStretch::kBaseSize.y);
    frame->set_position(Vector2(-kThumbnailBorder, -kThumbnailBorder));
    // The picture's size plus a border on both sides: a base view 1000 wide gives 200 for the
    // thumbnail and 206 for the frame, which starts 3 to the left of it.
    frame->set_size(base_size * kThumbnailScale + Vector2(2 * kThumbnailBorder, 2 * kThumbnailBorder));
    frame->set_color(COLOR_APPLEMINT_SODA);
    screenshot_ = panel->add_child(std::make_unique<Sprite>("Screenshot"));
    screenshot_->set_centered(false);
    screenshot_->set_scale(Vector2(kThumbnailScale, kThumbnailScale));
    watermark_ = layer->add_child(std::make_unique<Label>("Watermark"));
    watermark_->set_translate(false);
    watermark_->set_text(kWatermarkText);
    watermark_->set_font_size(kWatermarkFontSize);
    watermark_->set_outline(2, Color(0, 0, 0, 0.6));
    watermark_->set_color(COLOR_APPLEMINT_SODA);
    const Vector2i base = ViewportStretch::kBaseSize;
    // Bottom left corner: margin and font size are taken off the height, so the text starts 36
    // above the lower edge.
    watermark_->set_position(Vector2(kWatermarkMargin, base.y - kWatermarkMargin - kWatermarkFontSize));

    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    Animation& anim = animation_->add_animation(kFlashAnimation, kThumbnailSeconds);
    const int alpha = anim.add_value_track(CanvasProperties::modulate_alpha(flash));
    anim.add_key(alpha, 0.0, kFlashStartAlpha);
    anim.add_key(alpha, kFlashSeconds, 0.0);
    // Hidden when faded, so the idle overlay costs nothing to draw.
    const int flashing = anim.add_value_track<bool>(flash, "visible", [flash](const bool& on) { flash->set_visible(on); },
                                                    Animation::UpdateMode::Discrete);
    anim.add_key(flashing, 0.0, true);
    anim.add_key(flashing, kFlashSeconds, false);
    // Discrete, since a boolean has no values in between: it switches at its keys, on at 0 s and
    // off at 2 s.
    const int shown = anim.add_value_track<bool>(panel, "visible", [panel](const bool& on) { panel->set_visible(on); },
                                                 Animation::UpdateMode::Discrete);
    anim.add_key(shown, 0.0, true);
    anim.add_key(shown, kThumbnailSeconds, false);

    shutter_ = add_child(std::make_unique<AudioStreamPlayer>("CameraSnapshotSound"));
    shutter_->set_bus("SFX");
}

GameUtils::~GameUtils() = default;

void GameUtils::_ready() {
    low_performance = ProjectSettings::get_bool("custom/general/low_performance");
    Input& input = Input::get();
    emulate_touch_from_mouse = input.is_emulating_touch_from_mouse();

    const std::string os = OsServices::get().get_name();
    is_mobile = os == "Android" || os == "iOS";
    is_desktop = os == "Windows" || os == "macOS" || os == "Linux";
    // The platforms where the game cannot close its own window.
    if (os == "iOS" || os == "Web") can_exit_game = false;

    if (is_mobile) max_mouse_radius = kMouseRadiusMobile;
    // Comes after the mobile radius, so touch emulation wins when both apply.
    if (emulate_touch_from_mouse) max_mouse_radius = kMouseRadiusTouchEmulated;

    // A gamepad already connected at the start counts as the device in use. The change signal is
    // not emitted here, so listeners have to read is_controller for the initial state.
    if (input.is_gamepad_connected()) {
        is_controller = true;
        input.set_mouse_visible(false);
    }
    input.last_device_changed.connect(this, &GameUtils::on_device_changed);

    watermark_->hide();
    if (!shutter_->get_stream()) shutter_->set_stream(AudioStreamCache::load(kShutterSound));
}

// The flag is set before the signal goes out, so a listener that reads is_controller sees the new
// state. A gamepad event with no pad connected changes nothing; pads.front() below relies on that
// check, as it needs a list that is not empty.
void GameUtils::on_device_changed(DeviceKind kind) {
    Input& input = Input::get();
    if (kind == DeviceKind::KeyboardMouse) {
        is_controller = false;
        is_controller_changed.emit();
        input.set_mouse_visible(true);
    } else if (input.is_gamepad_connected()) {
        is_controller = true;
        is_controller_changed.emit();
        input.set_mouse_visible(false);
        const std::vector<int> pads = input.get_connected_joypads();
        input.start_joy_vibration(pads.front(), kTakeOverRumbleWeak, kTakeOverRumbleStrong, kTakeOverRumbleSeconds);
    }
}

// An empty name means that no menu is active any more. Pausing is then blocked for
// kPauseBlockSeconds, so a press that closes a menu does not pause the game in the same moment. A
// name that is not empty is only recorded.
void GameUtils::set_menu_active(const std::string& name) {
    menu_active_ = name;
    if (!name.empty()) return;
    pause_disabled = true;
    SceneTree* tree = get_tree() ? get_tree() : SceneTree::current();
    if (!tree) return;
    tree->create_timer(kPauseBlockSeconds)->timeout.connect(this, [this] { pause_disabled = false; });
}

// --- lookups ---

Node* GameUtils::get_group_node(const std::string& group) const {
    SceneTree* tree = get_tree() ? get_tree() : SceneTree::current();
    return tree ? tree->get_first_node_in_group(group) : nullptr;
}

// Null means no level, or a group node that is no LevelInfo. The queries below each pick their own
// answer for that case: temporary is yes, loading is no, and the biome is GRASS.
LevelInfo* GameUtils::level() const { return dynamic_cast<LevelInfo*>(get_group_node("LevelGenerator")); }

bool GameUtils::is_on_temporary_level() const {
    const LevelInfo* lvl = level();
    return !lvl || lvl->is_temporary();
}

bool GameUtils::is_level_loading() const {
    const LevelInfo* lvl = level();
    return lvl && lvl->is_loading();
}

Biome GameUtils::get_current_biome() const {
    const LevelInfo* lvl = level();
    return lvl ? lvl->get_biome() : Biome::GRASS;
}

// Years count from 0 and only full ones count: if kDaysPerYear were 100, 99 days would give 0 and
// 250 would give 2. No clock or a negative day count gives 0 as well.
int GameUtils::get_current_year() const {
    const DayCycle* clock = singleton<DayCycle>();
    const int days = clock ? clock->days_passed : 0;
    return days < 0 ? 0 : days / kDaysPerYear;
}

// --- drops ---

void GameUtils::drop_item(const std::string& item_id, const Vector2& drop_position, int count) {
    drop_item_delayed(item_id, drop_position, count, PickableObject::kDefaultDelay);
}

void GameUtils::drop_item_delayed(const std::string& item_id, const Vector2& drop_position, int count,
                                  double delay) {
    // Nothing is dropped for an empty id, without a container or when the pickup cannot be made,
    // and the caller is not told.
    if (item_id.empty()) return;
    Node* container = get_group_node("LevelItemsContainer");
    if (!container) return;
    std::unique_ptr<PickableObject> pickup = SceneRegistry::instance_as<PickableObject>(PickableObject::kSceneName);
    if (!pickup) return;
    pickup->dropped_vertical = true;
    pickup->item_id = item_id;
    pickup->count = count;
    pickup->pickup_disabled_time = delay;
    // Placed before it joins the container, so its ready step already sees where it fell.
    const auto* container_item = dynamic_cast<const CanvasItem*>(container);
    // drop_position is global while a child's position is relative to its parent. Under a
    // container shifted by (100, 0), a drop at (130, 20) gets the local position (30, 20).
    pickup->set_position(container_item ? container_item->get_global_transform().xform_inv(drop_position)
                                        : drop_position);
    container->add_child(std::move(pickup));
}

// --- geometry ---

Vector2 GameUtils::randv_in_circle(const Vector2& pos, double radius) {
    // Draws from the shared generator and so advances it. Pass a Random of your own to leave that
    // sequence alone.
    return randv_in_circle(pos, radius, Random::global());
}

Vector2 GameUtils::randv_in_circle(const Vector2& pos, double radius, Random& random) {
    const double t = random.randf_range(-radius, radius);
    const double angle = random.randf_range(0.0, math::kPi);
    return pos + Vector2(t, t).rotated(angle);
}

Vector2 GameUtils::randv_in_square(const Vector2& pos, double radius) {
    return randv_in_square(pos, radius, Random::global());
}

// The axes are drawn independently, so the points spread over a square of side 2 * radius around
// pos: radius 10 gives offsets from -10 to 10 on each axis.
Vector2 GameUtils::randv_in_square(const Vector2& pos, double radius, Random& random) {
    const double u = random.randf_range(-radius, radius);
    const double v = random.randf_range(-radius, radius);
    return pos + Vector2(u, v);
}

// Returns the new scroll offset, or nothing when the row is visible enough. A row counts as too
// low once its middle reaches the lower edge. With a height of 40, a view of 200 and a scroll of
// 100, a row at 300 passes the limit of 280 and gives 140, which puts its bottom, 340, exactly on
// the view's edge.
std::optional<double> GameUtils::follow_scroll(double row_top, double row_height, double view_height, double scroll) {
    if (row_top < scroll) return row_top;
    if (row_top >= scroll + view_height - row_height / 2.0) return row_top - view_height + row_height;
    return std::nullopt;
}

void GameUtils::follow_scroll(ScrollContainer& scroll_container, const Control& slot_node) {
    // The slot's position is compared with the scroll offset, so it has to be measured from the
    // top of the scrolled content.
    const std::optional<double> scroll = follow_scroll(slot_node.get_position().y, slot_node.get_size().y,
                                                       scroll_container.get_size().y, scroll_container.get_v_scroll());
    if (scroll) scroll_container.set_v_scroll(*scroll);
}

// --- records ---

Value GameUtils::tile_map_serialize(const TileMap& tile_map) {
    // Makes one pair per used cell, the coordinates as text and then the tile id.
    // tile_map_deserialize expects this shape, so the two have to change together.
    const std::vector<Vector2i> cells = tile_map.get_used_cells();
    Value out = Value::array();
    for (const Vector2i& cell : cells) {
        out.push_back(Value::array({ValueText::from_vector2(Vector2(cell.x, cell.y)), tile_map.get_cell(cell)}));
    }
    return out;
}

// Cells are set on top of what the map already holds; nothing is cleared first. A malformed pair
// is skipped and the rest is still read.
void GameUtils::tile_map_deserialize(TileMap& tile_map, const Value& data) {
    if (!data.is_array()) return;
    for (const Value& pair : data) {
        if (!pair.is_array() || pair.size() != 2) continue;
        const std::optional<Vector2> cell = ValueText::to_vector2(pair[0]);
        const std::optional<int64_t> tile = record::to_whole(pair[1]);
        // The range is checked on the 64-bit value before the cast: 3000000000 is above INT32_MAX,
        // so its pair is skipped instead of being stored as some other number.
        if (!cell || !tile || *tile < INT32_MIN || *tile > INT32_MAX) continue;
        const std::optional<int> x = math::to_int(cell->x);
        const std::optional<int> y = math::to_int(cell->y);
        if (!x || !y) continue;
        tile_map.set_cell(*x, *y, static_cast<int>(*tile));
    }
}

// Numbers become whole, with 0 for one that to_int64 cannot express. Other values pass unchanged,
// so each entry keeps its place in the list. Input that is no list gives an empty one.
Value GameUtils::convert_float_array(const Value& list) {
    Value out = Value::array();
    if (!list.is_array()) return out;
    for (const Value& v : list) {
        if (v.is_number()) {
            const std::optional<int64_t> whole = math::to_int64(v.get<double>());
            out.push_back(whole ? Value(*whole) : Value(0));
        } else {
            out.push_back(v);
        }
    }
    return out;
}

// Changes dest in place and returns it. The merge is shallow and source wins: {a: 1, b: 2} with
// {b: 3} gives {a: 1, b: 3}, and a nested object is replaced as a whole. A dest that is no object
// is first replaced by an empty one.
Value& GameUtils::merge_dict(Value& dest, const Value& source) {
    if (!dest.is_object()) dest = Value::object();
    if (!source.is_object()) return dest;
    for (auto it = source.begin(); it != source.end(); ++it) dest[it.key()] = it.value();
    return dest;
}

// --- formatting ---

std::string GameUtils::format_total(double total) {
    // Amounts shown are never negative; anything that is not a finite amount shows as 0.
    if (!std::isfinite(total) || total < 0.0) total = 0.0;
    // The fraction is dropped. The cap of 1e19 stays below the unsigned 64-bit limit of about
    // 1.8e19, beyond which the cast would be undefined.
    const std::string digits = std::to_string(static_cast<unsigned long long>(std::min(std::floor(total), 1e19)));
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the number of digits left is a multiple of three. For 1234567
        // that is at i = 1 with 6 left and at i = 4 with 3 left, giving 1,234,567. The test i > 0
        // prevents a leading comma for 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Accepts a whole number or a one-digit string from 1 to 5: 3, 3.0 and "3" all give a space and
// three stars. Values such as 0, 6, 2.5 or "03" give an empty string. The leading space lets the
// result be appended straight to a name.
std::string GameUtils::format_quality(const Value& quality) {
    std::optional<int> level;
    if (quality.is_number()) {
        const double q = quality.get<double>();
        if (q == std::floor(q)) level = math::to_int(q);
    } else if (quality.is_string()) {
        const std::string& text = quality.get_ref<const std::string&>();
        if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') level = text[0] - '0';
    }
    if (!level || *level < 1 || *level > 5) return "";
    std::string out = " ";
    for (int i = 0; i < *level; ++i) out += "\u2605";
    return out;
}

std::string GameUtils::item_description(const Value& info) {
    // A missing quality, or an info that is no object, becomes a null value, which adds nothing
    // after the name.
    const Value quality = info.is_object() && info.contains("quality") ? info["quality"] : Value();
    return display_name(record::get_string(info, "name", "")) + format_quality(quality);
}

std::string GameUtils::display_name(const std::string& key) {
    // Translated first, so the letter case is applied to the shown text and not to the key.
    const std::string text = tr(key);
    return TranslationServer::get_locale() == "en" ? UnicodeCase::capitalize(text) : UnicodeCase::capitalize_first(text);
}

// --- windows ---

PopupControl* GameUtils::show_confirm(const std::string& text, std::function<void()> ok, std::function<void()> cancel) {
    // The unique_ptr owns the box until it is known to be complete, so the early return frees it.
    // Callers have to expect null, in which case neither callback will run.
    std::unique_ptr<Node> scene = SceneRegistry::instance(ConfirmationPopupMenu::kSceneName);
    auto* popup = dynamic_cast<PopupControl*>(scene.get());
    auto* menu = popup ? dynamic_cast<ConfirmationPopupMenu*>(popup->get_content_node()) : nullptr;
    if (!menu) {
        Log::error("GameUtils: the confirmation box cannot be made");
        return nullptr;
    }
    menu->get_title()->set_text(text);
    // This box's own answers: the first one given is the only one run, and closing forgets them.
    struct Answers {
        std::function<void()> ok;
        std::function<void()> cancel;
    };
    // Shared by the three handlers, so an answer through one of them empties it for the others
    // too. It lives for as long as a handler holds it.
    auto answers = std::make_shared<Answers>(Answers{std::move(ok), std::move(cancel)});
    auto answer = [answers](std::function<void()> Answers::*which) {
        return [answers, which] {
            // The callback is moved out before both are cleared, and it runs last. It may hide the
            // box itself, and the hidden handler would then otherwise destroy the function while
            // it is running.
            std::function<void()> run = std::move((*answers).*which);
            *answers = {};
            if (run) run();
        };
    };
    popup->confirmed.connect(popup, answer(&Answers::ok));
    popup->declined.connect(popup, answer(&Answers::cancel));
    popup->hidden.connect(popup, [answers] { *answers = {}; });
    // popup points into the object that scene owns, so ownership is given up here and taken over
    // by add_child on the next line.
    scene.release();
    add_child(std::unique_ptr<PopupControl>(popup));
    popup->show();
    return popup;
}

namespace {

// Where close_all_windows finds each window: a singleton, or a path below every node of a group.
struct WindowPlace {
    // An entry sets either singleton, or both group and path. close_all_windows reads the latter
    // two only when singleton is null.
    const char* singleton;
    const char* group;
    const char* path;
};

// In the order they close; the player's three windows close per player.
constexpr WindowPlace kWindowPlaces[] = {
    {"Settings", nullptr, nullptr},
    {"Tutorial", nullptr, nullptr},
    {nullptr, "Chest", "ChestController"},
    {nullptr, "Mailbox", "MailBoxController"},
    {nullptr, "Dresser", "DresserController"},
    {nullptr, "CraftingBench", "CraftingBenchController/CraftingBenchPopup"},
};
constexpr const char* kPlayerGroup = "Player";
constexpr const char* kPlayerWindows[] = {"Inventory", "EmotesController", "ToolMenu"};

// The cast turns a null node or one that is no ClosableWindow into null, so callers can pass on a
// lookup that found nothing.
void close_if_open(Node* node) {
    auto* window = dynamic_cast<ClosableWindow*>(node);
    if (window && window->is_window_open()) window->close_window();
}

}  // namespace

void GameUtils::close_all_windows() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    for (const WindowPlace& place : kWindowPlaces) {
        if (place.singleton) {
            close_if_open(tree->get_singleton(place.singleton));
            continue;
        }
        for (Node* owner : tree->get_nodes_in_group(place.group)) close_if_open(owner->get_node(place.path));
    }
    for (Node* player : tree->get_nodes_in_group(kPlayerGroup)) {
        for (const char* window : kPlayerWindows) close_if_open(player->get_node(window));
    }
}

// --- screenshots ---

void GameUtils::_input(InputEvent& event) {
    const Input& input = Input::get();
    if (event.is_action_pressed("ui_screenshot")) {
        make_screenshot(false);
    } else if (event.is_action_pressed("ui_screenshot_clean")) {
        make_screenshot(true);
    } else if (event.is_action_pressed("ui_inventory_1") && input.is_action_pressed("ui_emotes")) {
        // The inventory action counts only while the emotes action is held. Holding shift as well
        // asks for the picture without the UI.
        make_screenshot(input.is_action_pressed("ui_shift"));
    }
}

// The flag covers the wait before the picture is saved, the animation the time in which flash and
// thumbnail show. Together they keep the traces of one screenshot out of the next.
bool GameUtils::is_flash_playing() const {
    return taking_screenshot_ || (animation_->is_playing() && animation_->get_current_animation() == kFlashAnimation);
}

bool GameUtils::make_screenshot(bool hide_ui) {
    if (is_flash_playing()) return false;
    // is_level_loading() answers no when there is no level, so the presence of one is tested
    // separately.
    if (!get_group_node("LevelGenerator") || is_level_loading()) return false;
    SceneTree* tree = get_tree();
    if (!tree) return false;
    // Set only after the last refusal, so an early return cannot leave it on and block later
    // screenshots.
    taking_screenshot_ = true;

    // Weak references, since a node may be freed while the timer runs. The UI loop notes only
    // nodes that were visible, so restoring does not reveal one that was hidden before.
    std::vector<WeakRef<Node>> hidden_nodes;
    if (hide_ui) {
        for (Node* node : tree->get_nodes_in_group("UI")) {
            if (!node_visible(node)) continue;
            set_node_visible(node, false);
            hidden_nodes.emplace_back(node);
        }
    }
    // Emote menus are hidden in both kinds of screenshot, as they may be open through the same
    // action that takes the picture.
    for (Node* menu : tree->get_nodes_in_group("EmotesMenu")) {
        if (auto* fan = dynamic_cast<EmotesMenu*>(menu)) fan->hide_menu();
        set_node_visible(menu, false);
        hidden_nodes.emplace_back(menu);
    }
    watermark_->show();
    // The wait lets the changed view be drawn before it is captured. Saving comes before the nodes
    // return, or they could show up in the picture.
    tree->create_timer(kWatermarkSeconds)->timeout.connect(this, [this, hidden_nodes] {
        finish_screenshot();
        for (const WeakRef<Node>& node : hidden_nodes) {
            if (node) set_node_visible(node.get(), true);
        }
    });
    return true;
}

void GameUtils::finish_screenshot() {
    // Cleared before anything can fail, so a failed save does not block the next try.
    taking_screenshot_ = false;
    const std::string dir = Paths::user_file(kScreenshotsFolder);
    const std::string path = dir + "/" + OsServices::get().generate_uuid_v4() + ".png";
    bool saved = false;
    if (FileAccess::make_dir(dir)) {
        const Application* app = Application::instance();
        saved = app && app->save_screenshot(path);
    }
    // Hidden only after the save, because the watermark belongs in the picture.
    watermark_->hide();
    if (!saved) {
        Log::warning("the screenshot could not be saved to '" + path + "'");
        return;
    }
    last_screenshot_path = path;
    // The thumbnail is read back from the saved file, so this has to follow a successful save.
    if (std::shared_ptr<Texture> picture = Texture::load(path)) screenshot_->set_texture(std::move(picture));
    animation_->play(kFlashAnimation);
    // Off the global generator, which the world seed drives.
    static Random looks;
    shutter_->set_pitch_scale(looks.randf_range(kShutterPitchMin, kShutterPitchMax));
    shutter_->play();
}

// The folder is created if needed, so it can be opened before a screenshot has been taken. False
// means that it could not be made or opened.
bool GameUtils::open_screenshots_folder() const {
    const std::string dir = Paths::user_file(kScreenshotsFolder);
    if (!FileAccess::make_dir(dir)) return false;
    return OsServices::get().open_folder(dir);
}

}  // namespace qm
