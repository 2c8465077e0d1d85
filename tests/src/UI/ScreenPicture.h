#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/SceneTree.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewportStretch.h"

namespace qm::test {

// The game's screen as a headless run draws it (1280 x 720, or a window of another shape), over a
// plain grass-green ground, to look at and to save as a picture in the build directory.
class ScreenPicture {
public:
    static constexpr Color kGround{0x63 / 255.0, 0xa6 / 255.0, 0x4c / 255.0};

    explicit ScreenPicture(Vector2i window = ViewportStretch::kBaseSize) {
        ViewportStretch::main().set_base_size(ViewportStretch::kBaseSize);
        ViewportStretch::main().set_shrink(1.0);
        ViewportStretch::main().set_output_size(window);
        renderer_ = Renderer::create_offscreen(window.x, window.y);
        if (renderer_) canvas_ = std::make_unique<CanvasRenderer>(renderer_.get());
    }
    ~ScreenPicture() {
        if (pixels_) SDL_FreeSurface(pixels_);
        ViewportStretch::main().set_output_size(ViewportStretch::kBaseSize);
    }
    ScreenPicture(const ScreenPicture&) = delete;
    ScreenPicture& operator=(const ScreenPicture&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    // Draws the tree; saved as `file` under the build directory when a name is given.
    void draw(SceneTree& tree, const std::string& file = "") {
        renderer_->clear(kGround);
        canvas_->draw(tree);
        if (pixels_) SDL_FreeSurface(pixels_);
        pixels_ = renderer_->read_pixels();
        if (!file.empty()) {
            EXPECT_TRUE(renderer_->save_png(std::string(QUILLMOOR_BUILD_DIR) + "/" + file));
        }
    }
    Color at(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(pixels_->pixels) + y * pixels_->pitch + x * 4;
        return Color::from_rgba8(p[0], p[1], p[2], p[3]);
    }
    // Pixels of a rectangle that are far from the ground's colour.
    int not_ground(int x, int y, int w, int h) const {
        int n = 0;
        for (int yy = y; yy < y + h; ++yy) {
            for (int xx = x; xx < x + w; ++xx) {
                const Color c = at(xx, yy);
                if (std::abs(c.r - kGround.r) + std::abs(c.g - kGround.g) + std::abs(c.b - kGround.b) > 0.15) ++n;
            }
        }
        return n;
    }

private:
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<CanvasRenderer> canvas_;
    SDL_Surface* pixels_ = nullptr;
};

}  // namespace qm::test
