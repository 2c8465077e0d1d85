#pragma once
#include <atomic>
#include <future>
#include <memory>

#include "engine/core/Noise.h"
#include "engine/render/Ramp.h"
#include "engine/render/Texture.h"

namespace qm {

// A picture of seeded noise, drawn on a worker thread so that a large one (a fog layer over
// the whole view) costs the game's frames nothing: `generate` starts it, `get_texture` hands
// it over once drawn and is null until then. Each pixel is the colour ramp at the noise value
// mapped from -1..1 to 0..1. Seamless pictures blend the noise of the four neighbouring
// copies, so the picture repeats without an edge.
class NoiseTexture {
public:
    NoiseTexture(int width, int height, const Noise& noise, Gradient ramp = {}, bool seamless = false);
    // Stops a drawing still running (within a row) and waits for it.
    ~NoiseTexture();
    NoiseTexture(const NoiseTexture&) = delete;
    NoiseTexture& operator=(const NoiseTexture&) = delete;

    // Starts drawing (again); a drawing still running is stopped first.
    void generate();
    // The picture is drawn (never blocks).
    bool is_ready();
    // The picture once drawn, else null (never blocks).
    std::shared_ptr<Texture> get_texture();
    // Blocks until the picture is drawn and gives it (null for a size below 1).
    std::shared_ptr<Texture> wait_for_texture();

    // The colour of one pixel, as the worker draws it.
    Color pixel_color(int x, int y) const;

private:
    static std::shared_ptr<Texture> draw(int width, int height, Noise noise, Gradient ramp, bool seamless,
                                         std::shared_ptr<std::atomic<bool>> cancelled);
    void stop();

    int width_;
    int height_;
    Noise noise_;
    Gradient ramp_;
    bool seamless_;
    std::future<std::shared_ptr<Texture>> job_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace qm
