#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Minigames/RodEzeRoruz/RodEzeRoruzDice.h"
#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"

namespace qm {

class AnimationPlayer;
class Area;
class AudioStreamPlayer;
class ColorRect;
class LabelControl;
class RodEzeRoruzEgg;
class Sprite;
class Timer;

// The rules of the egg game (the node "Game" of the minigame): four chickens send eggs down
// four rails, the figure holds its basket to one rail end at a time, a catch scores and a
// miss costs one of the lives; at the end the score becomes the rewards of the way back.
// Everything stands on the stage's points (RodEzeRoruzStage.h), four canvas units a pixel.
class RodEzeRoruzGame : public Node2D {
public:
    static constexpr const char* kNodeName = "Game";
    static constexpr int kStartLives = 5;
    // The first egg comes once the screen has uncovered (its transition takes 1.5 s).
    static constexpr double kFirstEggSeconds = 2.0;
    static constexpr double kBrokenSeconds = 0.6;
    static constexpr double kLongestInterval = 10.0;
    static constexpr double kIntervalAtStart = 5.0;
    static constexpr double kSpeedPerDifficulty = 0.2;
    static constexpr double kSpeedJitter = 0.05;
    static constexpr double kScorePerDifficulty = 4.0;
    // Every hundredth catch gives a life.
    static constexpr int kLifeEvery = 100;
    // A side draw of 0 to 99 above this sends the egg right.
    static constexpr int kRightAbove = 50;
    // The chicken's squash as an egg leaves it.
    static constexpr double kSquashScale = 1.1;
    static constexpr double kSquashSeconds = 0.2;
    static constexpr double kCatchRadius = 7.0;
    static constexpr int kLabelFontSize = 36;
    static constexpr int kGameOverFontSize = 48;
    static constexpr const char* kGameOverKey = "MINIGAME_EGGS_GAME_OVER";
    static constexpr const char* kPosesSheet = "assets/minigames/egg_game_figure.png";
    static constexpr const char* kChickenSheet = "assets/minigames/egg_game_chicken.png";
    static constexpr const char* kBrokenSheet = "assets/minigames/egg_game_broken.png";
    // Surprise eggs come only above this score.
    static constexpr int kSurpriseAbove = 100;

    // One row of the difficulty table: above `above` points, eggs roll at most `speed_cap`
    // times as fast and come at least `shortest_interval` seconds apart.
    struct Tier {
        int above;
        double speed_cap;
        double shortest_interval;
    };
    static constexpr std::array<Tier, 6> kTiers{{{0, 4.0, 0.6},
                                                 {300, 4.0, 0.5},
                                                 {500, 4.5, 0.3},
                                                 {800, 5.5, 0.2},
                                                 {1000, 6.5, 0.1},
                                                 {1200, 8.0, 0.05}}};
    // The tier of a score: the last row whose bound the score is above (the first for 0 to 300).
    static const Tier& tier_of(int score);

    // The four corners: the pose animations, the touch buttons' directions and the queue.
    static constexpr std::array<const char*, 4> kCorners{"top_left", "top_right", "bottom_left", "bottom_right"};

    static void register_scene();

    RodEzeRoruzGame();
    ~RodEzeRoruzGame() override;

    void _ready() override;
    void _process(double delta) override;
    void _input(InputEvent& event) override;

    int score = 0;
    int lives = kStartLives;
    double difficulty = 0.0;
    bool game_over = false;
    Vector2 x_str{1.0, 0.0};
    Vector2 y_str{0.0, 1.0};
    bool autoplay = false;
    // In autoplay, the corner of every egg in flight, oldest first; each entry leaves with its
    // egg, caught or missed.
    struct QueuedCorner {
        Vector2 corner;
        const RodEzeRoruzEgg* egg;
    };
    std::vector<QueuedCorner> autocatch_queue;
    // What the last game over assigned as the rewards.
    Value assigned_rewards = Value::array();

    Signal<std::string> move;
    Signal<> game_overed;

    // The dice of the launches and the rewards (tests put their own).
    void set_dice(std::unique_ptr<RodEzeRoruzDice> dice);
    RodEzeRoruzDice& dice() { return *dice_; }

    void _on_NextEggTimer_timeout();
    void _on_move(const std::string& direction);
    void _on_egg_got(const RodEzeRoruzEgg* egg);
    void _on_egg_missed(const RodEzeRoruzEgg* egg, const std::string& side);
    // [["energy", score / 10], ["money", score / 5]] and, above 100 points, maybe a surprise
    // egg or two, drawn with `dice`.
    static Value rewards_for(int score, RodEzeRoruzDice& dice);

    // The pose for the chosen side and height ("top_left" ... "bottom_right").
    std::string chosen_corner() const;
    static Vector2 corner_side(const std::string& corner);
    static Vector2 corner_height(const std::string& corner);
    // A stage point in canvas units.
    static Vector2 at(double x, double y);

    Timer* get_next_egg_timer() const { return next_egg_timer_; }
    Node2D* get_eggs() const { return eggs_; }
    Sprite* get_broken(bool right) const { return right ? broken_right_ : broken_left_; }
    Timer* get_broken_timer(bool right) const { return right ? broken_right_timer_ : broken_left_timer_; }
    LabelControl* get_lives_label() const { return lives_label_; }
    LabelControl* get_score_label() const { return score_label_; }
    LabelControl* get_game_over_label() const { return game_over_label_; }
    AnimationPlayer* get_poses() const { return poses_; }
    Area* get_catch_area(const std::string& corner) const;
    Sprite* get_pose(const std::string& corner) const;
    Node2D* get_chicken(const std::string& corner) const;

private:
    void build();
    void build_poses();
    void refresh_labels();
    void end_game();
    void squash(Node2D* chicken);
    void drop_queued(const RodEzeRoruzEgg* egg);
    void play_sound(AudioStreamPlayer* sound);

    std::unique_ptr<RodEzeRoruzDice> dice_;
    Timer* next_egg_timer_ = nullptr;
    Node2D* eggs_ = nullptr;
    Sprite* broken_left_ = nullptr;
    Sprite* broken_right_ = nullptr;
    Timer* broken_left_timer_ = nullptr;
    Timer* broken_right_timer_ = nullptr;
    LabelControl* lives_label_ = nullptr;
    LabelControl* score_label_ = nullptr;
    LabelControl* game_over_label_ = nullptr;
    ColorRect* banner_ = nullptr;
    AnimationPlayer* poses_ = nullptr;
    AudioStreamPlayer* miss_sound_ = nullptr;
    AudioStreamPlayer* catch_sound_ = nullptr;
    AudioStreamPlayer* life_sound_ = nullptr;
    AudioStreamPlayer* game_over_sound_ = nullptr;
};

}  // namespace qm
