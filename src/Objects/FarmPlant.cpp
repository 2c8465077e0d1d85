/*
 * Holds the growth state that kinds of farm plant build on. load_growth restores the saved values
 * first, then _ready loads the kind's record, which sets the grow time, and limits the progress to
 * it before the state is drawn. A grow time of 0 marks a plant without a record.
 */
#include "Objects/FarmPlant.h"

#include <algorithm>
#include <cmath>

#include "Level/FarmWork.h"
#include "Level/Storyline.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Tween.h"
#include "engine/core/ValueText.h"
#include "engine/render/VisibilityNotifier2D.h"

namespace qm {

namespace {

constexpr Color kTransparent{1.0, 1.0, 1.0, 0.0};
constexpr Color kOpaque{1.0, 1.0, 1.0, 1.0};
// Progress a record may hold before the grow time is known.
constexpr double kMaxProgress = 1.0e9;

}  // namespace

FarmPlant::FarmPlant(std::string name) : Node2D(std::move(name)) {
    notifier_ = add_child(std::make_unique<VisibilityNotifier2D>("VisibilityNotifier2D"));
    // Gives a rectangle from (-8, -24), 16 wide and 32 high.
    notifier_->set_rect({-kNotifierHalfWidth, kNotifierTop, 2.0 * kNotifierHalfWidth, kNotifierBottom - kNotifierTop});
}

FarmPlant::~FarmPlant() {
    // Stops an unfinished pop-in, so the tween does not go on changing a node that is being
    // destroyed.
    if (pop_tween_) pop_tween_->kill();
}

// The progress is limited only if the record loads; without one the grow time is 0, and limiting
// would wipe the saved progress.
void FarmPlant::_ready() {
    notifier_->screen_exited.connect(this, [this] { hide(); });
    notifier_->screen_entered.connect(this, [this] { show(); });
    // A saved progress outside 0 .. grow time would draw before the first stage or past the last.
    if (load_record()) grow_progress = std::clamp(grow_progress, 0.0, grow_time_);
    update_plant_state();
}

void FarmPlant::set_record_basics(const Value& record, const char* return_key) {
    grow_time_ = record::get_real(record, "growTime", 0.0, 0.0, kMaxProgress);
    produce_ = record::get_string(record, "produce", "");
    return_item_ = record::get_string(record, return_key, "");
}

void FarmPlant::force_grow() {
    // Leaves harvestable untouched.
    if (has_record()) grow_progress = grow_time_;
}

std::string FarmPlant::harvest() {
    if (Storyline* story = singleton<Storyline>()) story->set_plants_harvested(story->plants_harvested() + 1);
    queue_free();
    return produce_;
}

void FarmPlant::pop_in(CanvasItem* target, double fade_seconds) {
    auto* node = dynamic_cast<Node2D*>(target);
    if (!node) return;
    pop_tween_ = Tween::create(this);
    // Scale and fade start together, each with its own duration; the Back curve briefly overshoots
    // full size before settling.
    pop_tween_->set_parallel();
    pop_tween_->tween_property(CanvasProperties::scale(node), Vector2{1.0, 1.0}, kPopScaleSeconds)
        .from(Vector2{kPopStartScale, kPopStartScale})
        .set_trans(TransitionType::Back)
        .set_ease(EaseType::Out);
    pop_tween_->tween_property(CanvasProperties::modulate(target), kOpaque, fade_seconds)
        .from(kTransparent)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}

void FarmPlant::save_growth(Value& out) const {
    out["grow_progress"] = grow_progress;
    out["harvestable"] = harvestable;
}

void FarmPlant::load_growth(const Value& data) {
    farm_work::load_position(*this, data);
    // The wide limits stand in until _ready knows the grow time.
    grow_progress = record::get_real(data, "grow_progress", 0.0, -kMaxProgress, kMaxProgress);
    harvestable = record::get_bool(data, "harvestable", false);
}

}  // namespace qm
