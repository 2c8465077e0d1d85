#include "engine/render/TextureCache.h"

#include "engine/core/Paths.h"

namespace qm {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    // A failed load is remembered as null so a missing file is not read again every frame.
    auto texture = Texture::load(Paths::resolve_data(path));
    textures_.emplace(path, texture);
    return texture;
}

bool TextureCache::has(const std::string& path) const {
    auto it = textures_.find(path);
    return it != textures_.end() && it->second;
}

}  // namespace qm
