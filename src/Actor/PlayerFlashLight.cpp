/*
 * Switches the player's lantern light by time of day, place and backpack. The clock, the player,
 * the inventory and the level each send signals that end in switch_on, switch_off or
 * after_loading. has_lantern caches the backpack count and active tells whether the light is on;
 * the switching methods trust both, so whoever changes the backpack's state must refresh the cache
 * first.
 */
#include "Actor/PlayerFlashLight.h"

#include "Actor/Player.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "Objects/LightSource.h"
#include "UI/Inventory.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/render/PointLight2D.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
constexpr const char* kSfxBus = "SFX";

LevelGenerator* level_of(const Node* node) {
    for (Node* n = node ? node->get_parent() : nullptr; n; n = n->get_parent()) {
        if (auto* level = dynamic_cast<LevelGenerator*>(n)) return level;
    }
    return nullptr;
}
}  // namespace

PlayerFlashLight::PlayerFlashLight() : Node2D("FlashLight") {
    set_position(kOffset);
    light_ = add_child(std::make_unique<LightSource>());
    light_->get_sprite()->set_texture(TextureCache::instance().get(kGlow));
    light_->get_sprite()->set_texture_scale(kGlowScale);
    light_->set_energy(kEnergy);
    light_->set_enabled(false);
    auto make_sound = [this](const char* name, const char* file) {
        auto* sound = add_child(std::make_unique<AudioStreamPlayer>(name));
        sound->load_stream(file);
        sound->set_bus(kSfxBus);
        return sound;
    };
    on_sound_ = make_sound("SwitchOnSound", kSwitchOnSound);
    off_sound_ = make_sound("SwitchOffSound", kSwitchOffSound);
}

Player* PlayerFlashLight::player() const { return dynamic_cast<Player*>(get_parent()); }

void PlayerFlashLight::_ready() {
    if (DayCycle* clock = singleton<DayCycle>()) {
        clock->day_cycle_evening.connect(this, [this] {
            const Player* p = player();
            if (!p || !p->indoors) switch_on();
        });
        clock->force_nightlight.connect(this, [this] {
            forced_nighttime = true;
            // Counted anew because switch_on reads only the cached value.
            has_lantern = count_lantern();
            switch_on();
        });
        clock->cancel_force_nightlight.connect(this, [this] {
            forced_nighttime = false;
            switch_off();
        });
    }
    if (Player* p = player()) {
        p->enter_indoors.connect(this, [this] { switch_off(); });
        p->exit_outdoors.connect(this, [this] { switch_on(); });
        p->snapshot_loaded.connect(this, [this] { after_loading(); });
        p->get_inventory()->content_updated.connect(this, [this](InventoryContentsManager*) { on_content_updated(); });
    }
    if (LevelGenerator* level = level_of(this)) level->end_loading.connect(this, [this] { after_loading(); });
}

bool PlayerFlashLight::is_daytime() const {
    // A forced night wins over the clock. Without a clock it counts as night.
    if (forced_nighttime) return false;
    const DayCycle* clock = singleton<DayCycle>();
    return clock && clock->is_daytime();
}

bool PlayerFlashLight::count_lantern() const {
    const Player* p = player();
    return p && p->get_inventory()->get_item_count(ItemIds::lantern_id) > 0;
}

bool PlayerFlashLight::player_can_light() const {
    const Player* p = player();
    return p && !p->sleeping && !p->indoors;
}

void PlayerFlashLight::switch_on() {
    // Checked before the level, so a call by day does not leave a wait behind.
    if (is_daytime()) return;
    LevelGenerator* level = level_of(this);
    if (level && level->is_loading()) {
        // Once: the light is decided when the island is shown.
        if (waiting_for_level_) return;
        waiting_for_level_ = true;
        // The call at the end of loading runs every check again, as the hour, the place or the
        // backpack may have changed meanwhile. The flag is cleared first so that a later load can
        // wait anew.
        level->end_loading.connect(this, [this] {
            waiting_for_level_ = false;
            switch_on();
        }, CONNECT_ONE_SHOT);
        return;
    }
    // Already being on also returns here, so repeated signals do not replay the switch sound.
    if (!has_lantern || active || !player_can_light()) return;
    light_->set_enabled(true);
    on_sound_->play();
    active = true;
}

void PlayerFlashLight::switch_off() {
    if (!active) return;
    light_->set_enabled(false);
    off_sound_->play();
    active = false;
}

// Every load counts the backpack again: slots are saved in the morning and trips mostly come
// back by day, so a count kept only at night would leave the dusk unlit.
void PlayerFlashLight::after_loading() {
    has_lantern = count_lantern();
    // Lights up without the switch sound, unlike switch_on, since loading is not the player
    // switching it on. The count above is kept even by day, ready for the evening.
    if (!has_lantern || active || is_daytime() || !player_can_light()) return;
    light_->set_enabled(true);
    active = true;
}

void PlayerFlashLight::on_content_updated() {
    const bool held = count_lantern();
    // Only gaining the first lantern or losing the last one matters: going from 2 to 1 does
    // nothing, from 1 to 0 switches off.
    if (held == has_lantern) return;
    // Must come before switch_on, which would otherwise still see no lantern and return.
    has_lantern = held;
    if (held) {
        switch_on();
    } else {
        switch_off();
    }
}

}  // namespace qm
