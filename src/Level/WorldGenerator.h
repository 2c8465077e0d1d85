#pragma once
#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"

namespace qm {

class Node2D;
struct Color;
class GeneratorHelpers;
class LevelGenerator;
class Timer;

// Builds a new island over several frames behind the loading screen: ocean, land, sand and
// the house spot from the noise; isles; fences; diggable sand taken from under the house and
// along the shore; foliage; the boat's landing; water objects; ground debris; then
// `finished`, never before MinimalTimer has run out. On a temporary island it also brings the
// travelling shop once the level has loaded.
class WorldGenerator : public Node {
public:
    // Land below 0, the house's spot well inland.
    static constexpr double kLandBelow = 0.0;
    static constexpr double kHouseBelow = -0.45;
    // Cells of ocean around the island on each side.
    static constexpr int kOceanMargin = 10;
    // The loading screen stays up at least this long (seconds).
    static constexpr double kMinimalSeconds = 1.0;
    // The background under the ocean (pixels).
    static constexpr double kBackgroundSize = 2048.0;
    // The travelling shop: its chance per cent times the player's luck, and its scene.
    static constexpr int kShopChance = 33;
    static constexpr const char* kShopScene = "src/Objects/TravelerShop";
    static constexpr const char* kShopSkippedGroup = "Boat";
    // Debug labels.
    static constexpr int kLabelFontSize = 8;

    WorldGenerator();

    void _ready() override;

    // Runs the pipeline (the level has seeded the global random generator and the noise).
    void generate_world();
    // The travelling shop on a temporary island, once loading has ended.
    void _on_LevelGenerator_end_loading();

    bool house_placed = false;
    Vector2 house_placed_position{};
    // The last step has run.
    bool is_finished() const { return finished_flag_; }
    Timer* minimal_timer() const { return minimal_timer_; }

    Signal<> finished;

private:
    GeneratorHelpers* helpers() const;
    LevelGenerator* level() const;
    void next_frame(std::function<void()> step);
    void place_ocean();
    void place_land();
    void place_house(const Vector2i& cell);
    bool house_fits(const Vector2i& cell) const;
    void after_foliage();
    void finish();
    void emit_finished_once();
    void show_isles();
    static void add_label(Node2D* parent, const Vector2i& cell, const std::string& text, const Color& tint);

    Timer* minimal_timer_ = nullptr;
    bool finished_flag_ = false;
    bool emitted_ = false;
    bool debug_cell_ = false;
    bool debug_noise_ = false;
    bool debug_isles_ = false;
};

}  // namespace qm
