/*
 * Keeps the current weather and its show running from one day to the next. The constructor builds
 * the nodes once and keeps borrowed pointers to them; the start and stop methods then flip the
 * public flags and drive those nodes. At a day's end advance_cycle clears the old weather, takes
 * the front of the forecast and starts it. Between times _process moves the emitters with the
 * view, hands the fog its picture once that is ready and drops splashes, while two timers bring
 * bolts and stars. The indoors and inbasement flags hide rain and fog without ending them.
 */
#include "Weather/Weather.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Level/LevelGenerator.h"
#include "Utils/DebugConsole.h"
#include "Utils/Expansions.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "Weather/Lightning.h"
#include "Weather/LightningTarget.h"
#include "Weather/StarDrop.h"
#include "Weather/WaterSplash.h"
#include "Weather/WindSwaying.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/FillRect.h"
#include "engine/render/NoiseTexture.h"
#include "engine/render/ParallaxBackground.h"
#include "engine/render/ParallaxLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewportStretch.h"

namespace qm {

namespace {
// A change of the weather, in the log and the developer console.
void say(const std::string& line) {
    // The log gets the line whether or not a console is registered; the singleton is null when
    // there is none.
    Log::print(line);
    if (DebugConsole* console = singleton<DebugConsole>()) console->info(line);
}


// Layers over the world and its clouds (layer 2), below every window: fog, rain, darkening.
constexpr int kFogLayer = 3;
constexpr int kRainLayer = 4;
constexpr int kDarkenLayer = 5;
constexpr int kHeartsZ = 50;
// The rain: drops falling slightly with the wind over the whole view.
constexpr const char* kRainTexture = "assets/effects/rain_drop.png";
constexpr int kRainSheetFrames = 4;
constexpr int kRainFallingFrame = 0;
constexpr int kHeartsSheetFrames = 4;
constexpr double kRainLifetime = 0.7;
// The layer is not zoomed with the world: the drops are drawn at the world's pixel size.
constexpr double kRainDropScale = 3.0;
constexpr double kRainSpeed = 560.0;
constexpr double kRainSpeedRandom = 0.2;
// Positive y is down, so a drop moves 18 pixels left for each 100 it falls.
constexpr Vector2 kRainDirection{-0.18, 1.0};
constexpr double kRainSpreadDegrees = 3.0;
// A drop covers about 560 * 0.7 = 392 pixels in its life and drifts some 69 of them to the left.
// The margin widens the emitter beyond both sides of the view, so the right edge gets its drops
// too.
constexpr double kRainMargin = 80.0;
constexpr Color kRainColor{0.75, 0.82, 1.0, 0.8};
// The hearts rising at the view's top centre.
constexpr const char* kHeartsTexture = "assets/effects/hearts.png";
constexpr int kHeartsAmount = 24;
constexpr double kHeartsLifetime = 4.0;
constexpr Vector2 kHeartsOffset{0.0, 0.0};
constexpr Vector2 kHeartsExtents{160.0, 8.0};
constexpr double kHeartsSpeed = 30.0;
constexpr Vector2 kHeartsGravity{0.0, 12.0};
// The fog's noise: broad soft banks.
constexpr double kFogPeriod = 320.0;
constexpr int kFogOctaves = 4;
constexpr double kFogDriftPerSecond = 6.0;
constexpr const char* kLightRainSound = "assets/sounds/ambience/rain_light.wav";
constexpr const char* kHeavyRainSound = "assets/sounds/ambience/rain_heavy.wav";
constexpr const char* kWindSound = "assets/sounds/ambience/wind.wav";
constexpr Color kDarkenColor{0.0, 0.02, 0.08, 1.0};

// One frame of a sheet as a picture of its own, for particles that draw a whole texture.
std::shared_ptr<Texture> sheet_frame(const char* path, int hframes, int frame) {
    // The pixels are copied one by one into a new texture, which leaves the cached sheet as it
    // was. A sheet that can't be had gives null, and the caller passes that on to the emitter as
    // its texture.
    const std::shared_ptr<Texture> sheet = TextureCache::instance().get(path);
    if (!sheet) return nullptr;
    const Rect2 region = sheet->frame_region(hframes, 1, frame);
    std::shared_ptr<Texture> out = Texture::create(static_cast<int>(region.size.x), static_cast<int>(region.size.y));
    if (!out) return nullptr;
    for (int y = 0; y < out->get_height(); ++y) {
        for (int x = 0; x < out->get_width(); ++x) {
            out->set_pixel(x, y, sheet->get_pixel(static_cast<int>(region.position.x) + x, static_cast<int>(region.position.y) + y));
        }
    }
    return out;
}

// Adds a looping player under the parent, which owns it, and returns a borrowed pointer. Nothing
// plays yet: start_raining and start_fog decide when.
AudioStreamPlayer* make_loop(Node* parent, const char* name, const char* sound) {
    auto* player = parent->add_child(std::make_unique<AudioStreamPlayer>(name));
    player->load_stream(sound);
    player->set_looping(true);
    player->set_bus("Ambience");
    player->add_to_group("EnvironmentSound");
    return player;
}

// Calls fn on the controller child of each member of the two groups. A member whose controller is
// missing or is no WindSwaying is passed over, as the cast then gives null. Without a tree nothing
// is called.
template <typename Fn>
void each_swaying(SceneTree* tree, Fn&& fn) {
    if (!tree) return;
    for (const auto& row : {std::pair{"Tree", "TreeController"}, std::pair{"Bush", "BushController"}}) {
        const char* controller = row.second;
        tree->call_group(row.first, [&](Node* member) {
            if (auto* sway = dynamic_cast<WindSwaying*>(member->get_node(controller))) fn(*sway);
        });
    }
}

// std::to_string writes six decimals, so 1.5 comes as "1.500000" and is cut to "1.5". For 2.0 the
// zeros go first, leaving "2.", and then the point. The point also stops the cut, so 10.0 keeps
// its own zero and reads "10".
std::string amount_text(double strength) {
    std::string text = std::to_string(strength);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

// The nodes exist from construction on, so the accessors and the start methods have something to
// work with before _ready has run.
Weather::Weather() : Node(kName) { build_scene(); }

// Defined here because the header only forward declares NoiseTexture, and the unique_ptr to it
// needs the full type to delete it.
Weather::~Weather() = default;

void Weather::build_scene() {
    rain_layer_ = add_child(std::make_unique<CanvasLayer>("RainLayer"));
    rain_layer_->set_layer(kRainLayer);
    rain_ = rain_layer_->add_child(std::make_unique<CPUParticles2D>("Rain"));
    rain_->set_emitting(false);
    rain_->set_amount(kLightRainAmount);
    rain_->set_lifetime(kRainLifetime);
    rain_->set_texture(sheet_frame(kRainTexture, kRainSheetFrames, kRainFallingFrame));
    rain_->set_emission_shape(CPUParticles2D::EmissionShape::Rect);
    rain_->set_direction(kRainDirection);
    rain_->set_spread(kRainSpreadDegrees);
    // Without gravity the drops keep their speed and fall in straight lines along kRainDirection.
    rain_->set_gravity({0.0, 0.0});
    rain_->set_initial_velocity(kRainSpeed);
    rain_->set_initial_velocity_random(kRainSpeedRandom);
    rain_->set_color(kRainColor);
    rain_->set_scale_amount(kRainDropScale);
    rain_->set_local_coords(false);

    light_rain_ = make_loop(this, "LightRain", kLightRainSound);
    heavy_rain_ = make_loop(this, "HeavyRain", kHeavyRainSound);
    light_wind_ = make_loop(this, "LightWind", kWindSound);

    auto fog = std::make_unique<ParallaxBackground>("Fog");
    fog->set_layer(kFogLayer);
    // The fog covers the view at its own size whatever the zoom.
    fog->set_ignore_camera_zoom(true);
    fog_ = add_child(std::move(fog));
    fog_layer_ = fog_->add_child(std::make_unique<ParallaxLayer>("FogParallaxLayer"));
    fog_layer_->set_mirroring({static_cast<double>(kFogWidth), static_cast<double>(kFogHeight)});
    fog_layer_->set_modulate({1.0, 1.0, 1.0, 0.0});
    fog_layer_->hide();
    fog_sprite_ = fog_layer_->add_child(std::make_unique<Sprite>("Sprite"));
    // The layer repeats from its corner, so the picture starts there.
    fog_sprite_->set_centered(false);

    darken_layer_ = add_child(std::make_unique<CanvasLayer>("DarkenLayer"));
    darken_layer_->set_layer(kDarkenLayer);
    darken_ = darken_layer_->add_child(std::make_unique<FillRect>("Darken"));
    darken_->set_cover_view(true);
    darken_->set_color(kDarkenColor);
    // The darkening is there all the time at alpha 0; the fades move only this alpha, and
    // kDarkenColor stays as it is.
    darken_->set_modulate({1.0, 1.0, 1.0, 0.0});

    hearts_ = add_child(std::make_unique<CPUParticles2D>("Hearts"));
    hearts_->set_emitting(false);
    hearts_->set_amount(kHeartsAmount);
    hearts_->set_lifetime(kHeartsLifetime);
    hearts_->set_texture(sheet_frame(kHeartsTexture, kHeartsSheetFrames, 0));
    hearts_->set_emission_shape(CPUParticles2D::EmissionShape::Rect);
    hearts_->set_emission_rect_extents(kHeartsExtents);
    // Down, as for the rain: the hearts sink from the view's top edge and gather speed. Over their
    // four seconds that is about 30 * 4 + 12 * 16 / 2 = 216 pixels.
    hearts_->set_direction({0.0, 1.0});
    hearts_->set_initial_velocity(kHeartsSpeed);
    hearts_->set_gravity(kHeartsGravity);
    hearts_->set_z_index(kHeartsZ);
    // follow_view moves this emitter with the camera. Hearts already in the air must keep their
    // place in the world and not be dragged along.
    hearts_->set_local_coords(false);

    thunder_timer_ = add_child(std::make_unique<Timer>("ThunderTimer", 1.0, true));
    starfall_timer_ = add_child(std::make_unique<Timer>("StarfallTimer", 1.0, true));
}

void Weather::_ready() {
    thunder_timer_->timeout.connect(this, [this] { _on_ThunderTimer_timeout(); });
    starfall_timer_->timeout.connect(this, [this] { _on_StarfallTimer_timeout(); });
}

void Weather::_process(double delta) {
    follow_view();
    // start_fog empties the sprite and sets the noise drawing, so an empty sprite means a picture
    // is still awaited. This asks again each frame until there is one, then stops asking.
    if (fog_noise_ && !fog_sprite_->get_texture()) {
        if (std::shared_ptr<Texture> texture = fog_noise_->get_texture()) fog_sprite_->set_texture(std::move(texture));
    }
    if (fog) {
        fog_drift_ += delta * kFogDriftPerSecond;
        // The layer repeats every kFogWidth pixels, so wrapping the offset there can't be seen. At
        // 6 pixels a second one round of 2048 takes about 341 seconds.
        fog_layer_->set_motion_offset({std::fmod(fog_drift_, static_cast<double>(kFogWidth)), 0.0});
    }
    if (!raining) return;
    splash_elapsed_ += delta;
    if (splash_elapsed_ < splash_time_) return;
    // The time left over is dropped, so a frame makes one splash at most. At 60 frames a second
    // (0.0167 s each) light rain, at 0.02, splashes on every second frame, and heavy rain, at
    // 0.016, on every frame.
    splash_elapsed_ = 0.0;
    spawn_splash();
}

void Weather::follow_view() {
    // The rain falls over the whole view; its emitter spans the view's top edge.
    const Vector2 view = ViewportStretch::main().get_visible_size();
    // The extents reach to both sides of the position. A view 1280 wide puts the emitter at x 640
    // with a reach of 720, from -80 to 1360, and from -80 to 0 in height, so drops start just
    // above the view.
    rain_->set_position({view.x * 0.5, -kRainMargin * 0.5});
    rain_->set_emission_rect_extents({view.x * 0.5 + kRainMargin, kRainMargin * 0.5});
    if (!hearts_->is_emitting()) return;
    GameUtils* utils = singleton<GameUtils>();
    auto* camera = utils ? dynamic_cast<Camera2D*>(utils->camera.get()) : nullptr;
    // With the camera gone there is no view to stand over, so the hearts end. A camera of some
    // other type, or no GameUtils at all, only leaves them where they were.
    if (utils && !utils->camera) {
        hearts_->set_emitting(false);
        return;
    }
    if (!camera) return;
    // The zoom scales how much of the world the view shows. A view 720 high at zoom 0.5 shows 360
    // world pixels, so its top lies 180 above the camera's centre.
    const Vector2 top = camera->get_camera_screen_center() - Vector2{0.0, ViewportStretch::main().get_visible_size().y * camera->get_zoom().y * 0.5};
    hearts_->set_global_position(top + kHeartsOffset);
}

void Weather::spawn_splash() {
    Node* container = weather_effects_container.get();
    if (!container) return;
    std::unique_ptr<Node> made = SceneRegistry::instance(WaterSplash::kSceneName);
    // A borrowed look at the node as a Node2D; made still owns it until add_child takes it over,
    // and frees it if the cast fails.
    auto* splash = dynamic_cast<Node2D*>(made.get());
    if (!splash) return;
    Random& random = Random::global();
    // The world is centred on the origin: 20 cells across reach 10 tiles to each side.
    const double half_x = world_size.x * GameUtils::TILE_SIZE / 2.0;
    const double half_y = world_size.y * GameUtils::TILE_SIZE / 2.0;
    splash->set_scale({kSplashScale, kSplashScale});
    splash->set_position({random.randf_range(-half_x, half_x), random.randf_range(-half_y, half_y)});
    container->add_child(std::move(made));
}

// --- the forecast and the day ---

void Weather::generate_forecast() {
    // Only tops up, so days already drawn, or loaded from a save, keep their place.
    while (static_cast<int>(forecast.size()) < kForecastDays) {
        // The index drawn is the weather type itself, so kForecastWeights must stay in the order
        // of WeatherTypes. The weights add up to 2100, which makes a day clear in 1500 of 2100
        // draws, about 71 percent, and foggy in 150, about 7 percent.
        const std::optional<size_t> type = Random::global().pick_weighted_index(kForecastWeights);
        forecast.push_back(static_cast<int>(type.value_or(CLEAR)));
    }
}

void Weather::startup() {
    generate_forecast();
    started.emit();
}

void Weather::advance_cycle() {
    // The old weather has to go first: start_type only switches things on, so yesterday's rain
    // would run on into a foggy day.
    clear_weather();
    // With an empty forecast the new day stays clear and windless, and only the refill below
    // happens.
    if (!forecast.empty()) {
        const int today = forecast.front();
        forecast.erase(forecast.begin());
        start_type(today);
    }
    generate_forecast();
}

void Weather::start_type(int type) {
    // The type indexes kWindRanges further down, and a forecast may come from a save, so a value
    // outside the enum starts nothing.
    if (type < CLEAR || type > kLastWeatherType) return;
    switch (type) {
        case RAIN:
            start_raining(kLightRainAmount);
            break;
        case HEAVY_RAIN:
            start_raining(kHeavyRainAmount);
            break;
        case RAIN_THUNDER:
            start_raining(kLightRainAmount);
            start_thunderstorm();
            break;
        case HEAVY_RAIN_THUNDER:
            start_raining(kHeavyRainAmount);
            start_thunderstorm();
            break;
        case FOG:
            start_fog();
            break;
        default:
            break;
    }
    const auto& range = kWindRanges[static_cast<size_t>(type)];
    start_wind(Random::global().randf_range(range[0], range[1]));
    // start_hearts asks is_clear, which holds here because advance_cycle has cleared the flags
    // before.
    if (type == CLEAR) start_hearts();
}

// Works the type out from the flags and the amount, as no type is stored. The daily draw makes
// rain of 200 or 500 only, so comparing with 500 tells the two apart.
Weather::WeatherTypes Weather::get_today_weather() const {
    if (raining) {
        if (raining_amount < kHeavyRainAmount) return thunderstorm ? RAIN_THUNDER : RAIN;
        return thunderstorm ? HEAVY_RAIN_THUNDER : HEAVY_RAIN;
    }
    return fog ? FOG : CLEAR;
}

// Each stop runs only for what is on, which spares needless fades and lines in the log. Hearts
// have no flag and are simply switched off.
void Weather::clear_weather() {
    if (raining) stop_raining();
    if (thunderstorm) stop_thunderstorm();
    if (fog) stop_fog();
    if (wind_strength > 0.0) stop_wind();
    hearts_->set_emitting(false);
}

// Expects the saved fields to be filled in already and runs the start methods on them, so nodes,
// sounds and timers catch up with the flags. Rain therefore emits water_plants again.
void Weather::restore_weather() {
    // The record is the player's file: keep its amount and strength within what the game makes.
    raining_amount = std::clamp(raining_amount, kLightRainAmount, kHeavyRainAmount);
    // std::clamp would let a NaN through, since each comparison with it is false, so anything not
    // finite becomes 0 first.
    wind_strength = std::clamp(std::isfinite(wind_strength) ? wind_strength : 0.0, 0.0, kMaxWind);
    if (raining) start_raining(raining_amount);
    if (thunderstorm) start_thunderstorm();
    if (fog) start_fog();
    if (wind_strength > 0.0) start_wind(wind_strength);
}

void Weather::restart() {
    forecast.clear();
    clear_weather();
    // The next game starts outdoors.
    indoors = false;
    inbasement = false;
    starfall = false;
    stop_fades();
    rain_->set_modulate({1.0, 1.0, 1.0, 1.0});
}

// --- fades ---

void Weather::tween_darken(double to, double seconds) {
    darken_tween_ = Tween::create(this);
    darken_tween_->tween_property(CanvasProperties::modulate_alpha(darken_), to, seconds);
}

void Weather::tween_rain_alpha(double to, double seconds) {
    rain_tween_ = Tween::create(this);
    rain_tween_->tween_property(CanvasProperties::modulate_alpha(rain_), to, seconds);
}

void Weather::tween_fog_alpha(double to, double seconds) {
    fog_tween_ = Tween::create(this);
    fog_tween_->tween_property(CanvasProperties::modulate_alpha(fog_layer_), to, seconds);
}

// Kills the fades before letting them go. enter_basement sets the alphas by hand right after this,
// and a fade still running would write over them.
void Weather::stop_fades() {
    for (std::shared_ptr<Tween>* tween : {&darken_tween_, &rain_tween_, &fog_tween_}) {
        if (*tween) (*tween)->kill();
        tween->reset();
    }
}

// --- rain ---

void Weather::start_raining(int amount) {
    raining = true;
    raining_amount = amount;
    water_plants.emit();
    tween_darken(kDarkenRaining, kFadeSeconds);
    // Under a roof the rain starts unseen but still emits, so that going out needs no more than a
    // fade of the alpha.
    rain_->set_modulate({1.0, 1.0, 1.0, indoors || inbasement ? 0.0 : 1.0});
    rain_->set_amount(amount);
    rain_->set_emitting(true);
    const bool heavy = amount > kHeavySoundAbove;
    splash_time_ = heavy ? kSplashTimeHeavy : kSplashTimeLight;
    (heavy ? light_rain_ : heavy_rain_)->stop();
    AudioStreamPlayer* sound = heavy ? heavy_rain_ : light_rain_;
    // Rain that starts again at the same strength leaves its loop running instead of beginning the
    // sound anew.
    if (!sound->is_playing()) sound->play();
    say("rain " + std::to_string(amount) + " started");
}

void Weather::stop_raining() {
    raining = false;
    tween_darken(0.0, kFadeSeconds);
    rain_->set_emitting(false);
    light_rain_->stop();
    heavy_rain_->stop();
    say("rain stopped");
}

// --- thunder ---

void Weather::start_thunderstorm() {
    thunderstorm = true;
    thunder_timer_->start(Random::global().randf_range(thunder_freq[0], thunder_freq[1]));
    say("thunderstorm started");
}

// The timer is left to run out. Its handler sees the cleared flag, strikes nothing and does not
// start it again.
void Weather::stop_thunderstorm() {
    thunderstorm = false;
    say("thunderstorm stopped");
}

// Cells become pixels by the tile size: cell (3, 2) gives (3, 2) * TILE_SIZE. Without a level in
// the tree, or a diggable cell in it, there is no point and the caller skips its effect.
std::optional<Vector2> Weather::pick_sand_point() const {
    SceneTree* tree = get_tree();
    auto* level = tree ? dynamic_cast<LevelGenerator*>(tree->get_first_node_in_group(LevelGenerator::kGroup)) : nullptr;
    if (!level) return std::nullopt;
    const std::optional<Vector2i> cell = level->pick_diggable_cell();
    if (!cell) return std::nullopt;
    return cell->to_vector2() * static_cast<double>(GameUtils::TILE_SIZE);
}

void Weather::_on_ThunderTimer_timeout() {
    if (!thunderstorm) return;
    if (inbasement) {
        SceneTree* tree = get_tree();
        if (auto* basement = dynamic_cast<LightningTarget*>(tree->get_first_node_in_group("Basement"))) {
            struck_lightning(basement->pick_lightning_position());
        }
    } else if (const std::optional<Vector2> point = pick_sand_point()) {
        struck_lightning(*point);
    }
    // A fresh wait is drawn after every round, also when nothing could be struck, so a storm goes
    // on until its flag is cleared.
    thunder_timer_->start(Random::global().randf_range(thunder_freq[0], thunder_freq[1]));
}

void Weather::struck_lightning(const Vector2& position) {
    Node* container = weather_effects_container.get();
    if (!container) return;
    std::unique_ptr<Lightning> bolt = SceneRegistry::instance_as<Lightning>(Lightning::kSceneName);
    if (!bolt) return;
    // The effect stands at the strike's start.
    const Vector2 from = position - Vector2{0.0, kBoltHeight};
    bolt->set_position(from);
    // The move empties bolt, so the strike goes through the pointer add_child returns; the
    // container owns the node from here on.
    Lightning* placed = container->add_child(std::move(bolt));
    placed->struck(from, position);
}

// --- fog ---

void Weather::start_fog(const Color& modulate) {
    fog = true;
    fog_modulate_ = modulate;
    light_wind_->set_volume_db(0.0);
    Noise noise(Random::global().randi());
    noise.set_period(kFogPeriod);
    noise.set_octaves(kFogOctaves);
    // Same colour with no alpha, so the ramp changes only how dense the fog is. Noise up to 0.2 is
    // clear air, and from 0.85 the tint is full; halfway, at 0.525, the default tint's 0.9 has
    // come to about 0.45.
    const Color clear{modulate.r, modulate.g, modulate.b, 0.0};
    fog_noise_ = std::make_unique<NoiseTexture>(kFogWidth, kFogHeight, noise, Gradient{{0.2, clear}, {0.85, modulate}}, true);
    // The old picture must go, or _process would find the sprite filled and never fetch the new
    // one.
    fog_sprite_->set_texture(nullptr);
    fog_noise_->generate();
    fog_layer_->set_modulate({1.0, 1.0, 1.0, 0.0});
    fog_layer_->show();
    fog_drift_ = 0.0;
    if (indoors || inbasement) {
        tween_darken(kDarkenFog, kFadeSeconds);
    } else {
        tween_fog_alpha(1.0, kFogFadeInSeconds);
    }
    if (!inbasement && !light_wind_->is_playing()) light_wind_->play();
    say("fog started");
}

void Weather::stop_fog() {
    fog = false;
    light_wind_->set_volume_db(0.0);
    // The fade-in lasts three seconds and may still be running; left alive it would pull the alpha
    // up against the fade-out.
    if (fog_tween_) fog_tween_->kill();
    tween_fog_alpha(0.0, kFadeSeconds);
    tween_darken(0.0, kFadeSeconds);
    light_wind_->stop();
    say("fog stopped");
}

bool Weather::fog_texture_ready() const { return fog_sprite_->get_texture() != nullptr; }

// --- wind ---

void Weather::start_wind(double strength) {
    // The clamped value is both kept for the save and given to the plants: 4.2 becomes 3, and NaN
    // or infinity becomes 0.
    wind_strength = std::clamp(std::isfinite(strength) ? strength : 0.0, 0.0, kMaxWind);
    each_swaying(get_tree(), [this](WindSwaying& sway) { sway.start_wind(wind_strength); });
    say("wind strength " + amount_text(wind_strength));
}

void Weather::stop_wind() {
    wind_strength = 0.0;
    each_swaying(get_tree(), [](WindSwaying& sway) { sway.stop_wind(); });
    say("wind strength 0");
}

// --- falling stars and hearts ---

void Weather::start_starfall() {
    starfall = true;
    starfall_timer_->start(Random::global().randf_range(starfall_freq.first, starfall_freq.second));
    say("starfall started");
}

void Weather::stop_starfall() {
    starfall = false;
    say("starfall stopped");
}

// Works as the thunder does: the flag ends the rounds, and a round without a free cell still sets
// the next wait.
void Weather::_on_StarfallTimer_timeout() {
    if (!starfall) return;
    if (const std::optional<Vector2> point = pick_sand_point()) fall_star(*point);
    starfall_timer_->start(Random::global().randf_range(starfall_freq.first, starfall_freq.second));
}

void Weather::fall_star(const Vector2& position) {
    Node* container = weather_effects_container.get();
    if (!container) return;
    std::unique_ptr<Node> made = SceneRegistry::instance(StarDrop::kSceneName);
    auto* star = dynamic_cast<Node2D*>(made.get());
    if (!star) return;
    star->set_scale({kStarScale, kStarScale});
    star->set_position(position);
    container->add_child(std::move(made));
}

void Weather::start_hearts() {
    const Expansions* expansions = singleton<Expansions>();
    if (!is_clear() || !expansions || !expansions->valentines()) return;
    // Draws 41 to 99 pass, 59 of 100.
    if (Random::global().randi_range(0, 99) > kHeartsAbove) hearts_->set_emitting(true);
}

// --- inside and outside ---

void Weather::transition_indoors() {
    inbasement = false;
    indoors = true;
    if (raining) tween_rain_alpha(0.0, kFadeSeconds);
    if (fog) {
        tween_fog_alpha(0.0, kFadeSeconds);
        tween_darken(kDarkenFog, kFadeSeconds);
    }
}

void Weather::transition_outdoors() {
    inbasement = false;
    indoors = false;
    if (raining) tween_rain_alpha(1.0, kFadeSeconds);
    if (fog) {
        tween_fog_alpha(1.0, kFadeSeconds);
        tween_darken(0.0, kFadeSeconds);
    }
}

// Cuts at once where the house doors fade. The indoors flag is left alone, since exit_basement
// reads it to know where the stairs lead back to.
void Weather::enter_basement() {
    inbasement = true;
    stop_fades();
    rain_->set_modulate({1.0, 1.0, 1.0, 0.0});
    if (fog) {
        light_wind_->set_volume_db(kBasementWindDb);
        fog_layer_->set_modulate({1.0, 1.0, 1.0, 0.0});
        darken_->set_modulate({1.0, 1.0, 1.0, 0.0});
    }
}

void Weather::exit_basement() {
    inbasement = false;
    light_wind_->set_volume_db(0.0);
    if (indoors) {
        transition_indoors();
    } else {
        transition_outdoors();
    }
}

}  // namespace qm
