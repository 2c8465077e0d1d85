/*
 * Computes a noise picture on a worker thread and hands it to the caller through a future.
 * Starting a drawing stops the previous one and drops its picture; polling or waiting then moves
 * the result out of the future into the stored texture. The future is empty after that, so later
 * calls return the stored texture.
 */
#include "engine/render/NoiseTexture.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

namespace qm {

namespace {

Color sample(const Noise& noise, const Gradient& ramp, bool seamless, int width, int height, int x, int y) {
    double v = 0.0;
    if (seamless) {
        // Bilinear blend of the noise of this copy and its neighbours to the left, above and
        // both, so the left edge continues the right one and the top the bottom.
        const double fx = static_cast<double>(x) / width;
        const double fy = static_cast<double>(y) / height;
        // The four weights add up to 1. With a width of 100, column 0 is purely this copy's noise
        // at 0, while column 99 is 99 percent the noise at -1, the direct neighbour of 0, so the
        // edges meet.
        v = noise.get_noise_2d(x, y) * (1.0 - fx) * (1.0 - fy) + noise.get_noise_2d(x - width, y) * fx * (1.0 - fy) +
            noise.get_noise_2d(x, y - height) * (1.0 - fx) * fy + noise.get_noise_2d(x - width, y - height) * fx * fy;
    } else {
        v = noise.get_noise_2d(x, y);
    }
    // Noise of -0.5 lands at 0.25 on the ramp; values outside -1 to 1 are held at its ends.
    const double t = std::clamp(v * 0.5 + 0.5, 0.0, 1.0);
    return ramp.is_empty() ? Color(t, t, t, 1.0) : ramp.sample(t);
}

uint8_t to_byte(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

}  // namespace

NoiseTexture::NoiseTexture(int width, int height, const Noise& noise, Gradient ramp, bool seamless)
    : width_(width), height_(height), noise_(noise), ramp_(std::move(ramp)), seamless_(seamless) {}

NoiseTexture::~NoiseTexture() { stop(); }

// The worker checks the flag once per row, so the wait lasts at most about one row. Without a
// pending job there is nothing to cancel, and the flag may still be null.
void NoiseTexture::stop() {
    if (!job_.valid()) return;
    cancelled_->store(true);
    job_.wait();
    job_ = {};
}

void NoiseTexture::generate() {
    stop();
    texture_.reset();
    // Each job gets its own flag, so a cancelled one never affects the next. The worker receives
    // copies of the settings and touches no member of this object.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    job_ = std::async(std::launch::async, &NoiseTexture::draw, width_, height_, noise_, ramp_, seamless_, cancelled_);
}

bool NoiseTexture::is_ready() { return get_texture() != nullptr; }

std::shared_ptr<Texture> NoiseTexture::get_texture() {
    // A zero timeout only polls the job. Taking the result empties the future, so this branch runs
    // once per drawing, even when the result is null.
    if (!texture_ && job_.valid() && job_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        texture_ = job_.get();
    }
    return texture_;
}

std::shared_ptr<Texture> NoiseTexture::wait_for_texture() {
    // Before the first generate there is no job, so this returns null at once instead of blocking.
    if (!texture_ && job_.valid()) texture_ = job_.get();
    return texture_;
}

Color NoiseTexture::pixel_color(int x, int y) const { return sample(noise_, ramp_, seamless_, width_, height_, x, y); }

std::shared_ptr<Texture> NoiseTexture::draw(int width, int height, Noise noise, Gradient ramp, bool seamless,
                                            std::shared_ptr<std::atomic<bool>> cancelled) {
    // Only the surface is made here: the device copy is made on the game thread when drawn.
    std::shared_ptr<Texture> texture = Texture::create(width, height);
    if (!texture) return nullptr;
    SDL_Surface* surface = texture->get_surface();
    for (int y = 0; y < height; ++y) {
        if (cancelled->load()) return nullptr;
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Color c = sample(noise, ramp, seamless, width, height, x, y);
            row[x * 4 + 0] = to_byte(c.r);
            row[x * 4 + 1] = to_byte(c.g);
            row[x * 4 + 2] = to_byte(c.b);
            row[x * 4 + 3] = to_byte(c.a);
        }
    }
    texture->mark_changed();
    return texture;
}

}  // namespace qm
