#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/core/SceneTree.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewportStretch.h"

namespace qm::test {

// A copy of the output's pixels to look at after a frame.
class Pixels {
public:
    explicit Pixels(SDL_Surface* surface) : surface_(surface) {}
    ~Pixels() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    bool valid() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    Color at(int x, int y) const {
        if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return Color::from_rgba8(p[0], p[1], p[2], p[3]);
    }
    // The average brightness (mean of r, g and b) over a rectangle of whole pixels.
    double brightness(int x, int y, int w, int h) const {
        double sum = 0.0;
        int n = 0;
        for (int yy = y; yy < y + h; ++yy) {
            for (int xx = x; xx < x + w; ++xx) {
                const Color c = at(xx, yy);
                sum += (c.r + c.g + c.b) / 3.0;
                ++n;
            }
        }
        return n ? sum / n : 0.0;
    }
    // Pixels in a rectangle that differ from `background` by more than a rounding step.
    int count_not(const Color& background, int x, int y, int w, int h) const {
        int n = 0;
        for (int yy = y; yy < y + h; ++yy) {
            for (int xx = x; xx < x + w; ++xx) {
                if (!near(at(xx, yy), background)) ++n;
            }
        }
        return n;
    }
    static bool near(const Color& a, const Color& b, double tolerance = 2.5 / 255.0) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

private:
    SDL_Surface* surface_;
};

// A texture of one colour.
inline std::shared_ptr<Texture> solid_texture(int w, int h, const Color& c) {
    auto t = Texture::create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) t->set_pixel(x, y, c);
    }
    return t;
}

// A tree drawn by the software renderer onto an offscreen picture, with the stretch reset to
// the plain base size so one canvas unit is one output pixel.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    void SetUp() override {
        ViewportStretch::main().set_base_size({kWidth, kHeight});
        ViewportStretch::main().set_shrink(1.0);
        renderer_ = Renderer::create_offscreen(kWidth, kHeight);
        ASSERT_NE(renderer_, nullptr);
        canvas_renderer_ = std::make_unique<CanvasRenderer>(renderer_.get());
        tree_ = std::make_unique<SceneTree>();
    }
    void TearDown() override {
        tree_.reset();
        canvas_renderer_.reset();
        renderer_.reset();
        ViewportStretch::main().set_base_size(ViewportStretch::kBaseSize);
        ViewportStretch::main().set_output_size(ViewportStretch::kBaseSize);
    }

    Node* root() { return tree_->get_root(); }
    template <typename T>
    T* add(std::unique_ptr<T> node, Node* parent = nullptr) {
        return (parent ? parent : root())->add_child(std::move(node));
    }
    // Clears to `background`, draws the tree and returns the picture.
    std::unique_ptr<Pixels> render(const Color& background = {0, 0, 0, 1}) {
        renderer_->clear(background);
        canvas_renderer_->draw(*tree_);
        return std::make_unique<Pixels>(renderer_->read_pixels());
    }
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<CanvasRenderer> canvas_renderer_;
    std::unique_ptr<SceneTree> tree_;
};

}  // namespace qm::test
