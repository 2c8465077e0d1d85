#pragma once
#include <memory>
#include <string>

#include "Utils/Persistent.h"
#include "engine/core/Node2D.h"
#include "engine/core/Value.h"

namespace qm {

class CanvasItem;
class Tween;
class VisibilityNotifier2D;

// What crops and saplings share: growth counted in nights up to their record's grow time, the
// pop-in when planted, hiding while off screen, the harvest count and the saved fields. The
// record is looked up when the node is ready; an id naming no record of the kind leaves the
// node inert: it never grows, cannot be harvested and is saved back unchanged.
class FarmPlant : public Node2D, public Persistent {
public:
    static constexpr double kPopScaleSeconds = 0.25;
    static constexpr double kPopStartScale = 0.25;
    // The notifier's rectangle: the cell and a tall crop's top above it.
    static constexpr double kNotifierHalfWidth = 8.0;
    static constexpr double kNotifierTop = -24.0;
    static constexpr double kNotifierBottom = 8.0;
    // Farming experience of a ripe crop's harvest and of a sapling grown up.
    static constexpr double kHarvestExp = 1.5;

    explicit FarmPlant(std::string name);
    ~FarmPlant() override;

    double grow_progress = 0.0;
    bool harvestable = false;

    void _ready() override;

    bool has_record() const { return grow_time_ > 0.0; }
    // Nights of growth to ripeness; 0 without a record.
    double grow_time() const { return grow_time_; }
    bool is_grown() const { return has_record() && grow_progress >= grow_time_; }
    // Growth reaches the grow time; the rest follows at the next night.
    void force_grow();
    virtual void update_plant_state() = 0;
    // Counts the harvest, frees the node at the end of the frame and gives the produce id.
    virtual std::string harvest();
    // The item the house sweep gives back for it while unripe (the seed or the sapling).
    const std::string& get_return_item() const { return return_item_; }
    const std::string& get_produce() const { return produce_; }

    VisibilityNotifier2D* get_notifier() const { return notifier_; }

protected:
    // Reads the kind's record; false when the id names none.
    virtual bool load_record() = 0;
    // The record's grow time (reals above 0 only), produce and returned item.
    void set_record_basics(const Value& record, const char* return_key);
    // Scale from a quarter and opacity from transparent, on `target`.
    void pop_in(CanvasItem* target, double fade_seconds);
    // The saved fields shared by both kinds, after the id key.
    void save_growth(Value& out) const;
    void load_growth(const Value& data);

private:
    VisibilityNotifier2D* notifier_ = nullptr;
    std::shared_ptr<Tween> pop_tween_;
    double grow_time_ = 0.0;
    std::string produce_;
    std::string return_item_;
};

}  // namespace qm
