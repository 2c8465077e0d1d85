/*
 * Turns noise into a finished island in stages. generate_world() fills the tile maps and settles
 * the house spot in one go, then leaves fences, sand removal and foliage to later frames through
 * next_frame(). The foliage's completed signal leads to after_foliage(), which places the boat and
 * the remaining objects and calls finish(). The finished signal waits for both that call and the
 * minimal timer, whichever comes last. house_placed_position is the shared result of the first
 * stage: the main isle, the player's start and later the shop depend on it.
 */
#include "Level/WorldGenerator.h"

#include <cmath>
#include <cstdio>

#include "GlobalModifiers.h"
#include "Level/BoatHelper.h"
#include "Level/DiggableHelper.h"
#include "Level/FencesGenerator.h"
#include "Level/FoliageGenerator.h"
#include "Level/GeneratorHelpers.h"
#include "Level/LandDebrisGenerator.h"
#include "Level/LandTileMap.h"
#include "Level/LevelGenerator.h"
#include "Level/PlayerHouse.h"
#include "Level/WaterObjectsGenerator.h"
#include "Actor/Player.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "GameWorldState.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/text/Label.h"

namespace qm {

namespace {
constexpr int kWaterTile = 0;
constexpr int kLandTile = 0;
constexpr int kWaterBehindTile = 0;
constexpr int kDiggableSand = 1;
// The isle overlay: every land cell's isle number, edge cells aqua, bottom-edge cells brown.
const Color kPlainLabel{1.0, 1.0, 1.0};
const Color kEdgeLabel{0.0, 1.0, 1.0};
const Color kBottomEdgeLabel{0.65, 0.16, 0.16};
// The travelling shop clears the house cell, two cells to each side, and four cells in the
// rows above and below (from one left to two right).
constexpr Vector2i kShopCells[] = {
    {0, 0},   {1, 0},  {2, 0},  {-1, 0}, {-2, 0},  {-1, -1}, {0, -1},
    {1, -1},  {2, -1}, {-1, 1}, {0, 1},  {1, 1},   {2, 1},
};
}  // namespace

// The timer is owned as a child node and minimal_timer_ only borrows it. Its timeout covers an
// island that was ready early; when the work takes longer, finished_flag_ is still false here and
// finish() emits instead.
WorldGenerator::WorldGenerator() : Node("WorldGenerator") {
    minimal_timer_ = add_child(std::make_unique<Timer>("MinimalTimer", kMinimalSeconds, true));
    minimal_timer_->timeout.connect(this, [this] {
        if (finished_flag_) emit_finished_once();
    });
}

GeneratorHelpers* WorldGenerator::helpers() const { return dynamic_cast<GeneratorHelpers*>(get_parent()); }

// Null when the parent is not a GeneratorHelpers, so a non-null level also proves that helpers()
// is non-null.
LevelGenerator* WorldGenerator::level() const {
    GeneratorHelpers* h = helpers();
    return h ? h->level() : nullptr;
}

void WorldGenerator::_ready() {
    debug_cell_ = ProjectSettings::get_bool("custom/debug/cell");
    debug_noise_ = ProjectSettings::get_bool("custom/debug/noise");
    debug_isles_ = ProjectSettings::get_bool("custom/debug/isles");
    LevelGenerator* lvl = level();
    if (!lvl) return;
    // The background covers kBackgroundSize pixels around the origin.
    TileMap* background = lvl->background();
    const int half_cells = static_cast<int>(kBackgroundSize / 2.0) / GameUtils::TILE_SIZE;
    for (int y = -half_cells; y < half_cells; ++y) {
        for (int x = -half_cells; x < half_cells; ++x) background->set_cell(x, y, kWaterBehindTile);
    }
    lvl->land_map()->isles_detected.connect(this, [this] { show_isles(); });
}

// Outside the tree there is no frame signal to wait for, so the step is dropped and the chain ends
// there. The one-shot connection keeps a step from running again on later frames.
void WorldGenerator::next_frame(std::function<void()> step) {
    SceneTree* tree = get_tree();
    if (!tree) return;
    tree->process_frame_signal.connect(this, std::move(step), CONNECT_ONE_SHOT);
}

void WorldGenerator::generate_world() {
    LevelGenerator* lvl = level();
    if (!lvl) return;
    // The timer starts before the heavy work, so the minimum is measured from the start of the
    // run. The flags are reset because a second run must find its own house spot and emit finished
    // again.
    minimal_timer_->start();
    finished_flag_ = false;
    emitted_ = false;
    house_placed = false;

    place_ocean();
    place_land();
    LandTileMap* land = lvl->land_map();
    land->detect_isles();
    if (!house_placed) {
        // The fallback spot's land has no isle yet: analyse again so the main isle is found.
        place_house({0, 0});
        land->detect_isles();
    }
    land->update_main_isle(house_placed_position);
    land->update_bitmask_region();
    // Only the nodes go on a temporary island: the ground laid for the house and
    // house_placed_position stay, and the shop uses that spot later.
    if (lvl->is_temporary()) {
        if (PlayerHouse* house = lvl->house()) house->queue_free();
        if (SceneTree* tree = get_tree()) {
            if (Node* basement = tree->get_first_node_in_group("Basement")) basement->queue_free();
        }
    }

    next_frame([this] {
        LevelGenerator* l = level();
        if (!l) return;
        helpers()->get_node_as<FencesGenerator>("FencesGenerator")->place_fences();
        DiggableHelper* diggable = helpers()->get_node_as<DiggableHelper>("DiggableHelper");
        diggable->remove_diggable();
        next_frame([this, diggable] {
            diggable->remove_diggable_cells();
            FoliageGenerator* foliage = helpers()->get_node_as<FoliageGenerator>("FoliageGenerator");
            // Connected before place_foliage(), so a completed signal emitted during that call is
            // not lost.
            foliage->completed.connect(this, [this] { after_foliage(); }, CONNECT_ONE_SHOT);
            foliage->place_foliage();
        });
    });
}

void WorldGenerator::place_ocean() {
    LevelGenerator* lvl = level();
    TileMap* water = lvl->water_map();
    const int w = lvl->width + 2 * kOceanMargin;
    const int h = lvl->height + 2 * kOceanMargin;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const Vector2i cell = GeneratorHelpers::loop_cell(x, y, w, h);
            water->set_cell(cell, kWaterTile);
            if (debug_cell_) {
                add_label(lvl->debug_labels(), cell, std::to_string(cell.x) + ";" + std::to_string(cell.y), kPlainLabel);
            }
        }
    }
}

void WorldGenerator::place_land() {
    LevelGenerator* lvl = level();
    for (int x = 0; x < lvl->width; ++x) {
        for (int y = 0; y < lvl->height; ++y) {
            const Vector2i cell = GeneratorHelpers::loop_cell(x, y, lvl->width, lvl->height);
            // The noise is read at the loop counters, which start at 0, while the tiles go to the
            // cell that loop_cell() makes of them, so a noise position need not match its cell.
            const double n = lvl->noise.get_noise_2d(x, y);
            if (n < kLandBelow) {
                lvl->land_map()->set_cell(cell, kLandTile);
                lvl->water_map()->set_cell(cell, TileMap::INVALID_CELL);
                lvl->water_behind_map()->set_cell(cell, kWaterBehindTile);
                lvl->sand_map()->set_cell(cell, kDiggableSand);
            }
            // kHouseBelow lies under kLandBelow, so a candidate is land already. The first cell in
            // scan order that fits wins, and its ground survives the rest of the scan because the
            // loop only adds land.
            if (n < kHouseBelow && !house_placed && house_fits(cell)) place_house(cell);
            if (debug_noise_) {
                char text[16];
                std::snprintf(text, sizeof text, "%.2f", std::round(n * 100.0) / 100.0);
                add_label(lvl->debug_labels(), cell, text, kPlainLabel);
            }
        }
    }
}

// Keeps the house a full house size away from the island's borders: for a width of 100 and a house
// 3 wide, cell.x may run from -47 to 47. Without a house node a size of 3 by 3 is assumed.
bool WorldGenerator::house_fits(const Vector2i& cell) const {
    LevelGenerator* lvl = level();
    const PlayerHouse* house = lvl->house();
    const Vector2i size = house ? house->house_size : Vector2i{3, 3};
    const double half_w = lvl->width / 2.0;
    const double half_h = lvl->height / 2.0;
    return cell.x >= -half_w + size.x && cell.x <= half_w - size.x && cell.y >= -half_h + size.y &&
           cell.y <= half_h - size.y;
}

// The flag and position are set before the house is looked up, so the player and the shop get a
// spot even without a house node. The ground cells are forced to land whatever the noise gave
// them, which makes the {0, 0} fallback usable in open water.
void WorldGenerator::place_house(const Vector2i& cell) {
    LevelGenerator* lvl = level();
    const Vector2 position = Vector2(cell.x, cell.y) * GameUtils::TILE_SIZE;
    house_placed = true;
    house_placed_position = position;
    if (Player* player = lvl->player()) player->set_position(position);
    PlayerHouse* house = lvl->house();
    if (!house) return;
    house->set_position(position);
    for (const Vector2i& ground : house->get_ground_cells()) {
        lvl->water_map()->set_cell(ground, TileMap::INVALID_CELL);
        lvl->water_behind_map()->set_cell(ground, kWaterBehindTile);
        lvl->land_map()->set_cell(ground, kLandTile);
        lvl->land_map()->update_bitmask_area(ground);
    }
}

// The order carries data: place_boat() returns the cell that the water objects are placed with,
// and clean_land_objects() follows the debris so that it runs after the last land objects are
// down. finish() comes last because it may emit finished at once.
void WorldGenerator::after_foliage() {
    GeneratorHelpers* h = helpers();
    BoatHelper* boat = h->get_node_as<BoatHelper>("BoatHelper");
    const Vector2i boat_cell = boat->place_boat();
    h->get_node_as<WaterObjectsGenerator>("WaterObjectsGenerator")->place_water_objects(boat_cell);
    h->get_node_as<LandDebrisGenerator>("LandDebrisGenerator")->place_land_debris();
    boat->clean_land_objects();
    if (level()->is_temporary()) boat->take_player_aboard();
    finish();
}

void WorldGenerator::finish() {
    finished_flag_ = true;
    if (minimal_timer_->is_stopped()) emit_finished_once();
}

void WorldGenerator::emit_finished_once() {
    if (emitted_) return;
    emitted_ = true;
    finished.emit();
}

void WorldGenerator::_on_LevelGenerator_end_loading() {
    LevelGenerator* lvl = level();
    if (!lvl || !lvl->is_temporary()) return;
    const uint32_t roll = Random::global().randi() % 100;
    const GlobalModifiers* modifiers = singleton<GlobalModifiers>();
    const double luck = modifiers ? modifiers->player_luck : 1.0;
    // The roll is 0 to 99. With luck 1.0 the limit is 33, so rolls 0 to 32 bring the shop; with
    // luck 1.5 it is 49.5 and rolls 0 to 49 do. A debug build ignores the limit.
    if (!ProjectSettings::is_debug_build() && roll >= kShopChance * luck) return;
    // The merchant's stall comes with the merchant.
    if (!SceneRegistry::has(kShopScene)) return;

    const Vector2i house_cell = Vector2i::floored(house_placed_position / static_cast<double>(GameUtils::TILE_SIZE));
    GameWorldState* registry = singleton<GameWorldState>();
    if (registry) {
        for (const Vector2i& offset : kShopCells) {
            Node* object = registry->get_object(house_cell + offset);
            // The boat may stand here (with the fallback spot) and carries the player.
            if (object && !object->is_in_group(kShopSkippedGroup)) object->queue_free();
        }
    }
    std::unique_ptr<Node> shop = SceneRegistry::instance(kShopScene);
    if (!shop) return;
    // Ownership moves to the container below, so a plain pointer is kept for registering the shop
    // at the house cell.
    Node* placed = shop.get();
    if (auto* shop2d = dynamic_cast<Node2D*>(placed)) shop2d->set_position(house_placed_position);
    lvl->object_container()->add_child_node(std::move(shop));
    if (registry) registry->add_object(house_cell, placed);
}

void WorldGenerator::show_isles() {
    if (!debug_isles_) return;
    LevelGenerator* lvl = level();
    Node2D* labels = lvl->isle_labels();
    for (Node* child : labels->get_children()) child->queue_free();
    const LandTileMap* land = lvl->land_map();
    for (const auto& [cell, isle] : land->get_isles_map()) {
        // The bottom edge is tested first, so a cell that passes both tests turns brown rather
        // than aqua.
        const Color tint = land->is_bottom_edge_cell(cell) ? kBottomEdgeLabel
                           : land->is_edge_cell(cell)      ? kEdgeLabel
                                                           : kPlainLabel;
        add_label(labels, cell, std::to_string(isle), tint);
    }
}

void WorldGenerator::add_label(Node2D* parent, const Vector2i& cell, const std::string& text, const Color& tint) {
    auto label = std::make_unique<Label>("DebugLabel");
    label->set_translate(false);
    label->set_font_size(kLabelFontSize);
    label->set_text(text);
    label->set_color(tint);
    label->set_position(Vector2(cell.x, cell.y) * GameUtils::TILE_SIZE);
    parent->add_child(std::move(label));
}

}  // namespace qm
