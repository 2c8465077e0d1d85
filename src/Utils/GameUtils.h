#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Level/Biome.h"
#include "Objects/PickableObject.h"
#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"
#include "engine/input/DeviceKind.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer;
class CanvasItem;
class Control;
class Label;
class LevelInfo;
class PopupControl;
class Random;
class ScrollContainer;
class Sprite;
class TileMap;

// The game's shared constants, the state that windows and the player consult (one menu open
// at a time, the pause block, device and platform flags, the target cell), the stamina
// signal, and the small helpers every part of the game calls: drops, group lookups, number
// formatting, tile map records, random points and screenshots.
class GameUtils : public Node {
public:
    static constexpr const char* kName = "GameUtils";
    static constexpr const char* kSceneName = "src/Utils/GameUtils";

    static constexpr int TILE_SIZE = 16;
    static constexpr Vector2 HALF_TILE{8.0, 8.0};
    static constexpr int WORLD_BIT = 0;
    static constexpr int BRIDGES_BIT = 5;
    static constexpr int CONSTRUCTIONS_BIT = 6;
    static constexpr int FLOOR_BIT = 7;
    static constexpr int PATHS_BIT = 8;
    static constexpr int RESCUE_COST = 500;
    static constexpr double RUNNING_STAMINA_COST = 0.05;
    static constexpr double HOE_STAMINA_COST = 1.0;
    static constexpr double AXE_STAMINA_COST = 2.0;
    static constexpr double PICKAXE_STAMINA_COST = 2.0;
    static constexpr double WATERING_STAMINA_COST = 0.6;
    static constexpr double FISHING_STAMINA_COST = 5.0;

    // The palette.
    static constexpr Color COLOR_REBOUNDER{0xC0 / 255.0, 0xD4 / 255.0, 0x70 / 255.0};
    static constexpr Color COLOR_LUIGI_GREEN{0x52 / 255.0, 0xC4 / 255.0, 0x1A / 255.0};
    static constexpr Color COLOR_ROGUE_SARDE{0xF5 / 255.0, 0x22 / 255.0, 0x2D / 255.0};
    static constexpr Color COLOR_AMPHORA{0x9D / 255.0, 0x86 / 255.0, 0x6F / 255.0};
    static constexpr Color COLOR_CYBER_GRAPE{0x58 / 255.0, 0x3F / 255.0, 0x83 / 255.0};
    static constexpr Color COLOR_MAGOS{0x6B / 255.0, 0x4B / 255.0, 0x5B / 255.0};
    static constexpr Color COLOR_APPLEMINT_SODA{0xF3 / 255.0, 0xF4 / 255.0, 0xE7 / 255.0};
    static constexpr Color COLOR_CLEAR_CHILL{0x18 / 255.0, 0x90 / 255.0, 0xFF / 255.0};

    // How far from the player (pixels) the mouse may aim: desktop, phones and tablets, and
    // a mouse that stands in for a finger.
    static constexpr double kMouseRadiusDesktop = 70.0;
    static constexpr double kMouseRadiusMobile = 50.0;
    static constexpr double kMouseRadiusTouchEmulated = 40.0;
    // After a window closes, the pause key stays blocked this long, so the key that closed
    // it does not also open the pause menu.
    static constexpr double kPauseBlockSeconds = 0.2;
    // Days in a year of the island's calendar.
    static constexpr int kDaysPerYear = 336;
    // The rumble a gamepad gives when it takes over from the keyboard.
    static constexpr double kTakeOverRumbleWeak = 0.3;
    static constexpr double kTakeOverRumbleStrong = 0.0;
    static constexpr double kTakeOverRumbleSeconds = 0.15;
    // The watermark is on screen this long before the picture is taken.
    static constexpr double kWatermarkSeconds = 0.05;
    static constexpr double kShutterPitchMin = 0.9;
    static constexpr double kShutterPitchMax = 1.1;
    static constexpr const char* kScreenshotsFolder = "screenshots";
    static constexpr const char* kShutterSound = "assets/sounds/player/camera_snapshot.wav";

    GameUtils();
    ~GameUtils() override;

    void _ready() override;
    void _input(InputEvent& event) override;

    // --- the menu gate ---
    const std::string& get_menu_active() const { return menu_active_; }
    // A name just stores it. Empty also blocks the pause key for kPauseBlockSeconds.
    void set_menu_active(const std::string& name);

    // --- shared state ---
    bool pause_disabled = true;
    bool splash_active = false;
    bool remapping = false;
    bool is_mobile = false;
    bool is_desktop = false;
    bool is_controller = false;
    bool can_exit_game = true;
    bool low_performance = false;
    bool emulate_touch_from_mouse = false;
    double max_mouse_radius = kMouseRadiusDesktop;
    // The cell the player's targeting picked; infinite until it picks one.
    Vector2 target_cell{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    // The player's camera, set by the player.
    WeakRef<Node> camera;
    std::string last_screenshot_path;

    // The last input device switched between keyboard and gamepad.
    Signal<> is_controller_changed;
    // A receiver of a player action charges this much stamina.
    Signal<double> stamina_action;

    // --- lookups of the level and of groups ---
    // The first node of the group in tree order, or null.
    Node* get_group_node(const std::string& group) const;
    // No level, or the level is a temporary island.
    bool is_on_temporary_level() const;
    bool is_level_loading() const;
    Biome get_current_biome() const;
    // Days passed divided by kDaysPerYear, rounded down.
    int get_current_year() const;

    // --- drops ---
    // A pickup of `count` of the item falling at `drop_position`, in the level's item
    // container, collectable after the pickups' default delay. Nothing for an empty id or
    // when there is no container.
    void drop_item(const std::string& item_id, const Vector2& drop_position, int count = 1);
    // The same, and the pickup refuses to be picked up for `delay` seconds (by default as
    // long as what the player throws out).
    void drop_item_delayed(const std::string& item_id, const Vector2& drop_position, int count = 1,
                           double delay = PickableObject::kPlayerDropDelay);

    // --- geometry and random points ---
    // `pos` plus (t, t) turned by a random angle: a point on a random diagonal through `pos`,
    // at most radius x sqrt(2) away. Drops scatter along such lines on purpose.
    static Vector2 randv_in_circle(const Vector2& pos, double radius);
    static Vector2 randv_in_circle(const Vector2& pos, double radius, Random& random);
    static Vector2 randv_in_square(const Vector2& pos, double radius);
    static Vector2 randv_in_square(const Vector2& pos, double radius, Random& random);
    // The scroll that keeps a focused row in view: its top `row_top` and height `row_height`
    // in a view `view_height` tall scrolled to `scroll`. Empty when the row is in view.
    static std::optional<double> follow_scroll(double row_top, double row_height, double view_height, double scroll);
    // Scrolls the list so its focused row `slot_node` (a child of the list inside the container)
    // stays in view.
    static void follow_scroll(ScrollContainer& scroll_container, const Control& slot_node);

    // --- records ---
    // [cell text "(x, y)", tile] for every used cell, in the map's order.
    static Value tile_map_serialize(const TileMap& tile_map);
    // Sets each listed cell; pairs that are not a cell and a whole tile id are skipped.
    static void tile_map_deserialize(TileMap& tile_map, const Value& data);
    // Every real of the list cut to a whole number (JSON gives reals).
    static Value convert_float_array(const Value& list);
    // Every key of `source` copied into `dest`, replacing; returns `dest`.
    static Value& merge_dict(Value& dest, const Value& source);

    // --- formatting ---
    // The whole part with a "," before every group of three digits: 1234567 is "1,234,567".
    static std::string format_total(double total);
    // " " and one star per level for a quality of 1 to 5, given as a number or a text.
    static std::string format_quality(const Value& quality);
    // An item as notices name it: its display name, then its stars.
    static std::string item_description(const Value& info);
    // A content name (an item, a house style, a bundle) from its key as the game shows it:
    // translated, and in English with a capital to each word; the other languages keep their
    // translator's casing and only begin with a capital (a title-cased "Снежный Шар С Эльфом"
    // reads wrong).
    static std::string display_name(const std::string& key);

    // --- windows ---
    // Asks `text` (translated by the caller) in a yes/no box over the game. Yes runs `ok`, No,
    // the close button or cancel run `cancel` (either may be empty). Each box keeps its own
    // callbacks and runs at most one of them: after its first answer it forgets both.
    PopupControl* show_confirm(const std::string& text, std::function<void()> ok = {},
                               std::function<void()> cancel = {});
    // Closes every window that may be open over the level, each only when it is open: the
    // settings menu, the tutorial panel, chests, mailboxes, dressers, crafting benches, then the
    // player's backpack, emote wheel and tool wheel. A window not built into the game is skipped.
    void close_all_windows();

    // --- screenshots ---
    // Takes a screenshot into the "screenshots" folder, hiding the interface when asked.
    // False when refused: while the flash plays, with no level, or while the level loads.
    bool make_screenshot(bool hide_ui = false);
    bool is_flash_playing() const;
    // Opens the screenshots folder in the system's file browser.
    bool open_screenshots_folder() const;

private:
    void on_device_changed(DeviceKind kind);
    LevelInfo* level() const;
    // Takes the picture once the watermark shows, then plays the flash and the shutter.
    void finish_screenshot();

    std::string menu_active_;
    Label* watermark_ = nullptr;
    Sprite* screenshot_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    AudioStreamPlayer* shutter_ = nullptr;
    bool taking_screenshot_ = false;
};

}  // namespace qm
