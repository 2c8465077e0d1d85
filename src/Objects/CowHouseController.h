#pragma once
#include <cstdint>
#include <vector>

#include "Level/DailyParticipants.h"
#include "Objects/AnimalHouseController.h"
#include "Objects/HerdRecords.h"

namespace qm {

class AudioStreamPlayer2D;
class Cow;
class CowBaby;
class NotifyBubble;

// The cow barn: up to two animals (cows and calves), a milk each cow each morning shown by a
// bubble over the barn until the player takes it, and a calf every tenth morning while there
// is room; the herd lives in the barn's record.
class CowHouseController : public AnimalHouseController, public DailyParticipant {
public:
    static constexpr const char* kSceneName = "src/Objects/CowHouse";
    static constexpr const char* kGroup = "CowHouse";
    static constexpr const char* kCowsAmount = "cows_amount";
    static constexpr const char* kBabyCowsAmount = "baby_cows_amount";
    static constexpr const char* kProductionCount = "production_count";
    static constexpr const char* kSpawnProgress = "spawn_progress";
    static constexpr const char* kCowsInfo = "cows_info";
    static constexpr const char* kBabyCowsInfo = "baby_cows_info";
    static constexpr const char* kDropSound = "assets/sounds/actions/drop.wav";
    static constexpr int kDailySpawnProgress = 10;
    static constexpr int kCalfAt = 100;
    // Milk waits until taken; a save holds at most this much.
    static constexpr int64_t kMostMilk = 9999;
    static constexpr int64_t kMostSpawnProgress = 1000000;
    static constexpr double kCollectExp = 0.2;
    // The yard in front of the barn and its door, from the barn's foot.
    static constexpr Vector2 kWalkCentre{0.0, 44.0};
    static constexpr Vector2 kWalkExtents{36.0, 16.0};
    static constexpr Vector2 kDropAt{0.0, 10.0};
    static constexpr Vector2 kBubbleAt{0.0, -46.0};
    static constexpr int kBubbleLayer = 2;

    CowHouseController();
    static void register_scene();

    int cows_max = 2;
    int cows_amount = 0;
    int baby_cows_amount = 1;
    int cows_spawned_amount = 0;
    int baby_cows_spawned_amount = 0;
    int production_count = 0;
    int spawn_progress = 0;
    std::vector<WeakRef<Cow>> cows_refs;
    std::vector<WeakRef<CowBaby>> baby_cows_refs;
    std::vector<herd_records::Entry> cows_info;
    std::vector<herd_records::Entry> baby_cows_info;

    void _ready() override;
    void advance_cycle() override;

    void spawn_cow(const Vector2& pos, bool replace = false);
    void spawn_cow_baby(const Vector2& pos, bool replace = false, int progress = 0);
    void spawn_cows();
    void show_notification();
    void dismiss_notification();
    void drop_produced_milk();
    void _on_calf_transformed(const Vector2& pos);

    NotifyBubble* get_bubble() const { return bubble_; }

protected:
    void read_meta() override;
    void write_meta() override;
    void fill() override { spawn_cows(); }
    void collect_lists() override;
    void on_destroyed() override;

private:
    NotifyBubble* bubble_ = nullptr;
    Node2D* drop_position_ = nullptr;
    AudioStreamPlayer2D* drop_ = nullptr;
};

}  // namespace qm
