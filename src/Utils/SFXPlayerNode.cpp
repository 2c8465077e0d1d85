/*
 * Plays the game's short sound cues, each through its own child player at a slightly random pitch.
 * A table describes every cue, and the named operations and play_cue() all end in play(), which
 * applies the cue's rate limit, mutes the swing sound where the table asks for it and starts the
 * player. Focus and swoosh have steps of their own before that: focus can be swallowed once by
 * surpress_focus(), and swoosh restores the swing volume.
 */
#include "Utils/SFXPlayerNode.h"

#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"

namespace qm {

namespace {

using Limit = SFXPlayerNode::Limit;

// The cues in the order of the table below; each operation plays its own entry.
enum CueIndex {
    // These values index both kCues and players_, so a new cue must be put at the same position
    // here and in the table. A mismatch would still compile and play the wrong sound.
    kClick, kFocus, kNotify, kAlert, kLoot, kPopMessage, kPlace, kDrop, kPopRemove, kBookOpen, kBookClose,
    kBookFlip, kPopup, kPopdown, kSuck, kSwoosh, kAxeHit, kAxeHitFence, kStoneHit, kStoneCrush, kGroundHit,
    kWater, kError, kDoorOpen, kDoorClose, kUpgrade, kPlant, kSwitch, kSwitchSmall, kWin, kBuffExpire,
};

// Each row gives the name play_cue() looks up, the child player's name, the sound file, the lowest
// and highest pitch, the rate limit and whether the cue mutes the swing sound.
constexpr std::array<SFXPlayerNode::Cue, SFXPlayerNode::kCueCount> kCues{{
    {"click", "ClickSound", "assets/sounds/ui/click.wav", 0.9, 1.0, Limit::Click, false},
    {"focus", "FocusSound", "assets/sounds/ui/focus.wav", 0.9, 1.0, Limit::Focus, false},
    {"notify", "NotificationSound", "assets/sounds/ui/notify.wav", 0.9, 1.1, Limit::None, false},
    {"alert", "AlertSound", "assets/sounds/ui/alert.wav", 0.9, 1.1, Limit::None, false},
    {"loot", "LootSound", "assets/sounds/ui/loot.wav", 0.8, 1.2, Limit::None, false},
    {"pop_message", "PopMessageSound", "assets/sounds/ui/pop_message.wav", 0.9, 1.1, Limit::None, false},
    {"place", "PlaceSound", "assets/sounds/actions/place.wav", 0.9, 1.1, Limit::None, false},
    {"drop", "DropSound", "assets/sounds/actions/drop.wav", 0.9, 1.1, Limit::None, true},
    {"pop_remove", "PopRemoveSound", "assets/sounds/ui/pop_remove.wav", 0.9, 1.1, Limit::None, true},
    {"book_open", "BookOpenSound", "assets/sounds/ui/book_open.wav", 0.9, 1.1, Limit::None, false},
    {"book_close", "BookCloseSound", "assets/sounds/ui/book_close.wav", 0.9, 1.1, Limit::None, false},
    {"book_flip", "BookFlipSound", "assets/sounds/ui/book_flip.wav", 0.9, 1.1, Limit::None, false},
    {"popup", "PopupSound", "assets/sounds/ui/popup.wav", 0.9, 1.1, Limit::Popup, false},
    {"popdown", "PopdownSound", "assets/sounds/ui/popdown.wav", 0.9, 1.1, Limit::Popdown, false},
    {"suck", "SuckSound", "assets/sounds/actions/suck.wav", 0.9, 1.1, Limit::None, false},
    {"swoosh", "SwooshSound", "assets/sounds/actions/swoosh.wav", 0.9, 1.1, Limit::None, false},
    {"axe_hit", "AxeHitSound", "assets/sounds/actions/axe_hit.wav", 0.9, 1.1, Limit::None, true},
    {"axe_hit_fence", "AxeHitFenceSound", "assets/sounds/actions/axe_hit_fence.wav", 0.9, 1.1, Limit::None, true},
    {"stone_hit", "StoneHitSound", "assets/sounds/actions/stone_hit.wav", 0.9, 1.1, Limit::None, true},
    {"stone_crush", "StoneCrushSound", "assets/sounds/actions/stone_crush.wav", 0.9, 1.1, Limit::None, true},
    {"ground_hit", "GroundHitSound", "assets/sounds/actions/ground_hit.wav", 0.9, 1.1, Limit::None, false},
    {"water", "WaterSound", "assets/sounds/actions/water.wav", 0.9, 1.1, Limit::None, false},
    {"error", "ErrorSound", "assets/sounds/ui/error.wav", 0.9, 1.1, Limit::None, false},
    {"door_open", "DoorOpenSound", "assets/sounds/actions/door_open.wav", 0.9, 1.1, Limit::None, false},
    {"door_close", "DoorCloseSound", "assets/sounds/actions/door_close.wav", 0.9, 1.1, Limit::None, false},
    {"upgrade", "UpgradeSound", "assets/sounds/ui/upgrade.wav", 0.9, 1.1, Limit::None, false},
    {"plant", "PlantSound", "assets/sounds/actions/plant.wav", 0.9, 1.1, Limit::None, false},
    {"switch", "SwitchSound", "assets/sounds/ui/switch.wav", 0.95, 1.05, Limit::None, false},
    {"switch_small", "SwitchSmallSound", "assets/sounds/ui/switch_small.wav", 0.95, 1.05, Limit::None, false},
    {"win", "WinSound", "assets/sounds/ui/win.wav", 0.9, 1.1, Limit::None, false},
    {"buff_expire", "BuffExpireSound", "assets/sounds/ui/buff_expire.wav", 0.9, 1.1, Limit::None, false},
}};

// The parent owns the timer; the returned pointer is only borrowed from it.
Timer* make_timer(Node& parent, const char* name, double seconds) {
    return parent.add_child(std::make_unique<Timer>(name, seconds, true));
}

}  // namespace

const std::array<SFXPlayerNode::Cue, SFXPlayerNode::kCueCount>& SFXPlayerNode::cues() { return kCues; }

SFXPlayerNode::SFXPlayerNode() : Node(kName) {
    // Menus pause the game and then play their cues.
    set_process_mode(ProcessMode::Always);
    // One player for each cue lets different cues overlap, and players_[i] always belongs to
    // kCues[i].
    for (int i = 0; i < kCueCount; ++i) {
        players_[i] = add_child(std::make_unique<AudioStreamPlayer>(kCues[i].player));
        players_[i]->set_bus(kBus);
    }
    players_[kSwoosh]->set_volume_db(kSwingVolumeDb);
    click_timer_ = make_timer(*this, "ClickTimer", kClickLimitSeconds);
    focus_timer_ = make_timer(*this, "FocusTimer", kFocusLimitSeconds);
    popup_timer_ = make_timer(*this, "PopupTimer", kPopupLimitSeconds);
    popdown_timer_ = make_timer(*this, "PopdownTimer", kPopdownLimitSeconds);
    surpress_focus_timer_ = make_timer(*this, "SurpressFocusTimer", kSurpressFocusSeconds);
    // Ends the wait for a focus sound that never came, so that a much later one is not swallowed.
    surpress_focus_timer_->timeout.connect([this] { focus_surpressed = false; });
}

void SFXPlayerNode::_ready() {
    for (int i = 0; i < kCueCount; ++i) {
        // A player that already has a stream keeps it; only the empty ones are filled from the
        // table.
        if (!players_[i]->get_stream()) players_[i]->set_stream(AudioStreamCache::load(kCues[i].sound));
    }
}

Timer* SFXPlayerNode::get_limit_timer(Limit limit) const {
    switch (limit) {
        case Limit::Click: return click_timer_;
        case Limit::Focus: return focus_timer_;
        case Limit::Popup: return popup_timer_;
        case Limit::Popdown: return popdown_timer_;
        // A cue without a limit gets null here, which play() takes as leave to sound at once.
        case Limit::None: break;
    }
    return nullptr;
}

// Searches by the player's name, such as "ClickSound", not by the cue name "click". An unknown
// name gives null.
AudioStreamPlayer* SFXPlayerNode::get_player(const std::string& player_name) const {
    for (int i = 0; i < kCueCount; ++i) {
        if (player_name == kCues[i].player) return players_[i];
    }
    return nullptr;
}

AudioStreamPlayer* SFXPlayerNode::swing_player() const { return players_[kSwoosh]; }

// `cue` must be a CueIndex value, as it is used as an index without a check.
void SFXPlayerNode::play(int cue) {
    const Cue& entry = kCues[cue];
    // The limit is tested before anything else, so a refused call neither mutes the swing nor
    // changes a pitch.
    if (Timer* limit = get_limit_timer(entry.limit)) {
        // A refused call is dropped and leaves the running wait as it is.
        if (!limit->is_stopped()) return;
        limit->start();
    }
    // A hit drowns out the swing that led to it. The swing player stays muted until the next
    // swoosh() sets its volume again.
    if (entry.mutes_swing) swing_player()->set_volume_db(kSwingMutedDb);
    AudioStreamPlayer* player = players_[cue];
    // A new pitch is drawn at every play so that repeats do not sound alike; loot, for one, ranges
    // from 0.8 to 1.2.
    player->set_pitch_scale(Random::global().randf_range(entry.pitch_min, entry.pitch_max));
    player->play();
}

// True means that the name is known, not that a sound was heard: a rate limit or a surpressed
// focus may still have dropped it.
bool SFXPlayerNode::play_cue(const std::string& name) {
    // These two go through their own operations. Straight from the table, focus would ignore the
    // surpress flag and swoosh could play on a muted player.
    if (name == "focus") {
        focus();
        return true;
    }
    if (name == "swoosh") {
        swoosh();
        return true;
    }
    for (int i = 0; i < kCueCount; ++i) {
        if (name == kCues[i].name) {
            play(i);
            return true;
        }
    }
    return false;
}

void SFXPlayerNode::surpress_focus() {
    // Swallows one focus sound at most: the flag falls at the next focus() or when the timer runs
    // out, whichever comes first.
    focus_surpressed = true;
    surpress_focus_timer_->start();
}

void SFXPlayerNode::focus() {
    // The swallowed focus sound counts for nothing: no sound and no rate-limit wait.
    if (focus_surpressed) {
        focus_surpressed = false;
        return;
    }
    play(kFocus);
}

void SFXPlayerNode::swoosh() {
    // Must come before playing, as an earlier axe, stone, drop or pop_remove cue may have left
    // this player muted.
    swing_player()->set_volume_db(kSwingVolumeDb);
    play(kSwoosh);
}

// From here on each operation only passes its own index on; the limits and the muting come from
// its table row. Of these, click, popup and popdown can be refused by a running wait.
void SFXPlayerNode::click() { play(kClick); }
void SFXPlayerNode::notify() { play(kNotify); }
void SFXPlayerNode::alert() { play(kAlert); }
void SFXPlayerNode::loot() { play(kLoot); }
void SFXPlayerNode::pop_message() { play(kPopMessage); }
void SFXPlayerNode::place() { play(kPlace); }
void SFXPlayerNode::drop() { play(kDrop); }
void SFXPlayerNode::pop_remove() { play(kPopRemove); }
void SFXPlayerNode::book_open() { play(kBookOpen); }
void SFXPlayerNode::book_close() { play(kBookClose); }
void SFXPlayerNode::book_flip() { play(kBookFlip); }
void SFXPlayerNode::popup() { play(kPopup); }
void SFXPlayerNode::popdown() { play(kPopdown); }
void SFXPlayerNode::suck() { play(kSuck); }
// The axe and stone cues silence a swing still sounding, while ground_hit and water let it ring
// out.
void SFXPlayerNode::axe_hit() { play(kAxeHit); }
void SFXPlayerNode::axe_hit_fence() { play(kAxeHitFence); }
void SFXPlayerNode::stone_hit() { play(kStoneHit); }
void SFXPlayerNode::stone_crush() { play(kStoneCrush); }
void SFXPlayerNode::ground_hit() { play(kGroundHit); }
void SFXPlayerNode::water() { play(kWater); }
void SFXPlayerNode::error() { play(kError); }
void SFXPlayerNode::door_open() { play(kDoorOpen); }
void SFXPlayerNode::door_close() { play(kDoorClose); }
void SFXPlayerNode::upgrade() { play(kUpgrade); }
void SFXPlayerNode::plant() { play(kPlant); }
// The trailing underscore is needed because `switch` is a C++ keyword; play_cue() still knows the
// cue as "switch".
void SFXPlayerNode::switch_() { play(kSwitch); }
void SFXPlayerNode::switch_small() { play(kSwitchSmall); }
void SFXPlayerNode::win() { play(kWin); }
void SFXPlayerNode::buff_expire() { play(kBuffExpire); }

}  // namespace qm
