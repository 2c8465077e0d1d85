/*
 * Plays the opening storyboard as a chain of clips, one for each row of kBoards. The constructor
 * builds a hidden node and a clip of the same name per scene, plus the dialog box; _ready fits
 * them to the screen and plays the first clip. A clip that ends with no box open leads to the next
 * scene through play_after, while an open box holds the chain until hide_dialog moves it on. The
 * last scene and the skip button both end in finish, which makes the other paths return early,
 * covers the screen, emits ends and frees the node.
 */
#include "Actor/Cutscenes/OpeningCutscene.h"

#include <algorithm>
#include <cmath>

#include "UI/CutsceneSkipButton.h"
#include "UI/ScreenCover.h"
#include "UI/ScreenFader.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/core/Utf8.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
// How a scene's picture moves while it shows.
enum class Motion { Still, ZoomIn, PanLeft, PanRight, Tall, Parallax };

// One storyboard scene: how long its animation runs, its line ("" for none), how its picture
// moves, and whether the beach starts or stops being heard with it.
struct Board {
    // Seconds. Zooms, pans and drifts place their last key here, so changing it also changes how
    // fast the picture moves.
    double length;
    const char* text;
    Motion motion;
    int beach = 0;  // 1 starts it, -1 stops it
};

// Row n - 1 describes Scene n and, for scenes drawn from the sheet, frame n - 1. Inserting a row
// therefore shifts the names and frames of all later scenes, and the names listed in kTallScenes
// have to follow.
constexpr Board kBoards[OpeningCutscene::kSceneCount] = {
    {4.0, "OPENING_1", Motion::Parallax},
    {2.0, "", Motion::ZoomIn},
    {3.0, "OPENING_2", Motion::PanRight},
    {2.0, "", Motion::Still},
    {3.0, "OPENING_3", Motion::ZoomIn},
    {3.0, "OPENING_4", Motion::Still},
    {5.0, "OPENING_5", Motion::Tall},
    {2.0, "", Motion::PanLeft},
    {5.0, "OPENING_6", Motion::Tall},
    {2.5, "", Motion::PanLeft},
    {3.0, "OPENING_7", Motion::PanRight},
    {2.0, "", Motion::Still},
    {4.0, "OPENING_8", Motion::Tall},
    {2.0, "", Motion::PanLeft},
    {2.0, "", Motion::PanRight},
    {3.0, "OPENING_9", Motion::ZoomIn},
    {2.0, "", Motion::Still},
    {3.0, "OPENING_10", Motion::ZoomIn},
    {2.0, "", Motion::PanRight},
    {3.0, "OPENING_11", Motion::ZoomIn},
    {2.0, "", Motion::ZoomIn},
    {2.0, "", Motion::PanLeft},
    {3.0, "OPENING_12", Motion::Still},
    {2.0, "", Motion::ZoomIn},
    {2.5, "", Motion::PanRight, 1},
    {3.0, "OPENING_13", Motion::Still},
    {2.0, "", Motion::PanLeft},
    {2.0, "", Motion::Still},
    {2.0, "", Motion::ZoomIn},
    {3.0, "OPENING_14", Motion::Still},
    {2.0, "", Motion::PanRight},
    {3.0, "OPENING_15", Motion::ZoomIn},
    {3.0, "OPENING_16", Motion::Still},
};

// A line shows past the previous box's fade-out.
constexpr double kTextAt = 0.5;
// Shorter than kTextAt, so a picture is fully visible before its line appears.
constexpr double kSceneFadeSeconds = 0.4;
// Must leave more spare picture than kPan uses. A picture 1280 units wide grows to 1344, which is
// 32 spare units on each side against 24 of travel.
constexpr double kZoom = 1.05;
constexpr double kPan = 24.0;
// The middle of a 1280 by 720 canvas; _ready shifts the whole storyboard sideways when the visible
// width differs.
constexpr Vector2 kBaseCentre{640.0, 360.0};
constexpr Color kBackground{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
constexpr Color kTextColor{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
// White with zero alpha, so fading the alpha up to 1 ends in an untinted picture.
constexpr Color kClear{1.0, 1.0, 1.0, 0.0};
// The first scene's four layers: where each lies (canvas units) and how far it drifts left
// over the scene, the nearest the farthest.
struct ParallaxLayer {
    double y;
    double drift;
};
// Over the first scene's 4 seconds the farthest layer averages 10 units a second and the nearest
// 140, which gives the depth.
constexpr ParallaxLayer kParallax[4] = {{160.0, 40.0}, {40.0, 120.0}, {320.0, 240.0}, {520.0, 560.0}};
constexpr const char* kParallaxPictures[4] = {"assets/opening/scene1_mountains.png", "assets/opening/scene1_clouds.png",
                                              "assets/opening/scene1_city.png", "assets/opening/scene1_front.png"};
// Shares its index with kTallScenes and kTallHeights, so the three lists must keep the same order.
constexpr const char* kTallPictures[3] = {"assets/opening/scene7.png", "assets/opening/scene9.png",
                                          "assets/opening/scene13.png"};

// The one source of scene names: node, clip and lookup all use it, and on_animation_started
// matches a clip to its node by this name.
std::string scene_name(int n) { return "Scene" + std::to_string(n); }

// Returns -1 for a name that is not listed. build_scenes uses the result as an index, so a board
// marked Tall needs its name in kTallScenes.
int tall_index(const std::string& name) {
    for (int i = 0; i < 3; ++i) {
        if (name == OpeningCutscene::kTallScenes[i]) return i;
    }
    return -1;
}
}  // namespace

void OpeningCutscene::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<OpeningCutscene>(); });
}

OpeningCutscene::OpeningCutscene() : CanvasLayer("OpeningCutscene") {
    set_layer(kLayer);
    auto background = std::make_unique<ColorRect>("Background");
    background->set_color(kBackground);
    background->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    background->set_mouse_filter(MouseFilter::Ignore);
    add_child(std::move(background));
    scenes_ = add_child(std::make_unique<Node2D>("Scenes"));
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    beach_ = add_child(std::make_unique<AudioStreamPlayer>("Beach"));
    beach_->load_stream(kBeachSound);
    beach_->set_bus("Ambience");
    beach_->set_looping(true);
    // Starts muted, as play_beach_ambience brings the volume up with a tween.
    beach_->set_volume_db(kBeachMutedDb);
    // Needs scenes_ and animation_ to exist already, since it adds nodes to one and clips to the
    // other.
    build_scenes();
    build_dialog();
}

// Scenes are added to their group in story order, and play_after relies on that order to find the
// next one.
void OpeningCutscene::build_scenes() {
    const std::shared_ptr<Texture> sheet = TextureCache::instance().get(kScenesSheet);
    for (int n = 1; n <= kSceneCount; ++n) {
        const Board& board = kBoards[n - 1];
        const std::string name = scene_name(n);
        auto* scene = scenes_->add_child(std::make_unique<Node2D>(name));
        scene->add_to_group(kSceneGroup);
        scene->hide();
        Animation& clip = animation_->add_animation(name, board.length);
        const int fade = clip.add_value_track(CanvasProperties::modulate_alpha(scene));
        clip.add_key(fade, 0.0, 0.0);
        clip.add_key(fade, kSceneFadeSeconds, 1.0);
        const int calls = clip.add_method_track(this);
        if (board.text[0] != '\0') {
            // Copied into a string so that the callback owns its text.
            const std::string text = board.text;
            clip.add_method_key(calls, kTextAt, "show_dialog", [this, text] { show_dialog(text); });
        }
        if (board.beach > 0) clip.add_method_key(calls, 0.0, "play_beach_ambience", [this] { play_beach_ambience(); });
        if (board.beach < 0) clip.add_method_key(calls, 0.0, "stop_beach_ambience", [this] { stop_beach_ambience(); });
        if (board.motion == Motion::Tall) {
            const int t = tall_index(name);
            auto* layer = scene->add_child(std::make_unique<Node2D>("TallLayer"));
            auto* picture = layer->add_child(std::make_unique<TextureRect>("Picture"));
            picture->set_texture(TextureRegion(TextureCache::instance().get(kTallPictures[t])));
            picture->set_ignore_texture_size(true);
            picture->set_mouse_filter(MouseFilter::Ignore);
            // Sets y alone and keeps the current x, so the track moves the picture only
            // vertically.
            const int track = clip.add_value_track<double>(picture, "position:y", [picture](const double& y) {
                picture->set_position({picture->get_position().x, y});
            });
            clip.add_key(track, 0.0, 0.0);
            // Ends with the picture's bottom edge on the base canvas's bottom edge. For instance,
            // a picture 1000 units high on a base of 720 would finish at y -280.
            clip.add_key(track, board.length, kBaseHeight - kTallHeights[t]);
            continue;
        }
        auto* picture = scene->add_child(std::make_unique<Sprite>("Picture"));
        picture->set_texture(sheet);
        picture->set_hframes(kScenesColumns);
        picture->set_vframes(kScenesRows);
        // The frame follows the scene number even though tall scenes take nothing from the sheet:
        // Scene 8 shows frame 7 although Scene 7 has its own picture.
        picture->set_frame(n - 1);
        picture->set_position(kBaseCentre);
        picture->set_scale({kPixelScale, kPixelScale});
        // The sheet's picture stays in place as well; the four layers are added beside it.
        if (board.motion == Motion::Parallax) {
            for (int i = 0; i < 4; ++i) {
                auto* layer = scene->add_child(std::make_unique<Node2D>(std::string(kLayerNames[i]) + "Layer"));
                auto* sprite = layer->add_child(std::make_unique<Sprite>(kLayerNames[i]));
                sprite->set_texture(TextureCache::instance().get(kParallaxPictures[i]));
                sprite->set_centered(false);
                sprite->set_scale({kPixelScale, kPixelScale});
                sprite->set_position({0.0, kParallax[i].y});
                parallax_.push_back(sprite);
                // Unscaled positions, kept so that fit_parallax can work from them.
                parallax_positions_.push_back(sprite->get_position());
                // The clip moves the layer node while fit_parallax adjusts the sprite inside it.
                // Keying the sprite itself would overwrite the fitted position.
                const int drift = clip.add_value_track(CanvasProperties::position(layer));
                clip.add_key(drift, 0.0, Vector2{0.0, 0.0});
                clip.add_key(drift, board.length, Vector2{-kParallax[i].drift, 0.0});
            }
            continue;
        }
        if (board.motion == Motion::ZoomIn) {
            const int zoom = clip.add_value_track(CanvasProperties::scale(picture));
            clip.add_key(zoom, 0.0, Vector2{kPixelScale, kPixelScale});
            clip.add_key(zoom, board.length, Vector2{kPixelScale * kZoom, kPixelScale * kZoom});
        } else if (board.motion == Motion::PanLeft || board.motion == Motion::PanRight) {
            // The direction is the way the picture slides: PanRight takes its centre from x 616 to
            // 664, PanLeft from 664 to 616.
            const double way = board.motion == Motion::PanLeft ? -1.0 : 1.0;
            // Drawn a little larger so the pan never shows an edge.
            picture->set_scale({kPixelScale * kZoom, kPixelScale * kZoom});
            const int pan = clip.add_value_track(CanvasProperties::position(picture));
            clip.add_key(pan, 0.0, kBaseCentre - Vector2{way * kPan, 0.0});
            clip.add_key(pan, board.length, kBaseCentre + Vector2{way * kPan, 0.0});
        }
    }
}

// Label and arrow are children of the box, so hiding or moving the box takes them along. The
// sounds, timers and skip button hang on the layer instead and do not depend on the box.
void OpeningCutscene::build_dialog() {
    auto layer = std::make_unique<CanvasLayer>("DialogLayer");
    layer->set_layer(kDialogLayer);
    dialog_layer_ = add_child(std::move(layer));
    auto box = std::make_unique<TextureRect>("Box");
    box->set_texture(TextureRegion(TextureCache::instance().get(kBoxPicture)));
    box->set_ignore_texture_size(true);
    box->set_size(kBoxSize);
    box->set_mouse_filter(MouseFilter::Ignore);
    auto label = std::make_unique<LabelControl>("Label");
    // show_dialog translates the text itself because it has to count the translated characters.
    label->set_translate(false);
    label->set_autowrap(true);
    label->set_font_size(kTextFontSize);
    label->set_font_color(kTextColor);
    label->set_valign(VerticalAlignment::Center);
    label->set_position({40.0, 24.0});
    // Leaves the 40 and 24 unit margins of the position on the opposite sides too, hence 80 and
    // 48.
    label->set_size({kBoxSize.x - 80.0, kBoxSize.y - 48.0});
    label->set_mouse_filter(MouseFilter::Ignore);
    label_ = box->add_child(std::move(label));
    auto arrow = std::make_unique<TextureRect>("Arrow");
    arrow->set_texture(TextureRegion(TextureCache::instance().get(kArrowPicture)));
    arrow->set_ignore_texture_size(true);
    arrow->set_size({32.0, 32.0});
    arrow->set_position({kBoxSize.x - 52.0, kBoxSize.y - 44.0});
    arrow->set_mouse_filter(MouseFilter::Ignore);
    arrow_ = box->add_child(std::move(arrow));
    // Moving the unique_ptr does not move the box, so label_ and arrow_, taken earlier, remain
    // valid.
    box_ = dialog_layer_->add_child(std::move(box));
    typing_ = dialog_layer_->add_child(std::make_unique<AudioStreamPlayer>("Typing"));
    typing_->load_stream(kTypingSound);
    typing_->set_bus("SFX");
    // The three timers make up the typing sound: this one waits out the box's fade, the second
    // plays a tick at each timeout, and the third stops the ticks.
    typing_start_timer_ = dialog_layer_->add_child(std::make_unique<Timer>("TypingStartTimer", kBoxFadeSeconds, true));
    typing_timer_ = dialog_layer_->add_child(std::make_unique<Timer>("TypingTimer", kTypingTickSeconds, false));
    // The 1.0 is a placeholder; on_typing_start passes each line's real duration.
    typing_progress_timer_ = dialog_layer_->add_child(std::make_unique<Timer>("TypingProgressTimer", 1.0, true));
    skip_button_ = dialog_layer_->add_child(std::make_unique<CutsceneSkipButton>());
}

Node2D* OpeningCutscene::get_scene(const std::string& name) const { return scenes_->get_node_as<Node2D>(name); }

// Does the parts that depend on the visible size, then connects the signals and starts. Pausing
// stays disabled from here until the callback in finish.
void OpeningCutscene::_ready() {
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = true;
    box_->hide();
    arrow_->hide();
    const Vector2 view = ViewportStretch::main().get_visible_size();
    box_->set_position({(view.x - kBoxSize.x) / 2.0, view.y - kBoxSize.y - kBoxBottomMargin});
    for (int t = 0; t < 3; ++t) {
        if (Node2D* scene = get_scene(kTallScenes[t])) {
            auto* picture = scene->get_node_as<TextureRect>("TallLayer/Picture");
            // The height has to be the one that the vertical keys in build_scenes were computed
            // with, or the move would stop short of the bottom edge or pass it.
            picture->set_size({view.x, kTallHeights[t]});
        }
    }
    // A canvas wider or taller than the base shows the storyboard in its middle.
    scenes_->set_position({(view.x - 1280.0) / 2.0, 0.0});
    fit_parallax(view.y);
    // Connected before the first play at the end of this method; otherwise Scene1's start could go
    // unheard and its node would stay hidden.
    animation_->animation_started.connect(this, [this](const std::string& name) { on_animation_started(name); });
    animation_->animation_finished.connect(this, [this](const std::string& name) { on_animation_finished(name); });
    typing_start_timer_->timeout.connect(this, [this] { on_typing_start(); });
    typing_timer_->timeout.connect(this, [this] {
        // A new random pitch for each tick keeps the repeated sound from being uniform.
        typing_->set_pitch_scale(Random::global().randf_range(kTickPitchLow, kTickPitchHigh));
        typing_->play();
    });
    typing_progress_timer_->timeout.connect(this, [this] { typing_timer_->stop(); });
    skip_button_->skipped.connect(this, [this] { _on_CutsceneSkipButton_skipped(); });
    if (ScreenFader* fader = singleton<ScreenFader>()) {
        fader->pick_transition_in(ScreenFader::scene_change_masks(), ScreenFader::WHEATFIELD);
    }
    animation_->play(scene_name(1));
}

// Enlarges the layers on a view taller than the base and leaves them at normal size otherwise. At
// a factor of 1.25 the layer with y 320 moves to 400 and its scale grows by the same ratio.
// Positions come from the stored originals, so calling it again does not add up.
void OpeningCutscene::fit_parallax(double visible_height) {
    const double factor = visible_height / kBaseHeight;
    for (size_t i = 0; i < parallax_.size(); ++i) {
        const double scale = factor > 1.0 ? kPixelScale * factor : kPixelScale;
        const Vector2 at = parallax_positions_[i];
        parallax_[i]->set_scale({scale, scale});
        parallax_[i]->set_position({at.x, factor > 1.0 ? at.y * factor : at.y});
    }
}

void OpeningCutscene::on_animation_started(const std::string& name) {
    // hide_dialog reads this to know which scene to continue from.
    last_animation = name;
    // A new scene cuts the one before it.
    for (Node* n : scenes_->get_children()) {
        if (auto* scene = dynamic_cast<Node2D*>(n)) scene->set_visible(scene->get_name() == name);
    }
}

void OpeningCutscene::on_animation_finished(const std::string& name) {
    // An open box holds the storyboard until the player confirms it.
    if (dialog_open) return;
    play_after(name);
}

// Reached from a clip's end and from a confirmed line, so it may be called while the named clip is
// still running; the next clip then cuts it short.
void OpeningCutscene::play_after(const std::string& name) {
    if (finished) return;
    if (name == kLastScene) {
        finish();
        return;
    }
    SceneTree* tree = get_tree();
    if (!tree) return;
    const std::vector<Node*> members = tree->get_nodes_in_group(kSceneGroup);
    // Comparing i + 1 with the size keeps the last member from looking past the end, and an empty
    // group cannot wrap the unsigned count.
    for (size_t i = 0; i + 1 < members.size(); ++i) {
        if (members[i]->get_name() != name) continue;
        const std::string next = members[i + 1]->get_name();
        if (animation_->has_animation(next)) animation_->play(next);
        return;
    }
}

// Covers both directions, as opening and closing the box use the same tween member.
bool OpeningCutscene::is_dialog_animating() const { return dialog_tween_ && dialog_tween_->is_valid() && dialog_tween_->is_running(); }

// Opens the box in three stages: the box fades in, the letters appear, then the arrow fades in. A
// call is dropped while a box is open or still fading, so a new line cannot replace one in
// progress.
void OpeningCutscene::show_dialog(const std::string& text) {
    if (finished || dialog_open || is_dialog_animating()) return;
    const std::string translated = tr(text);
    // Counts characters rather than bytes: an accented letter takes two bytes in UTF-8 and would
    // otherwise stretch the typing time.
    typing_seconds_ = static_cast<double>(utf8::length(translated)) * kCharacterSeconds;
    box_->set_modulate(kClear);
    arrow_->set_modulate(kClear);
    label_->set_text(translated);
    // Zero visible characters, so the full text does not flash up while the box fades in.
    label_->set_visible_characters(0);
    box_->show();
    arrow_->show();
    dialog_open = true;
    dialog_tween_ = Tween::create(this);
    // All tweens start together, and the delays put them in sequence. The tween runs until the
    // arrow is fully shown, so is_dialog_animating holds until then.
    dialog_tween_->set_parallel(true);
    dialog_tween_->tween_property(CanvasProperties::modulate_alpha(box_), 1.0, kBoxFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    const int characters = static_cast<int>(utf8::length(translated));
    LabelControl* label = label_;
    dialog_tween_->tween_method<double>([label, characters](const double& ratio) {
        // The small addition guards against rounding just below a whole number: 0.29 of 100
        // characters computes to 28.999999999999996, which floor alone would cut to 28 instead of
        // 29.
        label->set_visible_characters(static_cast<int>(std::floor(ratio * characters + 1e-9)));
    }, 0.0, 1.0, typing_seconds_).set_delay(kBoxFadeSeconds);
    dialog_tween_->tween_property(CanvasProperties::modulate_alpha(arrow_), 1.0, kArrowFadeSeconds)
        .set_delay(kBoxFadeSeconds + typing_seconds_);
    // The same delay as the letters have, so the ticks begin with the first character.
    typing_start_timer_->start(kBoxFadeSeconds);
}

void OpeningCutscene::on_typing_start() {
    // An empty translation has nothing to type, so no ticks are started.
    if (typing_seconds_ <= 0.0) return;
    typing_timer_->start();
    typing_progress_timer_->start(typing_seconds_);
}

void OpeningCutscene::_input(InputEvent& event) {
    const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event);
    // Only the press of a touch counts, not its release, so one tap confirms once.
    if (event.is_action_pressed("ui_accept") || (touch && touch->is_pressed())) hide_dialog();
}

// Refuses while the box is fading or typing, so a line cannot be confirmed before its arrow is
// fully shown. On success the storyboard moves on at once, while the box is still fading out over
// the next picture.
void OpeningCutscene::hide_dialog() {
    if (!dialog_open || is_dialog_animating()) return;
    typing_start_timer_->stop();
    typing_timer_->stop();
    typing_progress_timer_->stop();
    arrow_->set_modulate(kClear);
    dialog_tween_ = Tween::create(this);
    dialog_tween_->tween_property(CanvasProperties::modulate_alpha(box_), 0.0, kBoxFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    // Cleared before play_after so that the next scene's end is not held back. The closing tween
    // still blocks show_dialog until the fade is done.
    dialog_open = false;
    if (!last_animation.empty()) play_after(last_animation);
}

void OpeningCutscene::play_beach_ambience() {
    if (finished) return;
    beach_->set_volume_db(kBeachMutedDb);
    beach_->play();
    // Ends an earlier fade, as two tweens writing the same volume would fight each other.
    if (beach_tween_) beach_tween_->kill();
    beach_tween_ = Tween::create(this);
    beach_tween_->tween_property(beach_->volume_db_property(), kBeachDb, kBeachFadeSeconds)
        .from(kBeachMutedDb)
        .set_trans(TransitionType::Expo)
        .set_ease(EaseType::Out);
}

void OpeningCutscene::stop_beach_ambience() {
    // Makes the call harmless when the beach has not started, as when finish runs on a skip early
    // in the storyboard.
    if (!beach_->is_playing()) return;
    if (beach_tween_) beach_tween_->kill();
    beach_tween_ = Tween::create(this);
    beach_tween_->tween_property(beach_->volume_db_property(), kBeachMutedDb, kBeachFadeSeconds)
        .set_trans(TransitionType::Expo)
        .set_ease(EaseType::In);
}

// Hides the box at once instead of going through hide_dialog, which would refuse during typing and
// would start another scene.
void OpeningCutscene::_on_CutsceneSkipButton_skipped() {
    box_->hide();
    dialog_open = false;
    finish();
}

void OpeningCutscene::finish() {
    if (finished) return;
    // Set before anything is stopped, so that show_dialog, play_after and play_beach_ambience
    // already return early, and a skip during the closing transition does not run the ending
    // twice.
    finished = true;
    // Nothing more of the storyboard: no further scene, text or beach.
    animation_->stop();
    typing_start_timer_->stop();
    typing_timer_->stop();
    typing_progress_timer_->stop();
    stop_beach_ambience();
    ScreenCover::pick_transition_out(this, [this] {
        // Emitted inside the transition's callback and ahead of queue_free, so listeners are told
        // while this node still exists.
        ends.emit();
        if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = false;
        queue_free();
    });
}

}  // namespace qm
