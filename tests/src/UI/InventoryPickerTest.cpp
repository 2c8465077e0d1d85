/*
 * Opens the picker over a stocked backpack and checks what it lists, what it reports and when. The
 * fixture writes the story's dialog signals and the picker's own selected signal into one event
 * list, so a test compares their order as well as their content. An entry gets the suffix "
 * paused" if the day clock is standing at that moment, so a plain entry proves that the clock was
 * already running when the signal came.
 */
#include "UI/InventoryPicker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Actor/PlayerFixture.h"
#include "../Utils/CueRecorder.h"
#include "Level/DayCycle.h"
#include "ScreenPicture.h"
#include "UI/InventoryPickerItemButton.h"
#include "engine/gui/Button.h"
#include "engine/gui/TextureRect.h"

namespace qm::test {
namespace {

constexpr const char* kStone = "Hy8Ni";
constexpr const char* kClay = "CpIGU";
constexpr const char* kWood = "8c-jn";

class InventoryPickerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        clock = add(std::make_unique<DayCycle>());
        clock->startup();
        backpack = player->get_inventory();
        // 32 cells reach past the 24 that the picker shows in place: the clay in cell 20 falls
        // within them, the wood in cell 30 beyond.
        backpack->set_size(32);
        ASSERT_TRUE(backpack->add_item_at(kStone, 5, 0));
        ASSERT_TRUE(backpack->add_item_at(kClay, 2, 20));
        ASSERT_TRUE(backpack->add_item_at(kWood, 9, 30));
        story->dialog_start.connect([this] { events.push_back("dialog_start"); });
        story->dialog_end.connect([this] {
            events.push_back(std::string("dialog_end") + (clock->is_paused() ? " paused" : ""));
        });
    }
    // Adds a new picker to the level and runs one frame. The selected signal is connected before
    // that frame, so no report can slip by unrecorded.
    InventoryPicker* open() {
        auto* picker = level->add_child(std::make_unique<InventoryPicker>());
        picker->selected.connect([this](const std::string& id) {
            events.push_back("selected " + id + (clock->is_paused() ? " paused" : ""));
        });
        frame();
        return picker;
    }

    DayCycle* clock = nullptr;
    Inventory* backpack = nullptr;
    std::vector<std::string> events;
};

TEST_F(InventoryPickerTest, TheListShowsTheFirst24CellsAsTheyAreThenLaterItems) {
    InventoryPicker* picker = open();
    const auto& cells = picker->get_cells();
    // 24 fixed cells plus one for the wood: the empty cells 24 to 29 and 31 of the backpack add
    // nothing.
    ASSERT_EQ(cells.size(), 25u);
    EXPECT_EQ(cells[0]->count, 5);
    for (int i = 1; i < 20; ++i) EXPECT_EQ(cells[static_cast<size_t>(i)]->count, 0) << i;
    EXPECT_EQ(cells[20]->count, 2);
    for (int i = 21; i < 24; ++i) EXPECT_EQ(cells[static_cast<size_t>(i)]->count, 0) << i;
    EXPECT_EQ(cells[24]->count, 9) << "the item of cell 30 comes 25th";
    EXPECT_FALSE(cells[1]->get_icon()->is_visible()) << "a placeholder shows no icon";
    EXPECT_TRUE(cells[0]->has_focus());
    EXPECT_EQ(utils->get_menu_active(), InventoryPicker::kMenuName);
    EXPECT_TRUE(clock->is_paused());
    EXPECT_EQ(events, std::vector<std::string>{"dialog_start"});

    ScreenPicture picture;
    if (picture.valid()) {
        // The window has to finish fading in before the drawn pixels are counted.
        seconds(InventoryPicker::kFadeSeconds + 0.1);
        picture.draw(*tree, "gift_picker.png");
        EXPECT_GT(picture.not_ground(400, 250, 480, 220), 10000) << "the panel and its cells are drawn";
    }
}

TEST_F(InventoryPickerTest, ChoosingReportsAfterTheFadeWithTheClockRunningAndRemovesNothing) {
    InventoryPicker* picker = open();
    CueRecorder cues;
    picker->get_cells()[3]->pressed.emit();
    EXPECT_EQ(cues.plays_of("ui/error.wav"), 1) << "a placeholder chooses nothing";
    press("ui_cancel");
    release("ui_cancel");
    EXPECT_EQ(utils->get_menu_active(), InventoryPicker::kMenuName) << "cancel is ignored while the window fades in";
    seconds(InventoryPicker::kFadeSeconds + 0.1);
    picker->get_cells()[20]->pressed.emit();
    // No time passes between the two presses, so this one meets a window that is already fading
    // out, and the clay stays chosen.
    picker->get_cells()[0]->pressed.emit();
    EXPECT_EQ(picker->selected_item_id, kClay) << "a second choice during the fade-out is ignored";
    // The menu name is given up as soon as the choice is made, while the report waits for the end
    // of the fade.
    EXPECT_EQ(utils->get_menu_active(), "");
    EXPECT_EQ(events.size(), 1u) << "nothing is reported before the fade-out ends";
    seconds(InventoryPicker::kFadeSeconds + 0.1);
    // Neither entry carries " paused", so the clock runs again before dialog_end, and the choice
    // follows that signal.
    EXPECT_EQ(events, (std::vector<std::string>{"dialog_start", "dialog_end", std::string("selected ") + kClay}));
    // The picker only names the item; both pieces of clay are still in the backpack.
    EXPECT_EQ(backpack->get_item_count(kClay), 2);
    EXPECT_EQ(level->find_child("InventoryPicker", false), nullptr) << "the window frees itself";
}

TEST_F(InventoryPickerTest, TheCloseButtonAndCancelReportNoChoice) {
    for (const bool by_button : {true, false}) {
        // Each round opens a new picker, which logs its own dialog_start, so the entries of the
        // round before must go first.
        events.clear();
        InventoryPicker* picker = open();
        seconds(InventoryPicker::kFadeSeconds + 0.1);
        if (by_button) {
            picker->get_close_button()->pressed.emit();
        } else {
            press("ui_cancel");
            release("ui_cancel");
        }
        seconds(InventoryPicker::kFadeSeconds + 0.1);
        // Closing without a choice still emits selected, but no item id follows the prefix.
        EXPECT_EQ(events, (std::vector<std::string>{"dialog_start", "dialog_end", "selected "})) << by_button;
        EXPECT_FALSE(clock->is_paused());
    }
}

}  // namespace
}  // namespace qm::test
