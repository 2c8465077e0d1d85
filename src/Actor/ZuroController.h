#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/Vector2i.h"
#include "engine/core/WeakRef.h"

namespace qm {

class AudioStreamPlayer;
class BasementEntranceController;
class NPC;
class PlantsManager;
class SandWateredTileMap;
class Timer;
class Tween;
class ZuroBlackboard;

namespace bt {
class Task;
}

// The companion Zuro's own behaviour on her NPC body: the story mornings after she is met
// (she waits, goes away for three days and comes back with plans), her talk with its chats
// and gifts, the daily greeting, and the chores she does for the farm as she grows fond of
// the player: watering dry crops and singing growing ones ripe.
class ZuroController : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Actor/Zuro";
    static constexpr const char* kNodeName = "ZuroController";
    static constexpr const char* kGroup = "Zuro";
    static constexpr const char* kBodySheet = "assets/npc/companion/body.png";
    static constexpr const char* kOverheadSheet = "assets/npc/companion/overhead.png";
    static constexpr const char* TASK_WAIT = "task_wait";
    static constexpr const char* TASK_DISAPPEAR_FOR_QUEST = "task_disappear_for_quest";
    static constexpr const char* TASK_BRING_PLANS = "task_bring_plans";
    static constexpr int kChatsADay = 3;
    static constexpr int kDaysBetweenGifts = 3;
    // The chores' fades and how long she stays on the crop.
    static constexpr double kTeleportSeconds = 0.3;
    static constexpr double kWaterSeconds = 2.5;
    static constexpr double kSingSeconds = 3.2;
    // She stands on the crop's cell centre, a little up so the crop shows in front of her feet.
    static constexpr Vector2 kCropLift{0.0, 4.0};
    // Idling outlasts a chore still under way after its leaf gave up (0.6 s of fades plus the
    // longer stay), so she is not walked off the crop.
    static constexpr double kIdleSeconds = 5.0;
    static constexpr double kIdleSpread = 1.0;
    static constexpr const char* kWateringSound = "assets/sounds/actions/water.wav";
    static constexpr const char* kSingingSound = "assets/sounds/creatures/singing.wav";
    // The debug label over her head, small.
    static constexpr Vector2 kDebugLabelPosition{-8.0, -34.0};
    static constexpr double kDebugLabelScale = 0.5;

    ZuroController();
    ~ZuroController() override;

    // Her scene: the NPC body with this controller, in groups "NPC", "Persist" and "Zuro".
    static std::unique_ptr<NPC> make_zuro();
    static void register_scene();

    void _ready() override;
    void _physics_process(double delta) override;

    bool watering = false;
    bool singing = false;
    bool greeted = false;

    // The meeting is over: she shows and starts her nine story mornings.
    void first_met();
    void fill_blackboard_tasks();
    void start_watering(const Vector2i& cell);
    void start_singing(const Vector2i& cell, Node2D* plant);
    void notify_basement();
    void dismiss_basement();

    NPC* get_npc() const;
    ZuroBlackboard* get_blackboard() const { return blackboard_; }
    bt::Task* get_actions() const { return actions_; }
    bt::Task* get_dialogues() const { return dialogues_; }
    PlantsManager* get_plants_manager() const;
    SandWateredTileMap* get_watered_map() const;
    AudioStreamPlayer* get_watering_sound() const { return watering_sound_; }
    AudioStreamPlayer* get_singing_sound() const { return singing_sound_; }
    Timer* get_water_timer() const { return water_timer_; }
    Timer* get_sing_timer() const { return sing_timer_; }

    // --- her NPC's signals ---
    void _on_advanced_cycle(const std::string& complete_task);
    void _on_talk();
    void _on_player_entered();
    void _on_loaded();

private:
    // One chore's action: fade out, stand on the crop doing it for a while, fade back home.
    struct Chore {
        bool ZuroController::*flag;
        Timer* teleport = nullptr;
        Timer* stay = nullptr;
        Timer* finish = nullptr;
        AudioStreamPlayer* sound = nullptr;
        const char* state;
        Vector2i cell{};
    };
    void build_trees();
    void start_chore(Chore& chore, const Vector2i& cell);
    void arrive_at_crop(Chore& chore);
    void fade_out_and_in();
    void for_each_entrance(const std::function<void(BasementEntranceController&)>& fn) const;
    void after_talk();
    void open_gift_picker();
    void on_gift_selected(const std::string& item_id);

    ZuroBlackboard* blackboard_ = nullptr;
    bt::Task* actions_ = nullptr;
    bt::Task* dialogues_ = nullptr;
    AudioStreamPlayer* watering_sound_ = nullptr;
    AudioStreamPlayer* singing_sound_ = nullptr;
    Timer* water_timer_ = nullptr;
    Timer* sing_timer_ = nullptr;
    Chore water_;
    Chore sing_;
    std::shared_ptr<Tween> tint_;
};

}  // namespace qm
