/*
 * Checks how a hat id leads to a picture path and on to a texture, and that each listed hat is an
 * item equipped on the head. The item check reads the project's own database, while the texture
 * check builds a temporary data folder holding one picture, points the path lookup at it and
 * undoes both afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Data/CosmeticsDb.h"
#include "Data/ItemsDb.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

TEST(CosmeticsDbTest, HatPicturesAreNamedAfterTheHat) {
    EXPECT_EQ(CosmeticsDb::hat_path("hu4WQ"), "assets/cosmetics/hats/wizard_hat.png");
    EXPECT_EQ(CosmeticsDb::hat_path("FQ15M"), "assets/cosmetics/hats/romantic_hat.png");
    EXPECT_EQ(CosmeticsDb::hat_path(""), std::nullopt);
    EXPECT_EQ(CosmeticsDb::hat_path("8c-jn"), std::nullopt);
}

TEST(CosmeticsDbTest, EveryHatIsAnItemWornOnTheHead) {
    ItemsDb db;
    ASSERT_TRUE(db.load(QUILLMOOR_SOURCE_DIR));
    std::set<std::string> ids, names;
    for (const auto& hat : CosmeticsDb::kHats) {
        ids.insert(hat.id);
        names.insert(hat.name);
        const Value* item = db.find(ItemsDb::ITEMS, hat.id);
        ASSERT_NE(item, nullptr) << hat.id;
        EXPECT_EQ(item->value("equipment", ""), "head") << hat.id;
    }
    // A set drops repeats, so two hats sharing an id or a name would bring one of these counts
    // below 16.
    EXPECT_EQ(ids.size(), 16u);
    EXPECT_EQ(names.size(), 16u);
}

class CosmeticsDbTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / "qm-cosmetics-test";
        fs::create_directories(dir_ / CosmeticsDb::kHatsFolder);
        auto renderer = Renderer::create_offscreen(16, 16);
        ASSERT_NE(renderer, nullptr);
        renderer->clear(Color(0.5, 0.2, 0.8, 1.0));
        ASSERT_TRUE(renderer->save_png((dir_ / CosmeticsDb::kHatsFolder / "wizard_hat.png").string()));
        Paths::set_data_dir_override(dir_.string());
        // The cache is emptied once the folder has been switched, and again before it is switched
        // back, so a picture loaded from one folder can't be served for the other.
        TextureCache::instance().clear();
    }
    void TearDown() override {
        TextureCache::instance().clear();
        Paths::set_data_dir_override("");
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(CosmeticsDbTextureTest, KnownHatGivesItsPictureAndOthersNothing) {
    const auto wizard = CosmeticsDb::get_hat_texture("hu4WQ");
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->get_width(), 16);
    EXPECT_EQ(CosmeticsDb::get_hat_texture("hu4WQ"), wizard) << "the picture is shared";
    EXPECT_EQ(CosmeticsDb::get_hat_texture(""), nullptr);
    EXPECT_EQ(CosmeticsDb::get_hat_texture("Hy8Ni"), nullptr);
    // SetUp writes the wizard hat's picture alone, so this hat has no file behind it and the
    // lookup must give null.
    LogCapture log;
    EXPECT_EQ(CosmeticsDb::get_hat_texture("IpA58"), nullptr) << "a hat whose picture is missing";
}

}  // namespace
}  // namespace qm
