/*
 * Shows an emote bubble with a voice sound, chosen by the number keys, by a story signal or by a
 * direct call. Keys and signals go through emote(), which takes voice, pitch, animation, speed and
 * time from a table row; show_emote() then plays the clip and starts the timer that hides the
 * bubble again. The active flag keeps the pop-up from restarting while the bubble is shown. Keys
 * are read only once enable_input_controls() has been called, which also builds the menu.
 */
#include "Actor/PlayerEmotesController.h"

#include <SDL.h>

#include "Actor/EmotesMenu.h"
#include "Actor/Player.h"
#include "Level/Storyline.h"
#include "Utils/DebugConsole.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

constexpr int kClipFrames = 4;
// The bubble's animation names, by sheet row.
constexpr std::array<const char*, PlayerEmotesController::kRows> kAnimations{
    "exclamation", "love", "sing", "puzzled", "sweat", "idea", "dot", "sun", "sleeping"};
constexpr const char* kSfxBus = "SFX";

}  // namespace

// Indexed by the Emote value, so the rows must keep the order of that enum. The voice must be one
// of kVoices and the animation one of kAnimations. "sleepy" has no sheet row of its own: it plays
// the "sleeping" clip, but for 3 seconds instead of 60.
const std::array<PlayerEmotesController::Row, PlayerEmotesController::kEmoteCount> PlayerEmotesController::kTable{{
    {"exclamation", "Happy01", 0.9, 1.1, "exclamation", 0.6, 1.5},
    {"love", "Surprised01", 0.9, 1.1, "love", 0.4, 3.0},
    {"sing", "Happy04", 0.9, 1.1, "sing", 0.4, 3.0},
    {"puzzled", "Happy03", 0.9, 1.1, "puzzled", 0.4, 3.0},
    {"sweat", "Happy02", 0.9, 1.1, "sweat", 0.4, 1.5},
    {"idea", "Happy01", 0.9, 1.1, "idea", 0.4, 3.0},
    {"dot", "Happy03", 0.9, 1.1, "dot", 0.4, 3.0},
    {"sun", "Happy01", 0.9, 1.1, "sun", 0.4, 3.0},
    {"sleeping", "Happy01", 0.7, 0.8, "sleeping", 0.1, 60.0},
    {"sleepy", "Happy01", 0.7, 0.8, "sleeping", 0.1, 3.0},
}};

PlayerEmotesController::PlayerEmotesController() : Node2D("EmotesController") {
    set_z_index(kDrawOrder);
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_centered(false);
    sprite_->set_offset(-kAnchor);
    sprite_->set_position(kBubbleOffset);
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(kColumns);
    sprite_->set_vframes(kRows);
    sprite_->set_scale({kHiddenScale, kHiddenScale});

    animation_ = add_child(std::make_unique<AnimationPlayer>());
    for (int row = 0; row < kRows; ++row) {
        // The bubble pops up over the first frames, then its sign bounces on the last two.
        Animation& clip = animation_->add_animation(kAnimations[static_cast<size_t>(row)], kClipSeconds, false);
        const int track = clip.add_value_track<int>(
            sprite_, "frame", [this](const int& f) { sprite_->set_frame(f); }, Animation::UpdateMode::Discrete);
        // Four keys spread evenly over the clip: key 1 comes at a quarter of its length. Row 2
        // shows frames 2 * kColumns to 2 * kColumns + 3.
        for (int f = 0; f < kClipFrames; ++f) clip.add_key(track, kClipSeconds * f / kClipFrames, row * kColumns + f);
    }

    debounce_timer_ = add_child(std::make_unique<Timer>("DebounceTimer", kDebounceSeconds, true));
    max_emote_timer_ = add_child(std::make_unique<Timer>("MaxEmoteTimer", kTable[0].seconds, true));
    for (size_t k = 0; k < kVoices.size(); ++k) {
        auto* voice = add_child(std::make_unique<AudioStreamPlayer>(kVoices[k]));
        voice->load_stream(std::string(kVoiceFolder) + kVoices[k] + ".wav");
        voice->set_bus(kSfxBus);
        voices_[k] = voice;
    }
}

PlayerEmotesController::~PlayerEmotesController() {
    if (tween_) tween_->kill();
}

void PlayerEmotesController::enable_input_controls() {
    input_controls = true;
    // Built on the first call only; a controller that never takes input has no menu, hence the
    // null checks on menu_.
    if (!menu_) menu_ = add_child(std::make_unique<EmotesMenu>());
}

AudioStreamPlayer* PlayerEmotesController::get_voice(const std::string& name) const {
    for (AudioStreamPlayer* voice : voices_) {
        if (voice->get_name() == name) return voice;
    }
    return nullptr;
}

void PlayerEmotesController::_ready() {
    sprite_->set_modulate({1.0, 1.0, 1.0, 0.0});
    show();
    max_emote_timer_->timeout.connect(this, [this] { ui_hide(); });
    // connect_signal has to be set before the node is ready, as it is read only here.
    if (connect_signal.empty()) return;
    Storyline* story = singleton<Storyline>();
    if (!story) return;
    if (connect_signal == "zude_emote") {
        story->zude_emote.connect(this, [this](int n) { emote_number(n); });
    } else if (connect_signal == "zuro_emote") {
        story->zuro_emote.connect(this, [this](int n) { emote_number(n); });
    } else {
        Log::print("'" + connect_signal + "' is no emote signal of the story; nothing is connected");
    }
}

// --- showing ---

void PlayerEmotesController::emote(Emote which) {
    const Row& row = kTable[static_cast<size_t>(which)];
    emote_ = which;
    // An unknown voice name only makes the emote silent; the bubble still shows.
    if (AudioStreamPlayer* voice = get_voice(row.voice)) {
        voice->set_pitch_scale(Random::global().randf_range(row.pitch_min, row.pitch_max));
        voice->play();
    }
    show_emote(row.animation, row.speed, row.seconds);
}

void PlayerEmotesController::emote_number(int number) {
    // Counts from 0, so 0 is the first table row; a number outside the range is ignored.
    if (number < 0 || number >= kKeyEmotes) return;
    emote(static_cast<Emote>(number));
}

void PlayerEmotesController::show_emote(const std::string& animation, double playback_speed, double duration) {
    for (int row = 0; row < kRows; ++row) {
        // Sets the first picture of the row at once, so that the bubble does not open on the
        // previous emote's last frame.
        if (animation == kAnimations[static_cast<size_t>(row)]) sprite_->set_frame(row * kColumns);
    }
    ui_show();
    // Stopped first so that the same emote asked for again plays from its beginning.
    animation_->stop();
    animation_->play(animation, playback_speed);
    max_emote_timer_->start(duration);
}

void PlayerEmotesController::ui_show() {
    // A bubble already up does not pop again: a new emote just changes its picture and sets the
    // hide timer anew.
    if (active) return;
    active = true;
    tween_ = Tween::create(this);
    tween_->set_parallel();
    tween_->tween_property(CanvasProperties::scale(sprite_), Vector2{kShownScale, kShownScale}, kPopSeconds)
        .from(Vector2{kHiddenScale, kHiddenScale})
        .set_trans(TransitionType::Back)
        .set_ease(EaseType::Out);
    tween_->tween_property(CanvasProperties::modulate_alpha(sprite_), 1.0, kPopSeconds)
        .from(0.0)
        .set_trans(TransitionType::Back)
        .set_ease(EaseType::Out);
}

void PlayerEmotesController::ui_hide() {
    // Stopped before the check, so that a hide by key or by closing windows leaves no countdown
    // behind.
    max_emote_timer_->stop();
    if (!active) return;
    active = false;
    tween_ = Tween::create(this);
    tween_->set_parallel();
    tween_->tween_property(CanvasProperties::scale(sprite_), Vector2{kHiddenScale, kHiddenScale}, kPopSeconds);
    tween_->tween_property(CanvasProperties::modulate_alpha(sprite_), 0.0, kPopSeconds);
}

// --- closing with every window ---

bool PlayerEmotesController::is_window_open() const { return active || (menu_ && menu_->is_open_or_opening()); }

void PlayerEmotesController::close_window() {
    if (menu_ && menu_->is_open_or_opening()) menu_->hide_menu();
    if (active) ui_hide();
}

// --- keys ---

bool PlayerEmotesController::digit_held(int digit) {
    const Input& input = Input::get();
    // By position on the top row or the keypad, whatever the layout types there; injected keys
    // that name no position count by the key.
    const int top_row = digit == 0 ? SDL_SCANCODE_0 : SDL_SCANCODE_1 + digit - 1;
    // Zero needs its own case because SDL places it after 9 in both groups. Digit 3 gives
    // SDL_SCANCODE_KP_1 + 2, which is SDL_SCANCODE_KP_3.
    const int keypad = digit == 0 ? SDL_SCANCODE_KP_0 : SDL_SCANCODE_KP_1 + digit - 1;
    if (input.is_physical_key_pressed(top_row) || input.is_physical_key_pressed(keypad)) return true;
    return input.is_action_pressed("ui_emote_" + std::to_string(digit));
}

void PlayerEmotesController::_input(InputEvent& /*event*/) {
    if (!input_controls) return;
    const Storyline* story = singleton<Storyline>();
    if ((story && story->cutscene) || DebugConsole::is_open()) return;
    // The event itself is not looked at: it only prompts a fresh look at which keys are held.
    read_keys();
}

void PlayerEmotesController::read_keys() {
    // Checked before the menu and the debounce, so 0 can hide the bubble when no new emote would
    // be accepted.
    if (digit_held(0)) {
        ui_hide();
        return;
    }
    const GameUtils* utils = singleton<GameUtils>();
    const std::string menu = utils ? utils->get_menu_active() : std::string();
    // The inventory and popups do not block emotes; another active menu does.
    if ((!menu.empty() && menu != "Inventory" && menu != "Popup") || !debounce_timer_->is_stopped()) return;
    for (int digit = 1; digit <= kKeyEmotes; ++digit) {
        if (!digit_held(digit)) continue;
        // Key 1 gives emote 0. With several digits held, the lowest wins, as the loop returns at
        // the first.
        emote(static_cast<Emote>(digit - 1));
        // Without this pause a held key would start the emote again on each further input event.
        debounce_timer_->start();
        return;
    }
    // Debug builds only, and reached only when no emote digit is held: Backspace puts the parent
    // player into the "ItemGot" state.
    if (ProjectSettings::is_debug_build() && Input::get().is_key_pressed(SDLK_BACKSPACE)) {
        if (auto* player = dynamic_cast<Player*>(get_parent())) {
            player->enter_action();
            player->travel_state("ItemGot");
        }
        debounce_timer_->start();
    }
}

}  // namespace qm
