/*
 * Builds the HUD panel in its constructor and then keeps it current in two ways: handlers for
 * coins, buffs, tool and water take values pushed to them, while _physics_process polls the day
 * cycle for the arrow. _ready climbs the scene tree to find the player and registers the panel
 * through connect_stats. Coins, arrow, tool icon and gauge each move on a tween of their own. A
 * new coin, tool or gauge change kills the tween before it; the arrow's is left to finish.
 */
#include "UI/PlayerLevelStats.h"

#include <cmath>

#include "Actor/Player.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "UI/ClockControl.h"
#include "UI/PlayerBuff.h"
#include "UI/ToolMenu.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureProgress.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

constexpr double kDegrees = M_PI / 180.0;
constexpr int kCoinFrame = 0;
constexpr std::array<int, 4> kWeatherFrames{1, 2, 3, 4};
constexpr int kLabelFontSize = 12;
constexpr int kLabelOutline = 2;
constexpr Color kLabelOutlineColor{0.24, 0.13, 0.2, 1.0};
constexpr Color kLabelColor{1.0, 0.96, 0.86, 1.0};
constexpr double kToolPopFrom = 0.5;
constexpr const char* kSfxBus = "SFX";

// Cuts a square frame from a sheet laid out in one row: frame 2 with side 16 starts at x = 32.
// Without a sheet the icon is still made, so callers have a node to move and hide.
TextureRect* add_icon(Control* parent, const char* name, const std::shared_ptr<Texture>& sheet, int frame, double side,
                      const Vector2& at) {
    auto* icon = parent->add_child(std::make_unique<TextureRect>(name));
    icon->set_mouse_filter(MouseFilter::Ignore);
    if (sheet) icon->set_texture(TextureRegion(sheet, {frame * side, 0.0, side, side}));
    icon->set_position(at);
    icon->set_size({side, side});
    icon->set_pivot_offset({side / 2.0, side / 2.0});
    return icon;
}

}  // namespace

PlayerLevelStats::PlayerLevelStats() : Control("PlayerLevelStats") {
    add_to_group(kGroup);
    set_mouse_filter(MouseFilter::Ignore);
    set_position(kMargin);
    set_scale({kScale, kScale});
    const auto hud = TextureCache::instance().get(kHudIcons);
    const auto dial_sheet = TextureCache::instance().get(kDayDial);

    add_icon(this, "DayDial", dial_sheet, 0, kDial, {});
    // The weather icons share one spot and differ in alpha alone. They are added between dial and
    // arrow, so they lie over the first and under the second.
    for (size_t k = 0; k < weather_.size(); ++k) {
        static constexpr const char* kNames[] = {"Sunny", "Rainy", "Thunder", "Fog"};
        weather_[k] = add_icon(this, kNames[k], hud, kWeatherFrames[k], kIcon, kWeatherAt);
    }
    arrow_ = add_icon(this, "TimeArrow", dial_sheet, 1, kDial, {});

    add_icon(this, "Coin", hud, kCoinFrame, kIcon, kCoinAt);
    coins_label_ = add_child(std::make_unique<LabelControl>("Coins"));
    coins_label_->set_position(kCoinLabelAt);
    coins_label_->set_font_size(kLabelFontSize);
    coins_label_->set_font_color(kLabelColor);
    coins_label_->set_outline(kLabelOutline, kLabelOutlineColor);
    coins_label_->set_mouse_filter(MouseFilter::Ignore);
    coins_label_->set_text(GameUtils::format_total(0.0));

    auto* tool = add_child(std::make_unique<Control>("Tool"));
    tool->set_position(kToolAt);
    tool->set_mouse_filter(MouseFilter::Ignore);
    // The gauge first, so at rest it lies under the tool's icon.
    gauge_ = tool->add_child(std::make_unique<Control>("WaterGauge"));
    gauge_->set_mouse_filter(MouseFilter::Ignore);
    gauge_->set_position(kGaugeRest);
    water_ = gauge_->add_child(std::make_unique<TextureProgress>("WaterLevel"));
    water_->set_min(0.0);
    water_->set_max(ToolMenu::kMaxWater);
    water_->set_step(0.0);
    water_->set_value(ToolMenu::kMaxWater);
    water_->set_fill_mode(TextureProgress::Fill::BottomToTop);
    water_->set_size(kGaugeSize);
    water_->set_scale({0.5, 0.5});
    // At half scale the 8 by 24 gauge takes up 4 by 12, so (16 - 12) / 2 puts it 2 down, centred
    // on the tool icon's height.
    water_->set_position({0.0, (kIcon - kGaugeSize.y / 2.0) / 2.0});
    if (const auto gauge = TextureCache::instance().get(kWaterGauge)) {
        water_->set_under_texture(TextureRegion(gauge, {0.0, 0.0, kGaugeSize.x, kGaugeSize.y}));
        water_->set_progress_texture(TextureRegion(gauge, {kGaugeSize.x, 0.0, kGaugeSize.x, kGaugeSize.y}));
    }
    const auto tools = TextureCache::instance().get(kToolIcons);
    static constexpr const char* kToolNames[] = {"Hand", "Hoe", "Axe", "Pickaxe", "WateringCan", "FishingRod"};
    // Slot k takes frame k, so the sheet, kToolNames and ToolMenu::icon_frame must keep one order.
    for (size_t k = 0; k < tool_icons_.size(); ++k) {
        tool_icons_[k] = add_icon(tool, kToolNames[k], tools, static_cast<int>(k), kIcon, {});
    }

    auto* buffs_holder = add_child(std::make_unique<Control>("BuffsContainer"));
    buffs_holder->set_position(kBuffsAt);
    buffs_holder->set_mouse_filter(MouseFilter::Ignore);
    buffs_ = buffs_holder->add_child(std::make_unique<HBoxContainer>("Buffs"));
    buffs_->set_mouse_filter(MouseFilter::Ignore);

    clock_ = add_child(std::make_unique<ClockControl>());
    clock_->set_position(kClockAt);

    for (size_t k = 0; k < clinks_.size(); ++k) {
        auto* clink = add_child(std::make_unique<AudioStreamPlayer>(k == 0 ? "Clink1" : "Clink2"));
        clink->load_stream(kClinkSounds[k]);
        clink->set_bus(kSfxBus);
        clinks_[k] = clink;
    }
    play_timer_ = add_child(std::make_unique<Timer>("PlayTimer", kClinkPeriod, true));
}

PlayerLevelStats::~PlayerLevelStats() {
    // The tweens' lambdas hold raw pointers to this panel or its icons. Dropping a shared_ptr need
    // not end a tween, so each is killed before those nodes go.
    for (auto* tween : {&total_tween_, &arrow_tween_, &tool_tween_, &gauge_tween_}) {
        if (*tween) (*tween)->kill();
    }
}

void PlayerLevelStats::_ready() {
    for (Node* n = get_parent(); n && !player; n = n->get_parent()) {
        if (auto* level = dynamic_cast<LevelGenerator*>(n)) player = level->player();
    }
    if (player) player->connect_stats(this);
    for (Control* icon : tool_icons_) icon->hide();
    tool_icons_[0]->show();
    gauge_->hide();
    if (Weather* weather = singleton<Weather>()) weather->started.connect(this, [this] { update_weather_icon(); });
    if (DayCycle* day = singleton<DayCycle>()) day->day_cycle_finished.connect(this, [this] { update_weather_icon(); });
    update_weather_icon();
    // Plays the clinks after the first, which the coin handler plays itself. The timeouts take the
    // count to 1 (clink 0 again), 2 (clink 1) and 3, where it equals kClinks and the chain ends.
    // The index stays within 0 and 1; a larger kClinks would need more entries in clinks_.
    play_timer_->timeout.connect(this, [this] {
        ++played_count;
        if (played_count >= kClinks) return;
        clinks_[static_cast<size_t>(played_count - 1)]->play();
        play_timer_->start();
    });
}

// --- coins ---

void PlayerLevelStats::show_total(double value) {
    total = value;
    coins_label_->set_text(GameUtils::format_total(value));
}

void PlayerLevelStats::roll_coins(double from, double to) {
    if (total_tween_) total_tween_->kill();
    total_tween_ = Tween::create(this);
    total_tween_->tween_method<double>([this](const double& v) { show_total(v); }, from, to, kCoinSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
}

// num_text is the amount last announced, total the number on screen during a roll. Going from 100
// to 150 rolls from num_text, so it is overwritten only after roll_coins has read it. Until
// animate_loaded has run, changes roll without clinks.
void PlayerLevelStats::_on_PlayerStats_coins_changed(double value) {
    if (value == num_text) return;
    played_count = 0;
    if (loaded) {
        clinks_[0]->play();
        play_timer_->start();
    }
    roll_coins(num_text, value);
    num_text = value;
}

// Counts up from zero to the amount announced so far, and lets later changes clink.
void PlayerLevelStats::animate_loaded() {
    loaded = true;
    roll_coins(0.0, num_text);
}

// --- time of day and weather ---

double PlayerLevelStats::arrow_degrees(double hour) {
    const double tenths = std::round(hour * 10.0) / 10.0;
    return kArrowStart + kArrowPerHour * tenths;
}

bool PlayerLevelStats::is_arrow_turning() const { return arrow_tween_ && arrow_tween_->is_running(); }

void PlayerLevelStats::_physics_process(double /*delta*/) {
    if (is_arrow_turning()) return;
    const DayCycle* day = singleton<DayCycle>();
    if (!day) return;
    const double to = arrow_degrees(day->get_day_position()) * kDegrees;
    // In radians, like `to`. Midnight shows as a change of sign: 23.9 gives 49.5 degrees, 0.0
    // gives -70. Hour 14 gives exactly 0, which the test leaves out so that the daily pass from
    // negative to positive is not taken for midnight.
    const double from = arrow_->get_rotation();
    // Across midnight the arrow swings back over the dial instead of jumping.
    if (from != 0.0 && to != 0.0 && (from < 0.0) != (to < 0.0)) {
        arrow_tween_ = Tween::create(this);
        arrow_tween_->tween_method<double>([this](const double& r) { arrow_->set_rotation(r); }, from, to, kArrowSeconds)
            .set_trans(TransitionType::Quad);
        return;
    }
    arrow_->set_rotation(to);
}

void PlayerLevelStats::update_weather_icon() {
    for (Control* icon : weather_) icon->set_modulate({1.0, 1.0, 1.0, 0.0});
    const Weather* weather = singleton<Weather>();
    // With several flags set, thunder outranks rain and rain outranks fog; no Weather or no flag
    // means sunny.
    WeatherIcon shown = SUNNY;
    if (weather && weather->thunderstorm) {
        shown = THUNDER;
    } else if (weather && weather->raining) {
        shown = RAINY;
    } else if (weather && weather->fog) {
        shown = FOG;
    }
    weather_[static_cast<size_t>(shown)]->set_modulate({1.0, 1.0, 1.0, 1.0});
}

// --- the tool ---

void PlayerLevelStats::slide_gauge(const Vector2& to) {
    if (gauge_tween_) gauge_tween_->kill();
    gauge_tween_ = Tween::create(this);
    gauge_tween_->tween_method<Vector2>([this](const Vector2& p) { gauge_->set_position(p); }, gauge_->get_position(), to,
                                        kToolSeconds);
}

void PlayerLevelStats::_on_Player_tool_changed(std::optional<int> tool_id) {
    for (Control* icon : tool_icons_) icon->hide();
    Control* icon = tool_icons_[static_cast<size_t>(ToolMenu::icon_frame(tool_id.value_or(ToolMenu::kHand)))];
    icon->show();
    // This also clears a scale left by a killed pop: an icon hidden at 0.8 starts from 0.5 again
    // when next shown.
    icon->set_scale({kToolPopFrom, kToolPopFrom});
    if (tool_tween_) tool_tween_->kill();
    tool_tween_ = Tween::create(this);
    tool_tween_->tween_method<Vector2>([icon](const Vector2& s) { icon->set_scale(s); }, {kToolPopFrom, kToolPopFrom},
                                       {1.0, 1.0}, kToolSeconds)
        .set_trans(TransitionType::Quad);
    if (tool_id && *tool_id == ToolMenu::WATERING_CAN) {
        // Back to rest first, so taking the can plays the whole slide from x = -14 to 27.
        gauge_->set_position(kGaugeRest);
        gauge_->show();
        slide_gauge(kGaugeOut);
    } else {
        slide_gauge(kGaugeRest);
    }
}

void PlayerLevelStats::_on_Player_water_level_changed(double level) { water_->set_value(level); }

// --- buffs ---

void PlayerLevelStats::_on_PlayerStats_buff_added(const Stats::Buff& buff) {
    // A running timer may be partly used up, so its time left counts; without a timer the full
    // duration does.
    const double remaining = buff.timer.get() ? buff.timer.get()->get_time_left() : buff.duration;
    PlayerBuff* shown = nullptr;
    for (Node* child : buffs_->get_children()) {
        auto* icon = dynamic_cast<PlayerBuff*>(child);
        // An icon already expiring is passed over, so renewing that buff adds a new icon instead
        // of refreshing the old one.
        if (icon && icon->type == buff.type && !icon->is_expiring()) shown = icon;
    }
    if (shown) {
        shown->refresh_duration(remaining);
        return;
    }
    buffs_->add_child(std::make_unique<PlayerBuff>(buff.type, remaining));
}

void PlayerLevelStats::_on_PlayerStats_buff_expired(const Stats::Buff& /*buff*/) {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->buff_expire();
}

}  // namespace qm
