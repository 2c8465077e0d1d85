/*
 * Runs the saving notice through its life of fading in, holding, fading out and freeing itself,
 * and measures it by the pixels it leaves in the screen's corner. The tree is stepped by hand and
 * drawn to an offscreen renderer, so no window is needed. Whether the notice still hangs under the
 * root tells if its fade-out has ended. A problem text replaces the short life with a longer one,
 * and a notice told to stay has no end.
 */
#include "UI/SavingMessage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/Label.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// In 8-bit channels this is 51, 115 and 153, the numbers the pixel count compares against;
// changing one means changing the other.
constexpr Color kBackground{0.2, 0.45, 0.6};

// The notice drawn the way a headless run draws it, over a plain sea.
class SavingMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stretch and the translations are shared state, so they are set here rather than
        // relied on. The renderer takes the same base size as the stretch.
        ViewportStretch::main().set_base_size(ViewportStretch::kBaseSize);
        ViewportStretch::main().set_shrink(1.0);
        TranslationServer::clear();
        TranslationServer::load_directory(std::string(QUILLMOOR_SOURCE_DIR) + "/data/translations");
        renderer = Renderer::create_offscreen(ViewportStretch::kBaseSize.x, ViewportStretch::kBaseSize.y);
        ASSERT_NE(renderer, nullptr);
        canvas = std::make_unique<CanvasRenderer>(renderer.get());
    }
    void TearDown() override { TranslationServer::clear(); }

    void run(double seconds) {
        // The margin keeps rounding from adding a step: for 0.1 seconds, six frames may sum to
        // slightly less than 0.1, and a seventh must not follow.
        for (double t = 0.0; t < seconds - 1e-9; t += 1.0 / 60.0) tree.step(1.0 / 60.0);
    }
    // Pixels in the screen's corner that differ from the background.
    int text_pixels_in_corner() {
        renderer->clear(kBackground);
        canvas->draw(tree);
        SDL_Surface* px = renderer->read_pixels();
        int count = 0;
        const auto* data = static_cast<const uint8_t*>(px->pixels);
        // Looks only at the lowest 120 rows and the rightmost 400 columns, where the notice
        // belongs.
        for (int y = px->h - 120; y < px->h; ++y) {
            for (int x = px->w - 400; x < px->w; ++x) {
                // Rows are found through the pitch, which is in bytes and may be wider than the
                // pixels; each pixel takes four bytes.
                const uint8_t* p = data + y * px->pitch + x * 4;
                // Sums the distance over three channels. White gives 204 + 140 + 102 = 446 and
                // counts, while small rounding differences stay below 60.
                if (std::abs(p[0] - 51) + std::abs(p[1] - 115) + std::abs(p[2] - 153) > 60) ++count;
            }
        }
        // The surface belongs to the caller once read, so each count frees its own.
        SDL_FreeSurface(px);
        return count;
    }

    SceneTree tree;
    std::unique_ptr<Renderer> renderer;
    // Declared after the renderer it points to, so it is destroyed before it.
    std::unique_ptr<CanvasRenderer> canvas;
};

TEST_F(SavingMessageTest, FadesInInTheCornerAndShowsTheTranslation) {
    SavingMessage* notice = tree.get_root()->add_child(std::make_unique<SavingMessage>());
    EXPECT_EQ(notice->label()->get_shown_text(), "Saving...");
    EXPECT_EQ(text_pixels_in_corner(), 0) << "invisible before its fade";
    run(SavingMessage::kFadeSeconds + 0.05);
    const int shown = text_pixels_in_corner();
    EXPECT_GT(shown, 100);
    ASSERT_TRUE(renderer->save_png(std::string(QUILLMOOR_BUILD_DIR) + "/saving_message.png"));

    // Paused games still show and clear it.
    tree.set_paused(true);
    // Together with the first wait this covers both fades and the hold, with a little to spare.
    run(SavingMessage::kHoldSeconds + SavingMessage::kFadeSeconds + 0.1);
    EXPECT_EQ(tree.get_root()->get_child_count(), 0u) << "freed once faded";
}

TEST_F(SavingMessageTest, AProblemStaysLonger) {
    SavingMessage* notice = tree.get_root()->add_child(std::make_unique<SavingMessage>());
    run(0.1);
    // Arrives while the notice is still fading in, so the fade-out already planned must be
    // dropped.
    notice->show_problem("UI_SAVE_FAILED");
    EXPECT_EQ(notice->label()->get_shown_text(), "The game could not be saved. Is the disk full?");
    // Long enough for an ordinary saving notice to be gone, so one that is still there follows the
    // problem's longer hold.
    run(SavingMessage::kFadeSeconds + SavingMessage::kHoldSeconds + SavingMessage::kFadeSeconds + 0.1);
    ASSERT_EQ(tree.get_root()->get_child_count(), 1u) << "the saving notice's own fade-out no longer frees it";
    EXPECT_GT(text_pixels_in_corner(), 100);
    ASSERT_TRUE(renderer->save_png(std::string(QUILLMOOR_BUILD_DIR) + "/saving_problem.png"));
    run(SavingMessage::kProblemHoldSeconds);
    EXPECT_EQ(tree.get_root()->get_child_count(), 0u);
}

TEST_F(SavingMessageTest, AProblemToldBeforeItIsShownStaysLongerAndALongTextWrapsOnScreen) {
    // Raised before the notice enters the tree, as a load raises it.
    auto made = std::make_unique<SavingMessage>();
    made->show_problem("UI_SAVE_DAMAGED");
    SavingMessage* notice = tree.get_root()->add_child(std::move(made));
    run(SavingMessage::kFadeSeconds + SavingMessage::kHoldSeconds + SavingMessage::kFadeSeconds + 0.1);
    ASSERT_EQ(tree.get_root()->get_child_count(), 1u) << "not the short fade of the saving notice";
    // The width limit and the left edge belong together: a long line kept in the right corner
    // without wrapping could begin off the screen.
    EXPECT_LE(notice->label()->get_size().x, SavingMessage::kMaxTextWidth);
    EXPECT_GE(notice->label()->get_global_position().x, 0.0) << "the text starts on the screen";
    EXPECT_GT(text_pixels_in_corner(), 100);
    ASSERT_TRUE(renderer->save_png(std::string(QUILLMOOR_BUILD_DIR) + "/saving_damaged.png"));
}

TEST_F(SavingMessageTest, ANoticeKeptUpNeverFades) {
    SavingMessage* notice = tree.get_root()->add_child(std::make_unique<SavingMessage>());
    notice->show_problem("UI_SAVE_DAMAGED");
    notice->stay();
    // Three times the hold of a problem; without stay() the notice would have been freed long
    // before.
    run(SavingMessage::kProblemHoldSeconds * 3);
    ASSERT_EQ(tree.get_root()->get_child_count(), 1u);
    EXPECT_DOUBLE_EQ(notice->label()->get_modulate_in_tree().a, 1.0);
}

}  // namespace
}  // namespace qm::test
