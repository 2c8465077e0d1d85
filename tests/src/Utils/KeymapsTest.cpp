/*
 * Checks how Keymaps moves keys and pad buttons between actions, swaps them with the action that
 * held the new one, stores the result and reads it back at the next start. A test calls start(),
 * remaps through the returned object and then reads the bindings from the shared InputMap with
 * keys() or buttons(). That map outlives any single Keymaps, so restoring its defaults and calling
 * start() again imitates a restart of the game.
 */
#include "Utils/Keymaps.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "../ServicesFixture.h"
#include "Utils/GameActions.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SafeSave.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputMap.h"

namespace qm::test {
namespace {

class KeymapsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The actions have to be registered before a test calls start(), because the remaps and
        // the key lookups refer to them by name.
        add_game_actions();
    }
    void TearDown() override {
        // InputMap::get() is shared by the tests, so a remap left in it would leak into the next
        // one.
        InputMap::get().restore_defaults();
        ServicesFixture::TearDown();
    }
    std::string file() const { return dir.file(Keymaps::kFileName); }
    // Connects the counter before the node is added, so a signal sent while it starts would be
    // counted too. Ownership moves to add(), and the returned pointer is only borrowed.
    Keymaps* start() {
        auto keymaps = std::make_unique<Keymaps>();
        keymaps->keymaps_changed.connect([this] { ++changed; });
        return add(std::move(keymaps));
    }
    // The keys of an action in binding order (key codes with their modifier bits).
    static std::vector<int64_t> keys(const std::string& action) {
        std::vector<int64_t> out;
        for (const auto& event : InputMap::get().action_get_events(action)) {
            // An action mixes event types in one list; the cast yields null for anything but a
            // key, which skips it and keeps the order of the rest.
            if (const auto* key = dynamic_cast<const InputEventKey*>(event.get())) out.push_back(key->get_keycode_with_modifiers());
        }
        return out;
    }
    static std::vector<int> buttons(const std::string& action) {
        std::vector<int> out;
        for (const auto& event : InputMap::get().action_get_events(action)) {
            if (const auto* pad = dynamic_cast<const InputEventJoypadButton*>(event.get())) out.push_back(pad->get_button_index());
        }
        return out;
    }
    // Counts the signals of all Keymaps objects that the test has started.
    int changed = 0;
};

TEST_F(KeymapsTest, RemappingAcceptMovesTheWholeLinkToTheNewKeyAtTheEndOfEachList) {
    Keymaps* keymaps = start();
    keymaps->remap_keys("ui_accept", SDLK_e, SDLK_x);
    for (const char* action : {"ui_accept", "ui_interact", "ui_skip_dialog"}) {
        const auto list = keys(action);
        // back() on an empty list is undefined, so the test must stop here.
        ASSERT_FALSE(list.empty()) << action;
        EXPECT_EQ(list.back(), SDLK_x) << action;
        EXPECT_EQ(std::count(list.begin(), list.end(), SDLK_e), 0) << action;
    }
    EXPECT_EQ(changed, 1);
    // No save is called first: the remap itself has to write the file.
    const Value saved = *Json::parse(*FileAccess::read(file()));
    EXPECT_EQ(saved[Keymaps::kVersionKey], 1.0);
    EXPECT_EQ(saved["ui_accept"], keymaps->keymaps["ui_accept"]) << "the whole map is written in stored form";
    EXPECT_TRUE(saved.contains("ui_focus_next")) << "built-in interface actions too";
}

TEST_F(KeymapsTest, ATakenKeyIsSwappedButABindingWithAModifierIsLeftAlone) {
    InputMap::get().action_add_event("ui_inventory_drop", InputEventKey(SDLK_i, true, KEY_MASK_CTRL));
    Keymaps* keymaps = start();
    // The tool selection gives up T and takes I, so the inventory, which held I, must end up with
    // T.
    keymaps->remap_keys("ui_select_tool", SDLK_t, SDLK_i);
    EXPECT_EQ(keys("ui_select_tool"), (std::vector<int64_t>{SDLK_i}));
    EXPECT_EQ(keys("ui_inventory"), (std::vector<int64_t>{SDLK_t})) << "the inventory takes the old key";
    const auto drop = keys("ui_inventory_drop");
    // The key code sits in the low 32 bits and the modifier mask above them. The mask is widened
    // to 64 bits first, because shifting a 32-bit value by 32 is undefined.
    EXPECT_NE(std::find(drop.begin(), drop.end(), int64_t{SDLK_i} | (int64_t{KEY_MASK_CTRL} << 32)), drop.end())
        << "Ctrl+I is not the key I";
}

TEST_F(KeymapsTest, PadLinksDifferFromKeyLinks) {
    Keymaps* keymaps = start();
    keymaps->remap_joy_keys("ui_select", JOY_BUTTON_LEFT, JOY_BUTTON_TOP);
    EXPECT_EQ(buttons("ui_select").back(), JOY_BUTTON_TOP);
    EXPECT_EQ(buttons("ui_select_tool").back(), JOY_BUTTON_TOP) << "the tool wheel follows on the pad";
    EXPECT_EQ(buttons("ui_inventory"), (std::vector<int>{JOY_BUTTON_LEFT})) << "the swap";
    // The same action behaves differently by key: Z reaches ui_select alone, while ui_select_tool
    // keeps T.
    keymaps->remap_keys("ui_select", SDLK_SPACE, SDLK_z);
    EXPECT_EQ(keys("ui_select").back(), SDLK_z);
    EXPECT_EQ(keys("ui_select_tool"), (std::vector<int64_t>{SDLK_t})) << "keys of the select are remapped alone";
}

TEST_F(KeymapsTest, ARemapSurvivesARestartAndResetDeletesTheFileAndItsBackup) {
    start()->remap_keys("ui_inventory", SDLK_i, SDLK_b);
    start()->remap_keys("ui_inventory", SDLK_b, SDLK_n);  // a second write leaves a backup
    ASSERT_TRUE(FileAccess::file_exists(SafeSave::backup_path(file())));
    // Wipes the bindings in memory, so the N found after the next start can only come from the
    // file.
    InputMap::get().restore_defaults();
    Keymaps* later = start();
    EXPECT_EQ(keys("ui_inventory"), (std::vector<int64_t>{SDLK_n}));
    later->reset_keymaps();
    EXPECT_EQ(keys("ui_inventory"), (std::vector<int64_t>{SDLK_i}));
    EXPECT_FALSE(FileAccess::file_exists(file()));
    EXPECT_FALSE(FileAccess::file_exists(SafeSave::backup_path(file())));
    InputMap::get().restore_defaults();
    start();
    EXPECT_EQ(keys("ui_inventory"), (std::vector<int64_t>{SDLK_i})) << "the next start uses the defaults";
}

TEST_F(KeymapsTest, DamagedAndForeignFiles) {
    const Value bound_b = InputEventKey(SDLK_b, true).to_value();
    struct Case {
        const char* what;
        std::string text;
        // Whether the file is still on disk after the start.
        bool kept;
        std::vector<int64_t> inventory;
    };
    // A wrong or absent version deletes the file, while damaged content keeps it but leaves the
    // defaults. One bad entry spoils the list: the valid B beside the "script" object is not used
    // either. In the sound file the unknown action "gone" is ignored and B still applies.
    const std::vector<Case> cases = {
        {"another version", Json::stringify(Value{{"_version", 2.0}, {"ui_inventory", Value::array({bound_b})}}), false,
         {SDLK_i}},
        {"no version", Json::stringify(Value{{"ui_inventory", Value::array({bound_b})}}), false, {SDLK_i}},
        {"not an object", "[1, 2, 3]", true, {SDLK_i}},
        {"not JSON", "ui_inventory = B", true, {SDLK_i}},
        {"an object where a binding belongs",
         Json::stringify(Value{{"_version", 1.0}, {"ui_inventory", Value::array({bound_b, Value{{"type", "script"}}})}}), true,
         {SDLK_i}},
        {"a sound file", Json::stringify(Value{{"_version", 1.0}, {"ui_inventory", Value::array({bound_b})}, {"gone", 1}}),
         true, {SDLK_b}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a binding applied in one round could pass for the result of the next.
        InputMap::get().restore_defaults();
        // The temporary stream closes at the end of the statement, so start() finds the complete
        // text; opening it also discards the previous case.
        std::ofstream(file()) << c.text;
        LogCapture log;
        start();
        EXPECT_EQ(FileAccess::file_exists(file()), c.kept);
        EXPECT_EQ(keys("ui_inventory"), c.inventory);
        EXPECT_EQ(keys("ui_interact").back(), SDLK_e) << "other actions keep their defaults";
    }
}

TEST_F(KeymapsTest, TheDefaultsShareTheirLinks) {
    for (const auto& group : {Keymaps::key_group("ui_accept")}) {
        // Compares whole lists, so linked actions must agree in the order of their keys as well.
        for (const std::string& action : group) EXPECT_EQ(keys(action), keys(group.front())) << action;
    }
    for (const char* action : {"ui_accept", "ui_select", "ui_cancel"}) {
        for (const std::string& linked : Keymaps::joy_group(action)) EXPECT_EQ(buttons(linked), buttons(action)) << linked;
    }
}

}  // namespace
}  // namespace qm::test
