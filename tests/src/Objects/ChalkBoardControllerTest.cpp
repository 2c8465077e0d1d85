/*
 * Builds a chalk board for a supply bundle and checks the text its menu shows, then opens and
 * closes its popup through the interact and pressed signals. The menu gets its lines from ItemsDb,
 * so a test that needs a certain bundle edits the database before making the board. Translations,
 * the Gui and the default theme are shared by the whole process, so the fixture sets them up and
 * resets them around the tests.
 */
#include "Objects/ChalkBoardController.h"

#include "ProductionFixture.h"
#include "UI/ChalkBoardMenu.h"
#include "UI/PopupControl.h"
#include "UI/UiDialogueButton.h"
#include "engine/gui/Gui.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/Theme.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {

class ChalkBoardTest : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        // The board's lines are read without catalogues, whatever a test before loaded.
        TranslationServer::clear();
        Gui::get().reset();
        Theme::set_default(Theme::make_flat());
        Gui::install();
    }
    // The tree goes first, so its controls are destroyed while the Gui and the theme they use are
    // still in place.
    void TearDown() override {
        tree.reset();
        Gui::get().reset();
        Theme::set_default(nullptr);
        ProductionFixture::TearDown();
    }
    // The controller is looked up after a frame has run in the tree. The tree owns the board, so
    // the returned pointer lives only as long as the tree does.
    ChalkBoardController* board(const std::string& bundle) {
        GenericObject* root = items->add_child(ChalkBoardController::make_board(bundle));
        root->disable_hidden();
        frame();
        return root->get_node_as<ChalkBoardController>(ChalkBoardController::kNodeName);
    }
};

TEST_F(ChalkBoardTest, TheBoardListsItsBundleAndHidesTheRestOfItsLines) {
    // The builder's bundle, cut to three requirements.
    (*singleton<ItemsDb>()->get_supply_bundle("jy39s"))["requirements"] =
        R"([{"id": "8c-jn", "count": 50}, {"id": "Hy8Ni", "count": 5}, {"id": "CpIGU", "count": 20}])";
    ChalkBoardMenu* menu = board("jy39s")->get_menu();
    EXPECT_EQ(menu->get_title()->get_text(), "Bundle Builder:") << "no translations loaded: the key, capitalized";
    EXPECT_EQ(menu->get_line(0)->get_text(), "Item Wood x 50");
    EXPECT_EQ(menu->get_line(2)->get_text(), "Item Clay x 20");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(menu->get_line(i)->is_visible()) << i;
    // Lines past the third requirement are hidden, not just left blank.
    for (int i = 3; i < ChalkBoardMenu::kLines; ++i) EXPECT_FALSE(menu->get_line(i)->is_visible()) << i;
    // An unknown bundle still gives a working menu, with no line visible.
    ChalkBoardMenu* none = board("no_such_bundle")->get_menu();
    for (int i = 0; i < ChalkBoardMenu::kLines; ++i) EXPECT_FALSE(none->get_line(i)->is_visible()) << i;
}

TEST_F(ChalkBoardTest, ATouchOpensThePopupAndCloseShutsIt) {
    ChalkBoardController* b = board("jy39s");
    root_of(b)->interact.emit();
    // The popup counts as active only once its pop animation is over; the extra 0.1 covers the
    // rounding to whole frames.
    seconds(PopupControl::kPopSeconds + 0.1);
    EXPECT_TRUE(b->get_popup()->is_active());
    EXPECT_TRUE(b->get_menu()->get_close()->has_focus());
    // Opening already moved the focus to the close button, so the sound is counted from here.
    const int focus = cues.plays_of("ui/focus.wav");
    b->get_menu()->get_close()->pressed.emit();
    seconds(PopupControl::kPopSeconds + 0.1);
    EXPECT_FALSE(b->get_popup()->is_active());
    EXPECT_GE(cues.plays_of("ui/focus.wav"), focus + 1);
}

}  // namespace qm::test
