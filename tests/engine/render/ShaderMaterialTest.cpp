#include "engine/render/ShaderMaterial.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

constexpr const char* kLean = "tests/lean";
constexpr const char* kSquash = "tests/squash";

// Moves a corner sideways by "reach" pixels times how high up the picture it is, and by
// "wave" pixels times the sine of the time: a top that bends, a base that stays.
Vector2 lean(const ShaderVertex& v, const ShaderMaterial& m) {
    return {(1.0 - v.v) * (m.get_shader_param("reach") + m.get_shader_param("wave") * std::sin(v.time)), 0.0};
}

// Pushes the top edge down by "drop" pixels, the base staying: a move that is not sideways.
Vector2 squash(const ShaderVertex& v, const ShaderMaterial& m) { return {0.0, (1.0 - v.v) * m.get_shader_param("drop")}; }

// The first lit row of a column, or -1.
int top_edge(const Pixels& px, int x) {
    for (int y = 0; y < px.height(); ++y) {
        if (px.at(x, y).g > 0.5) return y;
    }
    return -1;
}

// The first lit column of a row, or -1.
int left_edge(const Pixels& px, int y) {
    for (int x = 0; x < px.width(); ++x) {
        if (px.at(x, y).g > 0.5) return x;
    }
    return -1;
}

class ShaderMaterialTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ShaderMaterial::register_shader(kLean, lean, 10);
        ShaderMaterial::register_shader(kSquash, squash, 4);
    }
    void TearDown() override {
        ShaderMaterial::clear_shaders();
        RenderFixture::TearDown();
    }
    Sprite* column() {
        auto s = std::make_unique<Sprite>();
        s->set_texture(solid_texture(20, 40, {0, 1, 0}));
        s->set_position({100, 50});
        s->set_centered(false);
        return add(std::move(s));
    }
};

TEST_F(ShaderMaterialTest, ParametersAreSetReplacedAndRemovedByName) {
    ShaderMaterial m(kLean);
    EXPECT_EQ(m.get_shader(), kLean);
    EXPECT_FALSE(m.has_shader_param("reach"));
    EXPECT_EQ(m.get_shader_param("reach", 7.0), 7.0);
    m.set_shader_param("reach", 3.0);
    m.set_shader_param("wave", 1.0);
    m.set_shader_param("reach", 5.0);
    EXPECT_EQ(m.get_param_count(), 2u);
    EXPECT_EQ(m.get_shader_param("reach"), 5.0);
    EXPECT_TRUE(m.remove_shader_param("reach"));
    EXPECT_FALSE(m.remove_shader_param("reach"));
    EXPECT_FALSE(m.has_shader_param("reach"));
    EXPECT_EQ(m.get_shader_param("wave"), 1.0);
    EXPECT_EQ(m.get_rows(), 10);

    // An unknown shader moves nothing and draws one quad.
    ShaderMaterial unknown("tests/none");
    unknown.set_shader_param("reach", 9.0);
    EXPECT_EQ(unknown.displace({{0, 0}, 0.0, 40.0, 0.0, 0.0}), Vector2());
    EXPECT_EQ(unknown.get_rows(), 1);
}

TEST_F(ShaderMaterialTest, ASpriteWithAMaterialBendsAtTheTopOnlyAndComesBackWhenItIsRemoved) {
    Sprite* s = column();
    auto px = render();
    ASSERT_EQ(left_edge(*px, 50), 100);
    auto material = std::make_shared<ShaderMaterial>(kLean);
    material->set_shader_param("reach", 10.0);
    s->set_material(material);
    px = render();
    EXPECT_NEAR(left_edge(*px, 50), 110, 1) << "the top moves the whole reach";
    EXPECT_NEAR(left_edge(*px, 70), 105, 1) << "half way down, half of it";
    EXPECT_NEAR(left_edge(*px, 89), 100, 1) << "the base stays";

    // A parameter changed at run time shows at the next drawing.
    material->set_shader_param("reach", -6.0);
    px = render();
    EXPECT_NEAR(left_edge(*px, 50), 94, 1);
    EXPECT_NEAR(left_edge(*px, 89), 100, 1);

    s->set_material(nullptr);
    px = render();
    EXPECT_EQ(left_edge(*px, 50), 100);
    EXPECT_EQ(left_edge(*px, 70), 100);
}

TEST_F(ShaderMaterialTest, CornersMovedUpOrDownBendTheStripAsAMesh) {
    Sprite* s = column();
    auto material = std::make_shared<ShaderMaterial>(kSquash);
    material->set_shader_param("drop", 12.0);
    s->set_material(material);
    auto px = render();
    EXPECT_NEAR(top_edge(*px, 110), 62, 1);
    EXPECT_EQ(left_edge(*px, 80), 100);
    EXPECT_GT(px->at(110, 89).g, 0.5) << "the base still reaches its row";
    EXPECT_LT(px->at(110, 90).g, 0.5);
}

TEST_F(ShaderMaterialTest, TheShaderSeesTheTreesClock) {
    Sprite* s = column();
    auto material = std::make_shared<ShaderMaterial>(kLean);
    material->set_shader_param("wave", 10.0);
    s->set_material(material);
    auto px = render();
    EXPECT_NEAR(left_edge(*px, 50), 100, 1) << "sin(0): no wave yet";
    // A quarter of the wave's turn later the top is at its furthest.
    for (int i = 0; i < 94; ++i) tree_->step(1.0 / 60.0);
    px = render();
    EXPECT_NEAR(left_edge(*px, 50), 100 + 10.0 * std::sin(tree_->get_elapsed()), 1);
    EXPECT_GT(left_edge(*px, 50), 107);
    EXPECT_NEAR(left_edge(*px, 89), 100, 1);
}

}  // namespace
}  // namespace qm::test
