#pragma once
#include <memory>

#include "engine/core/Rect2.h"
#include "engine/render/Texture.h"

namespace qm {

// A picture to show: a texture and the frame of it (the whole texture unless a region is given).
struct TextureRegion {
    std::shared_ptr<Texture> texture;
    Rect2 region{};

    TextureRegion() = default;
    TextureRegion(std::shared_ptr<Texture> t) : texture(std::move(t)) {  // NOLINT: a texture is a whole picture
        if (texture) region = {{}, texture->get_size()};
    }
    TextureRegion(std::shared_ptr<Texture> t, const Rect2& r) : texture(std::move(t)), region(r) {}

    bool is_valid() const { return texture != nullptr; }
    Vector2 size() const { return region.size; }
};

}  // namespace qm
