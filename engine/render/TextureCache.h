#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace qm {

// Pictures by path, loaded once and shared. Relative paths are read from the data directory
// ("assets/transitions/slide.png"); a file that cannot be read gives null, is logged once and
// is tried again only after clear().
class TextureCache {
public:
    static TextureCache& instance();

    std::shared_ptr<Texture> get(const std::string& path);
    bool has(const std::string& path) const;
    void clear() { textures_.clear(); }
    size_t size() const { return textures_.size(); }


private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace qm
