#pragma once
#include <string>
#include <vector>

#include "../Objects/ProductionFixture.h"
#include "Objects/CraftingBenchController.h"
#include "UI/CraftsIngredientItem.h"
#include "UI/CraftsMenu.h"
#include "UI/CraftsMenuItem.h"
#include "UI/PopupControl.h"
#include "engine/core/Timer.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputRouter.h"

namespace qm::test {

// The player before the house's crafting bench, the crafting lesson read; the menu is opened
// by interacting, rows are found by recipe and pressed once their focus delay has passed.
class CraftingFixture : public ProductionFixture {
protected:
    // Recipes of the shipped content database.
    static constexpr const char* kClothesline = "zVpoM";  // 4 wood, 2 rope, 2 cloth; count 1
    static constexpr const char* kRope = "Wi-oZ";
    static constexpr const char* kCloth = "FXs4b";
    static constexpr const char* kWood = "8c-jn";
    static constexpr const char* kTravelSupplies = "BJkqV";  // baskets 1, 2, 3: 2, 2, 3

    void SetUp() override {
        // The rows hear their keys through the GUI.
        Gui::get().reset();
        Gui::install();
        ProductionFixture::SetUp();
        CraftingBenchController::register_scene();
        story->crafting_learned = true;
        bench = place<CraftingBenchController>(CraftingBenchController::kSceneName, {40.0, -24.0});
        menu = bench->get_menu();
        popup = bench->get_popup();
    }
    void TearDown() override {
        Gui::get().reset();
        InputRouter::reset();
        ProductionFixture::TearDown();
    }
    void open() {
        root_of(bench)->interact.emit();
        seconds(CraftsMenu::kAutofocusSeconds + 0.05);
    }
    CraftsMenuItem* row_of(const std::string& recipe_id) const {
        for (CraftsMenuItem* row : menu->get_rows()) {
            if (row->recipe_id == recipe_id) return row;
        }
        return nullptr;
    }
    // Focuses the row and waits out its focus delay.
    CraftsMenuItem* focus(const std::string& recipe_id) {
        CraftsMenuItem* row = row_of(recipe_id);
        if (!row) return nullptr;
        row->focus();
        seconds(CraftsMenuItem::kFocusDelaySeconds + 0.05);
        return row;
    }
    std::vector<std::string> row_ids(bool visible_only) const {
        std::vector<std::string> ids;
        for (CraftsMenuItem* row : visible_only ? menu->visible_rows() : menu->get_rows()) ids.push_back(row->recipe_id);
        return ids;
    }
    bool paused() const { return tree->is_paused(); }

    CraftingBenchController* bench = nullptr;
    CraftsMenu* menu = nullptr;
    PopupControl* popup = nullptr;
};

}  // namespace qm::test
