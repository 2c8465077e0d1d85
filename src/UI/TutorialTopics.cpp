/*
 * Builds the content control for a tutorial type and turns a codex topic name back into its type.
 * The controls screen and the welcome page have widgets of their own; the other types are rows of
 * one static table, each passed to an AxeTutorial. A type found by type_of_topic can go straight
 * into make_content once -1 has been ruled out.
 */
#include "UI/TutorialTopics.h"

#include <array>
#include <vector>

#include "UI/AxeTutorial.h"
#include "UI/Controls.h"
#include "UI/WelcomeTutorial.h"

namespace qm {

namespace {

struct Topic {
    Tutorial::Types type;
    int picture;  // frame of the sticker sheet
    const char* title_key;
    const char* text_key;
    // Each row pairs a label key with the input action it describes, such as CONTROLS_TOOLS with
    // ui_select_tool.
    std::vector<AxeTutorial::Row> rows;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The picture is stored per row and is not the row's position: DRESSER is the ninth
// row, index 8, but uses frame 9.
const std::vector<Topic>& topics() {
    static const std::vector<Topic> table = {
        {Tutorial::HOE, 0, "TUTORIAL_HOE_TITLE", "TUTORIAL_HOE",
         {{"CONTROLS_TOOLS", "ui_select_tool"}, {"CONTROLS_INTERACT", "ui_interact"}}},
        {Tutorial::AXE, 1, "TUTORIAL_AXE_TITLE", "TUTORIAL_AXE",
         {{"CONTROLS_TOOLS", "ui_select_tool"}, {"CONTROLS_INTERACT", "ui_interact"}}},
        {Tutorial::PICKAXE, 2, "TUTORIAL_PICKAXE_TITLE", "TUTORIAL_PICKAXE",
         {{"CONTROLS_TOOLS", "ui_select_tool"}, {"CONTROLS_INTERACT", "ui_interact"}}},
        {Tutorial::WATERING_CAN, 3, "TUTORIAL_WATERING_CAN_TITLE", "TUTORIAL_WATERING_CAN",
         {{"CONTROLS_TOOLS", "ui_select_tool"}, {"CONTROLS_INTERACT", "ui_interact"}}},
        {Tutorial::FISHING, 4, "TUTORIAL_FISHING_TITLE", "TUTORIAL_FISHING",
         {{"CONTROLS_TOOLS", "ui_select_tool"}, {"CONTROLS_INTERACT", "ui_interact"}}},
        {Tutorial::PLANTING, 5, "TUTORIAL_PLANTING_TITLE", "TUTORIAL_PLANTING",
         {{"CONTROLS_INVENTORY", "ui_inventory"}, {"CONTROLS_INTERACT", "ui_interact"}}},
        {Tutorial::ENERGY, 6, "TUTORIAL_ENERGY_TITLE", "TUTORIAL_ENERGY",
         {{"CONTROLS_INVENTORY", "ui_inventory"}, {"CONTROLS_SELECT", "ui_select"}}},
        {Tutorial::SLEEPING, 7, "TUTORIAL_SLEEPING_TITLE", "TUTORIAL_SLEEPING", {{"CONTROLS_INTERACT", "ui_interact"}}},
        {Tutorial::DRESSER, 9, "TUTORIAL_DRESSER_TITLE", "TUTORIAL_DRESSER", {{"CONTROLS_INTERACT", "ui_interact"}}},
    };
    return table;
}

// The codex's help topics and the types they repeat.
constexpr std::array<std::pair<const char*, Tutorial::Types>, 9> kHelpTopics{{
    {"Hoe", Tutorial::HOE},
    {"Axe", Tutorial::AXE},
    {"Pickaxe", Tutorial::PICKAXE},
    {"WateringCan", Tutorial::WATERING_CAN},
    {"Fishing", Tutorial::FISHING},
    {"Planting", Tutorial::PLANTING},
    {"Energy", Tutorial::ENERGY},
    {"Sleeping", Tutorial::SLEEPING},
    {"Welcome", Tutorial::WELCOME},
}};

}  // namespace

std::string TutorialTopics::content_name(Tutorial::Types type, bool codex_layout) {
    // The layout changes the name for WELCOME only; the other types keep one name in both layouts.
    if (type == Tutorial::WELCOME) return codex_layout ? "WelcomeCodexTutorial" : "WelcomeTutorial";
    return std::string(Tutorial::panel_name(type)) + "Tutorial";
}

// The caller owns the result. A type that is neither CONTROLS, WELCOME nor in the table falls
// through to null, so a new type needs a table row or a branch here.
std::unique_ptr<Control> TutorialTopics::make_content(Tutorial::Types type, bool codex_layout) {
    if (type == Tutorial::CONTROLS) {
        auto controls = std::make_unique<Controls>();
        controls->show_remap = true;
        controls->set_h_size_flags(SIZE_EXPAND_FILL);
        return controls;
    }
    if (type == Tutorial::WELCOME) {
        auto welcome = std::make_unique<WelcomeTutorial>(content_name(type, codex_layout));
        // WelcomeTutorial reads this flag in _ready, so it has to be set before the node enters
        // the tree.
        welcome->codex_layout = codex_layout;
        return welcome;
    }
    for (const Topic& topic : topics()) {
        if (topic.type != type) continue;
        auto content = std::make_unique<AxeTutorial>(content_name(type, codex_layout), topic.picture, topic.title_key,
                                                     topic.text_key, topic.rows);
        content->codex_layout = codex_layout;
        return content;
    }
    return nullptr;
}

// The match is exact and case-sensitive: "Hoe" gives HOE, "hoe" gives -1. The result is an int so
// that -1 can stand beside the enum values; test for it before converting back.
int TutorialTopics::type_of_topic(const std::string& topic) {
    for (const auto& entry : kHelpTopics) {
        if (topic == entry.first) return entry.second;
    }
    return -1;
}

}  // namespace qm
