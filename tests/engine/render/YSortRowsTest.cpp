#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/FillRect.h"
#include "engine/render/YSort.h"
#include "engine/tilemap/TileMap.h"

namespace qm::test {
namespace {

const Color kFence{0, 0, 1};
const Color kPlayer{1, 0, 0};

// A y-sorted world with a fence map of two rows (2 and 6, cells 16 pixels, columns 0 to 3)
// and a player whose picture stands 70 pixels tall above his feet.
class YSortRowsTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        auto* world = add(std::make_unique<YSort>("World"));
        auto set = std::make_shared<TileSet>();
        set->create_tile(0, solid_texture(16, 16, kFence), Rect2(0, 0, 16, 16));
        fences_ = add(std::make_unique<TileMap>("Fences"), world);
        fences_->set_tileset(set);
        for (int x = 0; x < 4; ++x) {
            fences_->set_cell({x, 2}, 0);
            fences_->set_cell({x, 6}, 0);
        }
        fences_->set_cell_y_sort(true);
        player_ = add(std::make_unique<Node2D>("Player"), world);
        auto picture = std::make_unique<FillRect>("Picture");
        picture->set_position({-4, -70});
        picture->set_size({8, 70});
        picture->set_color(kPlayer);
        add(std::move(picture), player_);
    }
    std::vector<std::string> order_names() const {
        std::vector<std::string> names;
        for (const CanvasItem* item : canvas_renderer_->get_last_draw_order()) names.push_back(item->get_name());
        return names;
    }

    TileMap* fences_ = nullptr;
    Node2D* player_ = nullptr;
};

TEST_F(YSortRowsTest, PlayerCoversTheFenceNorthOfHimAndHidesBehindTheOneSouthOfHim) {
    // Feet at 100: below row 2 (sorted at 40), above row 6 (sorted at 104, drawn from 96).
    player_->set_position({24, 100});
    auto px = render();
    EXPECT_TRUE(Pixels::near(px->at(24, 40), kPlayer));  // over the north fence
    EXPECT_TRUE(Pixels::near(px->at(24, 98), kFence));   // the south fence in front of his legs
    EXPECT_TRUE(Pixels::near(px->at(8, 98), kFence));
    // A step south of the fence row: now he stands in front of it.
    player_->set_position({24, 110});
    px = render();
    EXPECT_TRUE(Pixels::near(px->at(24, 98), kPlayer));
    // North of both rows: both fences cover him.
    player_->set_position({24, 36});
    px = render();
    EXPECT_TRUE(Pixels::near(px->at(24, 34), kFence));
}

TEST_F(YSortRowsTest, RowsSplitOnlyWhereSomethingSortsBetweenAndTheMapsChildrenJoinTheSort) {
    player_->set_position({24, 200});
    render();
    // Nothing between the rows: the map draws once.
    EXPECT_EQ(order_names(), (std::vector<std::string>{"World", "Fences", "Player", "Picture"}));
    EXPECT_EQ(fences_->get_last_drawn_count(), 8u);

    // A child of the map (wood chips flying off a fence) sorts by its own place.
    auto chip = std::make_unique<FillRect>("Chip");
    chip->set_position({0, 50});
    chip->set_size({2, 2});
    add(std::move(chip), fences_);
    player_->set_position({24, 70});
    render();
    EXPECT_EQ(order_names(),
              (std::vector<std::string>{"World", "Fences", "Chip", "Player", "Picture", "Fences"}));

    // Sorting by rows off: one item at the map's own place (the top), under everything.
    fences_->set_cell_y_sort(false);
    render();
    EXPECT_EQ(order_names(), (std::vector<std::string>{"World", "Fences", "Chip", "Player", "Picture"}));
}

}  // namespace
}  // namespace qm::test
