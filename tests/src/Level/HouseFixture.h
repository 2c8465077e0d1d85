#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Actor/PlayerFixture.h"
#include "Level/DayCycle.h"
#include "Level/FencesTileMap.h"
#include "Level/HouseTerritorySweeper.h"
#include "Level/Houses/HouseStyle.h"
#include "Level/LandTileMap.h"
#include "Level/PlayerHouse.h"
#include "Level/PlayerHouseTransferer.h"
#include "Level/SandTileMap.h"
#include "Objects/HouseLightTableController.h"
#include "Objects/ItemsContainerBox.h"
#include "UI/ScreenFader.h"
#include "Weather/Weather.h"
#include "engine/render/YSort.h"

namespace qm::test {

// The level's object container as the placement manager: it owns the constructions the test
// says stand on cells and gives their item ids back when the house sweeps them.
class FakePlacement : public YSort, public HouseTerritorySweeper {
public:
    FakePlacement() : YSort("YSort") {}
    std::vector<std::string> sweep_house_territory(const std::vector<Vector2i>& cells) override {
        std::vector<std::string> out;
        for (const Vector2i& cell : cells) {
            const auto found = placed.find(cell);
            if (found == placed.end()) continue;
            out.push_back(found->second);
            placed.erase(found);
        }
        asked.push_back(cells);
        return out;
    }
    std::map<Vector2i, std::string, bool (*)(const Vector2i&, const Vector2i&)> placed{
        [](const Vector2i& a, const Vector2i& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }};
    std::vector<std::vector<Vector2i>> asked;
};

// A small island with the level's maps in their groups, the player, the clock, the weather,
// the fader and the house transferer; the house stands on the island in the default style.
class HouseFixture : public PlayerFixture {
protected:
    // The island's land: cells -kHalf .. kHalf - 1 on both axes, ocean around it.
    static constexpr int kHalf = 12;
    static constexpr int kMargin = 3;
    // The house's own cell (the ground in front of its door).
    static constexpr Vector2 kHousePosition{0.0, 64.0};

    void SetUp() override {
        PlayerFixture::SetUp();
        ItemsContainerBox::register_scene();
        HouseLightTableController::register_scene();
        HouseStyle::register_scenes();
        clock = add(std::make_unique<DayCycle>());
        weather = add(std::make_unique<Weather>());
        fader = add(std::make_unique<ScreenFader>());
        transferer = add(std::make_unique<PlayerHouseTransferer>());
        level->add_to_group("LevelGenerator");
        ocean = level->add_child(std::make_unique<TileMap>("WaterTileMap"));
        ocean->add_to_group("OceanSurface");
        ocean->set_collision_layer(0);
        behind = level->add_child(std::make_unique<TileMap>("WaterBehindTileMap"));
        behind->add_to_group("OceanBehindSurface");
        behind->set_collision_layer(0);
        land = level->add_child(std::make_unique<LandTileMap>());
        land->set_collision_layer(0);
        sand = level->add_child(std::make_unique<SandTileMap>());
        sand->set_collision_layer(0);
        fences = level->add_child(std::make_unique<FencesTileMap>());
        fences->set_collision_layer(0);
        for (int y = -kHalf - kMargin; y < kHalf + kMargin; ++y) {
            for (int x = -kHalf - kMargin; x < kHalf + kMargin; ++x) {
                if (x >= -kHalf && x < kHalf && y >= -kHalf && y < kHalf) {
                    land->set_cell({x, y}, 0);
                    sand->set_cell({x, y}, 1);
                } else {
                    ocean->set_cell({x, y}, 0);
                }
            }
        }
        land->detect_isles();
        ysort = level->add_child(std::make_unique<FakePlacement>());
        house = ysort->add_child(PlayerHouse::make_default());
        house->set_position(kHousePosition);
        house->doors_enabled = true;
        clock->startup();
        clock->set_day_position(12.0);
        frame();
    }

    // The style copied at once and, a frame later, its ground swept.
    void sweep_to(const std::string& id) {
        transferer->transfer_by_id_and_sweep(house, id);
        frames(2);
    }
    static bool has(const std::vector<Vector2i>& cells, const Vector2i& cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }
    std::vector<ItemsContainerBox*> boxes() const {
        std::vector<ItemsContainerBox*> out;
        for (Node* child : items->get_children()) {
            if (auto* box = dynamic_cast<ItemsContainerBox*>(child); box && !box->is_queued_for_deletion()) out.push_back(box);
        }
        return out;
    }

    DayCycle* clock = nullptr;
    Weather* weather = nullptr;
    ScreenFader* fader = nullptr;
    PlayerHouseTransferer* transferer = nullptr;
    TileMap* ocean = nullptr;
    TileMap* behind = nullptr;
    LandTileMap* land = nullptr;
    SandTileMap* sand = nullptr;
    FencesTileMap* fences = nullptr;
    FakePlacement* ysort = nullptr;
    PlayerHouse* house = nullptr;
};

}  // namespace qm::test
