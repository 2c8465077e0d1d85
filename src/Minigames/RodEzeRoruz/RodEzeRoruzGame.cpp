/*
 * Builds the egg game's stage in the constructor and runs it from timers and signals. Each
 * NextEggTimer timeout lays one egg at a random corner and sets the wait for the next. Input, the
 * move signal or the autoplay queue set x_str and y_str, and _process() turns the two into the
 * pose whose catch area is active. An egg then reports got or missed, which changes score, lives
 * and difficulty, and these shape the speed and interval of later eggs. The last lost life ends
 * the game and leaves the rewards with the SceneSwitcher.
 */
#include "Minigames/RodEzeRoruz/RodEzeRoruzGame.h"

#include <algorithm>
#include <cmath>

#include "Minigames/RodEzeRoruz/RodEzeRoruzEgg.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzStage.h"
#include "Utils/SceneSwitcher.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/LabelControl.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace stage = rod_ezeroruz_stage;

namespace {
constexpr const char* kSceneName = "src/Minigames/RodEzeRoruz/Game";
constexpr const char* kMissSound = "assets/sounds/minigames/egg_miss.wav";
constexpr const char* kCatchSound = "assets/sounds/minigames/egg_catch.wav";
constexpr const char* kLifeSound = "assets/sounds/minigames/life_pickup.wav";
constexpr const char* kGameOverSound = "assets/sounds/minigames/game_over.wav";
constexpr const char* kHeart = "\u2665";
constexpr const char* kStar = "\u2605";
constexpr double kPoseSeconds = 0.1;
constexpr Color kLabelColor{0xf6 / 255.0, 0xf0 / 255.0, 0xe4 / 255.0};
constexpr Color kLabelOutline{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
constexpr int kLabelOutlineSize = 6;
// The labels' places on the stage (pixels) and sizes (canvas units).
constexpr stage::Point kLivesAt{34.0, 10.0};
constexpr stage::Point kScoreAt{186.0, 10.0};
constexpr Vector2 kLabelSize{400.0, 48.0};
constexpr Vector2 kGameOverSize{stage::kBetweenChickens * stage::kPixelScale, 96.0};
constexpr double kGameOverY = 70.0;
// A band of the frame's plum, half see-through, under the game-over texts.
constexpr Color kBannerColor{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0, 0.6};
constexpr double kBannerTop = 54.0;
constexpr double kBannerHeight = 48.0;

// The surprise eggs after a game: weight per hundred points, nothing weighing kNothingWeight.
constexpr double kNothingWeight = 1000.0;
struct SurpriseEgg {
    const char* id;
    double weight;
};
// The products come to 50, 60, 60, 50 and 30, together 250. At multi 1 some egg turns up in 250 of
// 1250 cases, 20 per cent; at multi 4 it is 1000 of 2000, half.
constexpr std::array<SurpriseEgg, 5> kSurpriseEggs{{{"EkMKC", 50.0},
                                                    {"PaUMo", 40.0 * 1.5},
                                                    {"q3YrC", 30.0 * 2.0},
                                                    {"lHQMB", 20.0 * 2.5},
                                                    {"Fhh5h", 10.0 * 3.0}}};
// The divisions are whole: 57 points give 5 energy and 11 money.
constexpr int kEnergyDivisor = 10;
constexpr int kMoneyDivisor = 5;
constexpr int kSurpriseMultiDivisor = 100;
constexpr int kMostSurpriseEggs = 2;

// "top_left" -> "TopLeft", the corner in node names.
std::string camel(const std::string& corner) {
    std::string out;
    bool upper = true;
    for (char c : corner) {
        if (c == '_') {
            upper = true;
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

bool is_right(const std::string& corner) { return corner.ends_with("right"); }
bool is_top(const std::string& corner) { return corner.starts_with("top"); }

// The corner's rail in stage pixels.
stage::Point rail_point(const std::string& corner, bool end) {
    // Only the left rails are stored; a right corner takes its left twin's point with x mirrored,
    // so moving a left rail moves both.
    const stage::Point left = is_top(corner) ? (end ? stage::kTopLeftEnd : stage::kTopLeftStart)
                                             : (end ? stage::kBottomLeftEnd : stage::kBottomLeftStart);
    return is_right(corner) ? stage::Point{stage::mirror_x(left.x), left.y} : left;
}

std::string corner_of(bool right, bool top) { return std::string(top ? "top_" : "bottom_") + (right ? "right" : "left"); }

bool held(const char* action) { return Input::get().get_action_strength(action) > 0.0; }
}  // namespace

void RodEzeRoruzGame::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<RodEzeRoruzGame>(); });
}

// Takes the last tier whose limit lies below the score, which relies on kTiers being sorted by
// rising limits. A score equal to a limit stays in the tier before it, and a score above no limit
// gets the first tier.
const RodEzeRoruzGame::Tier& RodEzeRoruzGame::tier_of(int score) {
    const Tier* found = &kTiers[0];
    for (const Tier& t : kTiers) {
        if (score > t.above) found = &t;
    }
    return *found;
}

Vector2 RodEzeRoruzGame::at(double x, double y) { return Vector2{x, y} * static_cast<double>(stage::kPixelScale); }

RodEzeRoruzGame::RodEzeRoruzGame() : Node2D(kNodeName), dice_(std::make_unique<RodEzeRoruzDice>()) { build(); }

RodEzeRoruzGame::~RodEzeRoruzGame() = default;

// A null is ignored, so dice_ can be used without a check.
void RodEzeRoruzGame::set_dice(std::unique_ptr<RodEzeRoruzDice> dice) {
    if (dice) dice_ = std::move(dice);
}

// The nodes made here are found again by name through camel(), so the prefixes must agree with
// those in get_pose(), get_catch_area() and get_chicken(). build_poses() has to come last because
// it searches for the poses and areas.
void RodEzeRoruzGame::build() {
    const double scale = stage::kPixelScale;
    // With centring off, the negative offset puts the anchor pixel of the picture exactly on the
    // given point. The chicken's anchor is its bottom centre, so its point is where it stands.
    auto picture = [&](const char* name, const char* sheet, int hframes, stage::Point point, stage::Point anchor) {
        auto* sprite = add_child(std::make_unique<Sprite>(name));
        sprite->set_texture(TextureCache::instance().get(sheet));
        sprite->set_hframes(hframes);
        sprite->set_centered(false);
        sprite->set_offset({-anchor.x, -anchor.y});
        sprite->set_scale({scale, scale});
        sprite->set_position(at(point.x, point.y));
        return sprite;
    };
    const stage::Point chicken_anchor{stage::kChickenSize / 2.0, static_cast<double>(stage::kChickenSize)};
    for (const char* corner : kCorners) {
        const stage::Point start = rail_point(corner, false);
        // The seat offset is written for a left chicken; the sign turns it round for the right
        // side.
        const double toward = is_right(corner) ? -1.0 : 1.0;
        const stage::Point seat{start.x + toward * stage::kChickenFromStart.x, start.y + stage::kChickenFromStart.y};
        Sprite* chicken = picture(("Chicken" + camel(corner)).c_str(), kChickenSheet, 1, seat, chicken_anchor);
        chicken->set_flip_h(is_right(corner));
        auto* marker = add_child(std::make_unique<Node2D>("Egg" + camel(corner) + "Position"));
        marker->set_position(at(start.x, start.y));
    }
    eggs_ = add_child(std::make_unique<Node2D>("Eggs"));
    for (size_t i = 0; i < kCorners.size(); ++i) {
        const std::string corner = kCorners[i];
        Sprite* pose = picture(("Player" + camel(corner)).c_str(), kPosesSheet, static_cast<int>(kCorners.size()),
                               stage::kFigureFeet, stage::kPoseAnchor);
        // Frame i belongs to corner i, so the columns of the poses sheet must follow the order of
        // kCorners.
        pose->set_frame(static_cast<int>(i));
        pose->hide();
        auto* area = add_child(std::make_unique<Area>("CatchArea" + camel(corner)));
        area->set_collision_layer(0);
        // The area sits on no layer and looks only for the eggs' bit. Monitoring stays off until a
        // pose clip turns it on, so an egg at an unguarded rail end is not caught.
        area->set_collision_mask(0);
        area->set_collision_mask_bit(RodEzeRoruzEgg::kLayerBit, true);
        area->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kCatchRadius * scale)));
        const stage::Point end = rail_point(corner, true);
        area->set_position(at(end.x, end.y));
        area->set_monitoring(false);
    }
    const stage::Point broken_anchor{stage::kBrokenWidth / 2.0, static_cast<double>(stage::kBrokenHeight)};
    broken_left_ = picture("EggBrokenLeft", kBrokenSheet, 1, stage::kBrokenLeft, broken_anchor);
    broken_right_ = picture("EggBrokenRight", kBrokenSheet, 1, {stage::mirror_x(stage::kBrokenLeft.x), stage::kBrokenLeft.y},
                            broken_anchor);
    broken_right_->set_flip_h(true);
    broken_left_timer_ = add_child(std::make_unique<Timer>("BrokenLeftTimer", kBrokenSeconds, true));
    broken_right_timer_ = add_child(std::make_unique<Timer>("BrokenRightTimer", kBrokenSeconds, true));

    auto label = [&](const char* name, Vector2 position, Vector2 size, int font_size, HorizontalAlignment align) {
        auto* made = add_child(std::make_unique<LabelControl>(name));
        made->set_position(position);
        made->set_size(size);
        made->set_font_size(font_size);
        made->set_font_color(kLabelColor);
        made->set_outline(kLabelOutlineSize, kLabelOutline);
        made->set_align(align);
        made->set_mouse_filter(MouseFilter::Ignore);
        return made;
    };
    lives_label_ = label("LivesLabel", at(kLivesAt.x, kLivesAt.y), kLabelSize, kLabelFontSize, HorizontalAlignment::Left);
    lives_label_->set_translate(false);
    score_label_ = label("ScoreLabel", at(kScoreAt.x, kScoreAt.y), kLabelSize, kLabelFontSize, HorizontalAlignment::Right);
    score_label_->set_translate(false);
    banner_ = add_child(std::make_unique<ColorRect>("GameOverBanner"));
    banner_->set_color(kBannerColor);
    banner_->set_mouse_filter(MouseFilter::Ignore);
    banner_->set_position(at(stage::kFrameWidth, kBannerTop));
    banner_->set_size(at(stage::kWidth - 2.0 * stage::kFrameWidth, kBannerHeight));
    game_over_label_ = label("GameOverLabel", at(stage::kWidth / 2.0, kGameOverY) - kGameOverSize / 2.0, kGameOverSize,
                             kGameOverFontSize, HorizontalAlignment::Center);
    game_over_label_->set_text(kGameOverKey);

    // The first wait runs from the autostart; later ones are passed to start() by the timeout
    // handler.
    next_egg_timer_ = add_child(std::make_unique<Timer>("NextEggTimer", kFirstEggSeconds, true));
    next_egg_timer_->set_autostart(true);
    auto sound = [&](const char* name, const char* file) {
        auto* player = add_child(std::make_unique<AudioStreamPlayer>(name));
        player->set_bus("SFX");
        player->set_stream(AudioStreamCache::load(file));
        return player;
    };
    miss_sound_ = sound("Tick2", kMissSound);
    catch_sound_ = sound("Pickup", kCatchSound);
    life_sound_ = sound("LifePickup", kLifeSound);
    game_over_sound_ = sound("GameOver", kGameOverSound);
    poses_ = add_child(std::make_unique<AnimationPlayer>());
    build_poses();
}

void RodEzeRoruzGame::build_poses() {
    // Each pose shows its own picture and watches only its own rail end.
    for (const char* shown : kCorners) {
        Animation& clip = poses_->add_animation(shown, kPoseSeconds);
        for (const char* corner : kCorners) {
            Sprite* pose = get_pose(corner);
            Area* area = get_catch_area(corner);
            const int visible = clip.add_value_track<bool>(
                pose, "visible", [pose](const bool& on) { pose->set_visible(on); }, Animation::UpdateMode::Discrete);
            const int watching = clip.add_value_track<bool>(
                area, "monitoring", [area](const bool& on) { area->set_monitoring(on); }, Animation::UpdateMode::Discrete);
            const bool mine = std::string(shown) == corner;
            // Both keys are written for every corner, true for the clip's own and false for the
            // rest, so playing one clip also switches off the pose and area of the clip before it.
            clip.add_key(visible, 0.0, mine);
            clip.add_key(watching, 0.0, mine);
        }
    }
}

Area* RodEzeRoruzGame::get_catch_area(const std::string& corner) const {
    return get_node_as<Area>("CatchArea" + camel(corner));
}

Sprite* RodEzeRoruzGame::get_pose(const std::string& corner) const { return get_node_as<Sprite>("Player" + camel(corner)); }

Node2D* RodEzeRoruzGame::get_chicken(const std::string& corner) const {
    return get_node_as<Node2D>("Chicken" + camel(corner));
}

void RodEzeRoruzGame::_ready() {
    next_egg_timer_->timeout.connect(this, [this] { _on_NextEggTimer_timeout(); });
    broken_left_timer_->timeout.connect(this, [this] { broken_left_->hide(); });
    broken_right_timer_->timeout.connect(this, [this] { broken_right_->hide(); });
    move.connect(this, [this](const std::string& direction) { _on_move(direction); });
    for (const char* corner : kCorners) {
        get_catch_area(corner)->body_entered.connect(this, [](Node* body) {
            if (auto* egg = dynamic_cast<RodEzeRoruzEgg*>(body)) egg->set_caught();
        });
    }
    broken_left_->hide();
    broken_right_->hide();
    game_over_label_->hide();
    banner_->hide();
    // These directions give "bottom_right" in chosen_corner(), matching the pose played below, so
    // the figure does not jump on the first frame.
    x_str = {1.0, 0.0};
    y_str = {0.0, 1.0};
    poses_->play("bottom_right");
    refresh_labels();
}

void RodEzeRoruzGame::refresh_labels() {
    lives_label_->set_text(std::string(kHeart) + " " + std::to_string(lives));
    score_label_->set_text(std::string(kStar) + " " + std::to_string(score));
}

// The y axis points down, so a negative y_str.y means the top row: x_str (-1, 0) with y_str (0,
// -1) gives "top_left".
std::string RodEzeRoruzGame::chosen_corner() const { return corner_of(x_str.x > 0.0, y_str.y < 0.0); }

Vector2 RodEzeRoruzGame::corner_side(const std::string& corner) {
    return is_right(corner) ? Vector2{1.0, 0.0} : Vector2{-1.0, 0.0};
}

Vector2 RodEzeRoruzGame::corner_height(const std::string& corner) {
    return is_top(corner) ? Vector2{0.0, -1.0} : Vector2{0.0, 1.0};
}

// Each axis keeps its last direction after the key is let go, so a press to one side changes only
// that half of the corner. With opposite directions held together the later test wins: right over
// left, down over up. Pressing ui_accept ends autoplay and empties its queue, which hands the
// figure to the player.
void RodEzeRoruzGame::_input(InputEvent& event) {
    if (game_over) return;
    if (held("ui_left") || held("ui_dleft")) x_str = {-1.0, 0.0};
    if (held("ui_right") || held("ui_dright")) x_str = {1.0, 0.0};
    if (held("ui_up") || held("ui_dup")) y_str = {0.0, -1.0};
    if (held("ui_down") || held("ui_ddown")) y_str = {0.0, 1.0};
    if (autoplay && event.is_action_pressed("ui_accept")) {
        autoplay = false;
        autocatch_queue.clear();
    }
}

void RodEzeRoruzGame::_on_move(const std::string& direction) {
    x_str = corner_side(direction);
    y_str = corner_height(direction);
}

void RodEzeRoruzGame::_process(double /*delta*/) {
    if (game_over) return;
    // The front of the queue is the egg laid earliest of those still out, and it overrides the
    // directions every frame. With the queue empty the figure stays where it last stood.
    if (autoplay && !autocatch_queue.empty()) {
        const Vector2 corner = autocatch_queue.front().corner;
        x_str = {corner.x, 0.0};
        y_str = {0.0, corner.y};
    }
    poses_->play(chosen_corner());
}

// The side comes from a draw of 0 to 99 against kRightAbove, the height from an even draw of 0 or
// 1. Rail, speed and signal handlers are all set before add_child(), because entering the tree
// starts the egg's clip with the speed it has then.
void RodEzeRoruzGame::_on_NextEggTimer_timeout() {
    dice_->reseed();
    const int64_t draw = dice_->whole(0, 99);
    const Tier& tier = tier_of(score);
    const bool right = draw > kRightAbove;
    const bool top = dice_->whole(0, 1) == 0;
    const std::string corner = corner_of(right, top);
    std::unique_ptr<RodEzeRoruzEgg> egg =
        SceneRegistry::instance_as<RodEzeRoruzEgg>(right ? RodEzeRoruzEgg::kRightScene : RodEzeRoruzEgg::kLeftScene);
    if (!egg) egg = std::make_unique<RodEzeRoruzEgg>(right ? "right" : "left");
    const stage::Point start = rail_point(corner, false);
    const stage::Point end = rail_point(corner, true);
    egg->set_rail(at(start.x, start.y), at(end.x, end.y));
    egg->get_sprite()->set_scale({static_cast<double>(stage::kPixelScale), static_cast<double>(stage::kPixelScale)});
    // The two unit vectors add up to the corner: (1, 0) + (0, -1) = (1, -1) for the top right.
    if (autoplay) autocatch_queue.push_back({corner_side(corner) + corner_height(corner), egg.get()});
    // std::clamp needs a lower bound no greater than the upper one, so a tier's speed_cap must be
    // at least 1. The jitter comes after the clamp and can carry an egg a little past the cap or
    // below 1; autoplay leaves it out.
    double speed = std::clamp(1.0 + kSpeedPerDifficulty * difficulty, 1.0, tier.speed_cap);
    if (!autoplay) speed = dice_->real(speed - kSpeedJitter, speed + kSpeedJitter);
    egg->speed_scale = speed;
    // The pointer serves only as an identity for matching queue entries; the handlers never read
    // through it.
    const RodEzeRoruzEgg* id = egg.get();
    egg->missed.connect(this, [this, id](const std::string& side) { _on_egg_missed(id, side); });
    egg->got.connect(this, [this, id] { _on_egg_got(id); });
    eggs_->add_child(std::move(egg));
    squash(get_chicken(corner));
    if (!game_over) {
        // Each point of difficulty takes a second off the wait, down to the tier's shortest
        // interval, which must not exceed kLongestInterval.
        next_egg_timer_->start(std::clamp(kIntervalAtStart - difficulty, tier.shortest_interval, kLongestInterval));
    }
}

void RodEzeRoruzGame::squash(Node2D* chicken) {
    if (!chicken) return;
    // The tweens run in parallel, but the second is delayed by the length of the first, so the
    // chicken goes to kSquashScale and then back, 2 * kSquashSeconds in all. from() starts at full
    // size even if an earlier squash is still under way.
    auto tween = Tween::create(this);
    tween->set_parallel(true);
    tween->tween_property(CanvasProperties::scale(chicken), Vector2{kSquashScale, kSquashScale} * stage::kPixelScale, kSquashSeconds)
        .from(Vector2{1.0, 1.0} * stage::kPixelScale)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::In);
    tween->tween_property(CanvasProperties::scale(chicken), Vector2{1.0, 1.0} * stage::kPixelScale, kSquashSeconds)
        .set_delay(kSquashSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}

// Removes the egg's entry wherever it stands in the queue; an egg laid without autoplay has no
// entry and nothing happens.
void RodEzeRoruzGame::drop_queued(const RodEzeRoruzEgg* egg) {
    std::erase_if(autocatch_queue, [egg](const QueuedCorner& q) { return q.egg == egg; });
}

void RodEzeRoruzGame::play_sound(AudioStreamPlayer* sound) { sound->play(); }

// An egg still rolling when the game ends can be caught afterwards, but leaves score, lives and
// difficulty as they are. A catch that earns a life plays both sounds.
void RodEzeRoruzGame::_on_egg_got(const RodEzeRoruzEgg* egg) {
    drop_queued(egg);
    if (!game_over) {
        ++score;
        if (score % kLifeEvery == 0) {
            ++lives;
            play_sound(life_sound_);
        }
        play_sound(catch_sound_);
        difficulty = score / kScorePerDifficulty;
    }
    refresh_labels();
}

// The side alone picks the broken egg picture, so the top and bottom rails share one, and another
// miss on that side starts its timer again. This part also runs after the game is over, for eggs
// still on their way.
void RodEzeRoruzGame::_on_egg_missed(const RodEzeRoruzEgg* egg, const std::string& side) {
    drop_queued(egg);
    if (!game_over) {
        --lives;
        play_sound(miss_sound_);
        if (lives <= 0) {
            lives = 0;
            end_game();
        }
    }
    refresh_labels();
    const bool right = side == "right";
    get_broken(right)->show();
    get_broken_timer(right)->start();
}

// Stopping the timer keeps further eggs from being laid. The rewards are stored here and in the
// SceneSwitcher before game_overed goes out, so its listeners find them ready.
void RodEzeRoruzGame::end_game() {
    game_over = true;
    play_sound(game_over_sound_);
    next_egg_timer_->stop();
    game_over_label_->show();
    banner_->show();
    assigned_rewards = rewards_for(score, *dice_);
    if (SceneSwitcher* switcher = singleton<SceneSwitcher>()) switcher->rewards = assigned_rewards;
    game_overed.emit();
}

// Returns a list of [id, amount] pairs: energy, money, then at most one kind of surprise egg.
Value RodEzeRoruzGame::rewards_for(int score, RodEzeRoruzDice& dice) {
    Value rewards = Value::array();
    rewards.push_back(Value::array({SceneSwitcher::kEnergyReward, score / kEnergyDivisor}));
    rewards.push_back(Value::array({SceneSwitcher::kMoneyReward, score / kMoneyDivisor}));
    if (score <= kSurpriseAbove) return rewards;
    // Only whole hundreds count: 250 points give 2.
    const double multi = static_cast<double>(score / kSurpriseMultiDivisor);
    double total = kNothingWeight;
    for (const SurpriseEgg& egg : kSurpriseEggs) total += egg.weight * multi;
    // Taking off the weight of nothing makes the part below 0 the empty draw. At multi 2 the total
    // is 1000 + 500 = 1500: a roll of 1130 leaves 130, the first egg's 100 brings it to 30 and the
    // second's 120 to -90, so the second egg is given.
    double roll = dice.real(0.0, total) - kNothingWeight;
    if (roll < 0.0) return rewards;
    for (const SurpriseEgg& egg : kSurpriseEggs) {
        roll -= egg.weight * multi;
        if (roll < 0.0) {
            // A real from 1 up to 3 floors to 1 or 2; the clamp covers a roll of exactly 3.
            const int count = std::clamp(static_cast<int>(std::floor(dice.real(1.0, 3.0))), 1, kMostSurpriseEggs);
            rewards.push_back(Value::array({egg.id, count}));
            return rewards;
        }
    }
    // A roll at the very top of its range would stand at 0 after the last subtraction, not below
    // it, and brings no egg.
    return rewards;
}

}  // namespace qm
