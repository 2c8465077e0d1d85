/*
 * Lets a test drive a minigame trip without the real game behind it. Commands append a line of
 * text to one shared journal, which shows their order, while the const queries answer from public
 * fields that the test sets and leave no entry. The trip waits on the signal returned by
 * cover_screen(), and the test emits it to let the trip go on.
 */
#pragma once
#include <string>
#include <vector>

#include "Utils/MinigameTripSystems.h"
#include "engine/core/Node.h"
#include "engine/core/ValueText.h"

namespace qm::test {

// The minigame trip's systems as a journal: every call in order, with the covering of the
// screen held until the test says it is complete, and a player, coins and stamina of its own.
class RecordingTripSystems : public MinigameTripSystems {
public:
    // With the default empty list no scene exists, so a test must fill `scenes` before a trip can
    // find one.
    bool has_scene(const std::string& scene) const override {
        for (const std::string& known : scenes) {
            if (known == scene) return true;
        }
        return false;
    }
    bool is_on_temporary_level() const override { return temporary; }
    void play_error() override { calls.push_back("error"); }
    void disable_all_sound() override { calls.push_back("disable_all_sound"); }
    void enable_all_sound() override { calls.push_back("enable_all_sound"); }
    void pause_clock() override { calls.push_back("pause"); }
    void resume_clock() override { calls.push_back("resume"); }
    void modulate_clouds() override { calls.push_back("modulate_clouds"); }
    void enter_minigame() override { calls.push_back("enter_minigame"); }
    void exit_minigame() override { calls.push_back("exit_minigame"); }
    bool in_basement() const override { return basement; }
    void lock_player() override { calls.push_back("lock_player"); }
    // Hands out the address of a member, so this object must outlive whoever listens; nothing here
    // emits the signal.
    Signal<>* cover_screen() override {
        calls.push_back("cover_screen");
        return &covered;
    }
    // The same value should come back through restore_level(), where a test can compare it with
    // `restored`.
    Value take_snapshot() override {
        calls.push_back("snapshot");
        return island;
    }
    void clear_weather() override { calls.push_back("clear_weather"); }
    void free_level() override { calls.push_back("free_level"); }
    // The entry is written even when the call fails. Without a `scene_holder` the result is null,
    // which lets a test play a scene that cannot be added; otherwise the holder owns the new node.
    Node* add_minigame(const std::string& scene) override {
        calls.push_back("add " + scene);
        return scene_holder ? scene_holder->add_child(std::make_unique<Node>("Minigame")) : nullptr;
    }
    void unpause_tree() override { calls.push_back("unpause"); }
    void restore_level(const Value& snapshot) override {
        calls.push_back("restore_level");
        restored.push_back(snapshot);
        // Lets a player appear only once the level is back; when the flag is false, `player` stays
        // as it was.
        if (player_after_restore) player = true;
    }
    void return_to_basement() override { calls.push_back("return_to_basement"); }
    bool has_player() const override { return player; }
    Vector2 player_position() const override { return position; }
    // The entry uses Vector2's own text form, so an expected line should be built with to_string()
    // too.
    void set_player_position(const Vector2& at) override {
        calls.push_back("set_player_position " + at.to_string());
        position = at;
    }
    void add_coins(int count) override {
        calls.push_back("coins " + std::to_string(count));
        coins += count;
    }
    void add_stamina(int count) override {
        calls.push_back("stamina " + std::to_string(count));
        stamina += count;
    }
    // The journal gets only the item id; place, count and delay are kept in `drops`, and the delay
    // is not waited for.
    void drop_item_delayed(const std::string& item_id, const Vector2& at, int count, double delay) override {
        calls.push_back("drop " + item_id);
        drops.push_back({item_id, at, count, delay});
    }

    // The calls whose text begins with `prefix`.
    int count(const std::string& prefix) const {
        int n = 0;
        // rfind with position 0 can match only at the start, so "pause" does not count "unpause".
        // An empty prefix counts all calls.
        for (const std::string& call : calls) n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    struct Drop {
        std::string id;
        Vector2 at;
        int count;
        double delay;
    };

    std::vector<std::string> scenes;
    bool temporary = false;
    bool basement = false;
    bool player = true;
    bool player_after_restore = false;
    Vector2 position{};
    Value island = Value::array();
    // Borrowed, not owned: the test keeps the node alive while the trip uses it.
    Node* scene_holder = nullptr;
    Signal<> covered;
    std::vector<std::string> calls;
    std::vector<Value> restored;
    std::vector<Drop> drops;
    int coins = 0;
    int stamina = 0;
};

}  // namespace qm::test
