/*
 * Builds the title screen as a node tree, then runs its opening through timers, tweens and
 * animation signals. The constructor creates the nodes and keeps plain pointers to those needed
 * later; _ready() reads the season flags, picks pictures and music to match, connects the signals
 * and starts the music fade, the clouds and the start timer. From there the cat leads: the timer
 * sets it running, and the end of the run releases the gulls and starts the pop timer. The clouds
 * loop on their own, one pass starting the next. The season flags must be set before the code that
 * chooses by them.
 */
#include "UI/MainMenu.h"

#include "UI/About.h"
#include "UI/ScreenCover.h"
#include "UI/ScreenPlacement.h"
#include "UI/Settings.h"
#include "UI/SettingsWindow.h"
#include "UI/UiCues.h"
#include "UI/UiDialogueButton.h"
#include "UI/WebLinks.h"
#include "Utils/Expansions.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Node2D.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/Gui.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/input/InputEvent.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/SpriteFrames.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewportStretch.h"

namespace qm {

namespace {
// The cat's sheet: four frames a row; a row per animation.
constexpr int kCatColumns = 4;
constexpr int kCatRows = 5;
struct CatAnimation {
    const char* name;
    int row;
    bool loop;
};
// The names are the strings that play() and on_cat_finished() use, so rename them together. "run"
// and the two pops must not loop: the cat's sequence moves on when they finish.
constexpr CatAnimation kCatAnimations[] = {
    {"idle", 0, true}, {"run", 1, false}, {"pop", 2, false}, {"idle_christmas", 3, true}, {"pop_christmas", 4, false},
};
// The gulls fly over the sea from the right, three in a loose line.
constexpr Vector2 kBirdsStart{340.0, 40.0};
// Stage coordinates, so kArtScale applies: the flight of 340 + 40 = 380 units covers 1520 screen
// pixels.
constexpr Vector2 kBirdsEnd{-40.0, 22.0};
constexpr int kLogoLabelFontSize = 20;
constexpr Vector2 kLogoLabelOffset{300.0, -150.0};
constexpr int kLinkFontSize = 14;
constexpr double kLinksMargin = 16.0;
constexpr double kButtonSpacing = 16.0;
// The clouds of each layer: picture and place inside the layer (screen pixels).
struct CloudPlace {
    const char* picture;
    Vector2 at;
};
// The outer index is the layer, in step with clouds_ and cloud_tweens_. Places are not multiplied
// by kCloudScale; only the picture sizes are.
const std::array<std::array<CloudPlace, 3>, 2> kClouds = {{
    {{{"assets/clouds/cloud3.png", {0, 20}}, {"assets/clouds/cloud7.png", {420, 70}}, {"assets/clouds/cloud11.png", {860, 10}}}},
    {{{"assets/clouds/cloud5.png", {0, 120}}, {"assets/clouds/cloud9.png", {520, 150}}, {"assets/clouds/cloud2.png", {1000, 100}}}},
}};
constexpr int kSnowAmount = 80;
constexpr double kSnowLifetime = 9.0;
constexpr int kHeartAmount = 6;
constexpr double kHeartLifetime = 1.6;
// Relative to the cat and inside the scaled stage: 22 units up is 88 screen pixels.
constexpr Vector2 kHeartsAboveCat{0.0, -22.0};

struct LinkButton {
    const char* node;
    const char* text;
    const char* setting;
};
// Entry i describes links_[i] both when the buttons are built and when they are connected. The
// loops run to links_.size(), so this table needs at least that many entries.
constexpr LinkButton kLinks[] = {{"Twitter", "MENU_LINK_TWITTER", WebLinks::kTwitter},
                                 {"Facebook", "MENU_LINK_FACEBOOK", WebLinks::kFacebook},
                                 {"Discord", "MENU_LINK_DISCORD", WebLinks::kDiscord},
                                 {"Games", "MENU_LINK_GAMES", WebLinks::kGames}};
}  // namespace

// Stores a factory under kSceneName, so a new menu is built each time the factory runs.
void MainMenu::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<MainMenu>(); });
}

MainMenu::MainMenu() : Control("MainMenu") { build_scene(); }

MainMenu::~MainMenu() = default;

// Creates the nodes with what does not depend on the season; the background picture, the logo
// picture and its placement, and the music stream are left to _ready(). Snow and hearts are built
// in any season but do not emit yet.
void MainMenu::build_scene() {
    set_anchors_and_offsets_preset(Preset::FullRect);
    TextureCache& cache = TextureCache::instance();
    music_ = add_child(std::make_unique<AudioStreamPlayer>("MusicPlayer"));
    music_->set_bus("Music");
    music_->set_looping(true);

    auto background = std::make_unique<TextureRect>("Background");
    background->set_ignore_texture_size(true);
    background->set_stretch(TextureRect::Stretch::Scale);
    background->set_anchors_and_offsets_preset(Preset::FullRect);
    background->set_mouse_filter(MouseFilter::Ignore);
    background_ = add_child(std::move(background));

    for (size_t layer = 0; layer < clouds_.size(); ++layer) {
        auto holder = std::make_unique<Control>("Clouds" + std::to_string(layer + 1));
        holder->set_mouse_filter(MouseFilter::Ignore);
        double width = 0.0;
        for (const CloudPlace& place : kClouds[layer]) {
            auto cloud = std::make_unique<TextureRect>("Cloud");
            const TextureRegion picture(cache.get(place.picture));
            cloud->set_texture(picture);
            cloud->set_ignore_texture_size(true);
            cloud->set_position(place.at);
            cloud->set_size(picture.size() * kCloudScale);
            cloud->set_mouse_filter(MouseFilter::Ignore);
            // Keeps the furthest right edge among the layer's clouds. A picture 100 pixels wide
            // placed at 860 gives 860 + 100 * 2 = 1060.
            width = std::max(width, place.at.x + picture.size().x * kCloudScale);
            holder->add_child(std::move(cloud));
        }
        // The width matters because start_clouds() and cloud_pass() work out their travel from it.
        // The height is not used there, so it stays zero.
        holder->set_size({width, 0.0});
        clouds_[layer] = add_child(std::move(holder));
    }

    // Cat and gulls live under one scaled node, so their positions are given in background pixels
    // and the scale is set once.
    auto stage = std::make_unique<Node2D>("Stage");
    stage->set_scale({kArtScale, kArtScale});
    auto frames = std::make_shared<SpriteFrames>();
    const auto cat_sheet = cache.get(kCatSheet);
    for (const CatAnimation& a : kCatAnimations) {
        frames->add_animation(a.name);
        // The first frame is the row times the frames per row: "idle_christmas" in row 3 starts at
        // frame 12 and takes four frames.
        frames->add_sheet_frames(a.name, cat_sheet, kCatColumns, kCatRows, a.row * kCatColumns, kCatColumns);
        frames->set_animation_speed(a.name, kCatSpeedFps);
        frames->set_animation_loop(a.name, a.loop);
    }
    auto cat = std::make_unique<AnimatedSprite>("Cat");
    cat->set_sprite_frames(frames);
    cat->set_position(kCatStart);
    cat_ = stage->add_child(std::move(cat));
    auto hearts = std::make_unique<CPUParticles2D>("Hearts");
    hearts->set_texture(cache.get(kHeart));
    hearts->set_amount(kHeartAmount);
    hearts->set_lifetime(kHeartLifetime);
    hearts->set_direction({0.0, -1.0});
    hearts->set_spread(30.0);
    hearts->set_initial_velocity(12.0);
    hearts->set_gravity({0.0, -4.0});
    hearts->set_position(kHeartsAboveCat);
    hearts->set_emitting(false);
    // As a child of the cat, the hearts follow it wherever it moves.
    hearts_ = cat_->add_child(std::move(hearts));
    auto bird_frames = std::make_shared<SpriteFrames>();
    bird_frames->add_animation("fly");
    bird_frames->add_sheet_frames("fly", cache.get(kBirdSheet), 2, 1);
    bird_frames->set_animation_speed("fly", kBirdSpeedFps);
    auto birds = std::make_unique<AnimatedSprite>("Birds");
    birds->set_sprite_frames(bird_frames);
    birds->set_position(kBirdsStart);
    birds_ = stage->add_child(std::move(birds));
    // Moving the stage into the tree moves only its owner pointer, so cat_, hearts_ and birds_
    // stay valid.
    stage_ = add_child(std::move(stage));

    auto snow = std::make_unique<CPUParticles2D>("Snow");
    snow->set_texture(cache.get(kSnowflake));
    snow->set_amount(kSnowAmount);
    snow->set_lifetime(kSnowLifetime);
    snow->set_emission_shape(CPUParticles2D::EmissionShape::Rect);
    snow->set_direction({0.2, 1.0});
    snow->set_spread(15.0);
    snow->set_initial_velocity(60.0);
    snow->set_scale_amount(kCloudScale);
    snow->set_emitting(false);
    snow_ = add_child(std::move(snow));

    auto logo = std::make_unique<TextureRect>("Logo");
    logo->set_ignore_texture_size(true);
    logo->set_mouse_filter(MouseFilter::Ignore);
    logo_ = add_child(std::move(logo));
    auto label = std::make_unique<LabelControl>("LogoLabel");
    label->set_text("Debug");
    label->set_translate(false);
    label->set_font_size(kLogoLabelFontSize);
    label->set_outline(2, Color(0.17, 0.13, 0.22));
    label->set_font_color(Color(0.96, 0.94, 0.89));
    ScreenPlacement::place(*label, {120.0, 28.0}, {0.5, 0.5}, kLogoLabelOffset);
    logo_label_ = add_child(std::move(label));

    // A row along the bottom, over the sea, leaving the island and its house in view.
    auto buttons = std::make_unique<HBoxContainer>("Buttons");
    buttons->set_separation(kButtonSpacing);
    buttons->set_alignment(BoxContainer::Alignment::Center);
    // The width is exactly four buttons and the three gaps between them: 4 * 200 + 3 * 16 = 848.
    ScreenPlacement::place(*buttons, {4 * kButtonSize.x + 3 * kButtonSpacing, kButtonSize.y}, {0.5, 1.0},
                           kButtonsCentre);
    // Holds the row by reference, so it may be called only until the row is moved into the tree
    // below.
    auto button = [&buttons](const char* name, const char* text) {
        auto made = std::make_unique<Button>(name);
        made->set_text(text);
        made->set_focus_mode(FocusMode::All);
        made->set_custom_minimum_size(kButtonSize);
        made->set_press_focuses_only(false);
        return buttons->add_child(std::move(made));
    };
    play_ = button("PlayButton", "MENU_PLAY");
    settings_ = button("SettingsButton", "MENU_SETTINGS");
    about_ = button("AboutButton", "MENU_ABOUT");
    exit_ = button("ExitButton", "MENU_EXIT");
    add_child(std::move(buttons));

    auto links = std::make_unique<HBoxContainer>("Links");
    links->set_alignment(BoxContainer::Alignment::End);
    links->set_anchors_preset(Preset::BottomRight);
    // Offsets from the bottom right corner: the box runs from -640 to -16 across and from -56 to
    // -16 down, 624 by 40, with its buttons packed at the right end.
    links->set_offset(Side::Left, -640.0);
    links->set_offset(Side::Top, -40.0 - kLinksMargin);
    links->set_offset(Side::Right, -kLinksMargin);
    links->set_offset(Side::Bottom, -kLinksMargin);
    for (size_t i = 0; i < links_.size(); ++i) {
        auto link = std::make_unique<Button>(kLinks[i].node);
        link->set_text(kLinks[i].text);
        link->set_focus_mode(FocusMode::All);
        link->get_label()->set_font_size(kLinkFontSize);
        links_[i] = links->add_child(std::move(link));
    }
    add_child(std::move(links));

    start_timer_ = add_child(std::make_unique<Timer>("StartTimer", kStartDelaySeconds, true));
    pop_timer_ = add_child(std::make_unique<Timer>("PopTimer", kPopDelaySeconds, true));
}

// Connects the signals and starts the show. Running it twice would connect the handlers a second
// time, so that one press would act twice.
void MainMenu::_ready() {
    const Expansions* seasons = singleton<Expansions>();
    // Without an Expansions singleton both seasons are off and the plain menu appears.
    christmas_ = seasons && seasons->christmas();
    valentines_ = seasons && seasons->valentines();
    ScreenCover::fade_in();
    logo_label_->hide();
    cat_->hide();
    birds_->hide();
    clouds_[0]->show();

    music_->set_stream(AudioStreamCache::load(christmas_ ? kWinterMusic : kMusic));
    // The starting volume is set before play(), so the music begins quiet and rises from -10 dB to
    // 0 dB in one second.
    music_->set_volume_db(kMusicStartDb);
    music_->play();
    music_fade_ = Tween::create(this);
    music_fade_->tween_property(music_->volume_db_property(), kMusicVolumeDb, kMusicFadeSeconds)
        .set_trans(TransitionType::Linear);

    // Connected before the start timer runs, so the first timeout and the end of the cat's run
    // find their handlers.
    start_timer_->timeout.connect(this, [this] { _on_StartTimer_timeout(); });
    pop_timer_->timeout.connect(this, [this] { _on_PopTimer_timeout(); });
    cat_->animation_finished.connect(this, [this] { on_cat_finished(); });
    start_timer_->start();
    start_clouds();

    const GameUtils* utils = singleton<GameUtils>();
    // Exit is hidden only when GameUtils exists and says the game cannot be left; without it the
    // button stays.
    exit_->set_visible(!utils || utils->can_exit_game);
    if (ProjectSettings::is_debug_build()) logo_label_->show();

    TextureCache& cache = TextureCache::instance();
    const char* logo = kLogo;
    if (valentines_) {
        logo = kHeartsLogo;
        logo_label_->set_font_color(kValentinesLabelColor);
    }
    // Comes after the Valentine's choice so that the winter logo wins if both seasons are on. The
    // label colour and the cat's hearts still follow Valentine's then.
    if (christmas_) logo = kWinterLogo;
    background_->set_texture(cache.get(christmas_ ? kWinterBackground : kBackground));
    const TextureRegion logo_picture(cache.get(logo));
    logo_->set_texture(logo_picture);
    ScreenPlacement::place(*logo_, logo_picture.size() * kLogoScale, {0.5, 0.5}, kLogoCentre);
    if (christmas_) {
        const double width = ViewportStretch::main().get_visible_size().x;
        // Centre and extents are both half the view, so the flakes start across its whole width:
        // for 1280, from 0 to 1280. Vertically the band runs from 100 pixels above the top edge
        // down to the edge itself.
        snow_->set_position({width / 2.0, -kSnowAboveTop});
        snow_->set_emission_rect_extents({width / 2.0, kSnowAboveTop});
        snow_->set_emitting(true);
    }

    play_->button_down.connect(this, [] { UiCues::play("focus"); });
    // Play acts on button_up, unlike the other buttons, which act on pressed.
    play_->button_up.connect(this, [this] { _on_PlayButton_button_up(); });
    about_->button_down.connect(this, [] { UiCues::play("focus"); });
    about_->pressed.connect(this, [this] { _on_AboutButton_pressed(); });
    exit_->button_down.connect(this, [] { UiCues::play("focus"); });
    exit_->pressed.connect(this, [this] { _on_ExitButton_pressed(); });
    settings_->button_down.connect(this, [] { UiCues::play("focus"); });
    settings_->pressed.connect(this, [] {
        if (Settings* settings = singleton<Settings>()) settings->window()->ui_show();
    });
    for (Button* b : {play_, settings_, about_, exit_}) b->focus_entered.connect(this, [] { UiCues::play("focus"); });
    for (size_t i = 0; i < links_.size(); ++i) {
        // The address is looked up once and copied into the handler, as the local is gone by the
        // time of a press. A link with an empty address is hidden.
        const std::string address = WebLinks::address(kLinks[i].setting);
        links_[i]->set_visible(!address.empty());
        links_[i]->focus_entered.connect(this, [] { UiCues::play("focus"); });
        links_[i]->pressed.connect(this, [address] { WebLinks::open(address); });
    }
}

// Gives each layer its own first pass, after which cloud_pass() keeps it going. Layer 1 moves
// right by its own width without a fade, as it is already in view.
void MainMenu::start_clouds() {
    // Layer 1 starts where it stands, in full view; layer 2 comes in from off the left.
    const double from1 = clouds_[0]->get_position().x;
    cloud_tweens_[0] = Tween::create(this);
    cloud_tweens_[0]
        ->tween_method<double>([layer = clouds_[0]](const double& x) { layer->set_position({x, layer->get_position().y}); },
                               from1, from1 + clouds_[0]->get_size().x, kLayer1FirstSeconds)
        .set_trans(TransitionType::Linear);
    cloud_tweens_[0]->tween_callback([this] { cloud_pass(0, kLayer1LoopSeconds, 0.0); });
    // The fade in cloud_pass() waits for the delay, so the layer is made transparent here to stay
    // unseen until then.
    clouds_[1]->set_modulate(clouds_[1]->get_modulate().with_alpha(0.0));
    cloud_pass(1, kLayer2FirstSeconds, kLayer2Delay);
}

// Places the layer, moves and fades it in together, then calls itself for the next pass. The view
// width is read anew on each call, so a resized window counts from the next pass on. With a view
// of 1280 and a layer of 1400 the move goes from -1280 to 2680.
void MainMenu::cloud_pass(int index, double seconds, double delay) {
    Control* layer = clouds_[static_cast<size_t>(index)];
    const double width = ViewportStretch::main().get_visible_size().x;
    const double from = -width;
    const double to = width + layer->get_size().x;
    layer->set_position({from, layer->get_position().y});
    auto tween = Tween::create(this);
    tween->tween_method<double>([layer](const double& x) { layer->set_position({x, layer->get_position().y}); }, from,
                                to, seconds)
        .set_trans(TransitionType::Linear)
        .set_delay(delay);
    // Runs beside the move instead of after it. It has the same delay, so the fade begins with the
    // movement.
    tween->parallel()
        .tween_property(CanvasProperties::modulate_alpha(layer), 1.0, kCloudFadeSeconds)
        .from(0.0)
        .set_trans(TransitionType::Linear)
        .set_delay(delay);
    const double next = index == 0 ? kLayer1LoopSeconds : kLayer2LoopSeconds;
    // The following pass has no delay and uses the layer's loop time, whatever this pass was
    // given. The finished tween's slot is then taken by the new one.
    tween->tween_callback([this, index, next] { cloud_pass(index, next, 0.0); });
    cloud_tweens_[static_cast<size_t>(index)] = tween;
}

void MainMenu::_on_StartTimer_timeout() {
    cat_->show();
    cat_->play("run");
    cat_walk_ = Tween::create(this);
    // The walk lasts as long as one play of the animation, four frames at 8 per second or 0.5
    // seconds, so the cat arrives as its legs stop. Changing the speed or the frames changes both.
    const double seconds = cat_->get_sprite_frames()->get_frame_count("run") / kCatSpeedFps;
    cat_walk_->tween_property(CanvasProperties::position(cat_), kCatPlace, seconds).from(kCatStart).set_trans(TransitionType::Linear);
}

void MainMenu::on_cat_finished() {
    const std::string& done = cat_->get_animation();
    if (done == "run") {
        birds_->show();
        reset_birds_animation();
        birds_->play("fly");
        birds_flight_ = Tween::create(this);
        birds_flight_->tween_property(CanvasProperties::position(birds_), kBirdsEnd, kBirdsFlySeconds)
            .from(kBirdsStart)
            .set_trans(TransitionType::Linear);
        pop_timer_->start();
        if (valentines_) hearts_->set_emitting(true);
        cat_->play(christmas_ ? "idle_christmas" : "idle");
    } else if (done == "pop" || done == "pop_christmas") {
        cat_->play(christmas_ ? "idle_christmas" : "idle");
    }
}

void MainMenu::_on_PopTimer_timeout() { cat_->play(christmas_ ? "pop_christmas" : "pop"); }

void MainMenu::reset_birds_animation() { birds_->set_frame(0); }

// A release during a screen transition is dropped, not queued, so the listener does not get a
// second start while the cover is moving.
void MainMenu::_on_PlayButton_button_up() {
    if (ScreenCover::is_playing()) return;
    play.emit(this);
}

void MainMenu::_on_AboutButton_pressed() {
    if (About* about = singleton<About>()) about->ui_show();
}

// Leaving is handed to the same handler that Settings uses; without a Settings singleton nothing
// happens.
void MainMenu::_on_ExitButton_pressed() {
    if (Settings* settings = singleton<Settings>()) settings->_on_ExitButton_pressed();
}

// Gives keyboard and gamepad players a way in. While nothing has focus, the first up, down or
// accept puts it on Play, which also sounds the focus cue.
void MainMenu::_unhandled_input(InputEvent& event) {
    if (Gui::get().get_focus_owner()) return;
    if (event.is_action_released("ui_up") || event.is_action_released("ui_down") || event.is_action_pressed("ui_accept")) {
        // Marked handled so that this event only sets the focus and is not passed on as a further
        // command.
        event.set_handled();
        play_->grab_focus();
    }
}

}  // namespace qm
