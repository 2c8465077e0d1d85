/*
 * Turns a hat's item id into its picture: a scan of kHats builds the path, and the texture cache
 * is asked only when an id matched.
 */
#include "Data/CosmeticsDb.h"

#include "engine/render/TextureCache.h"

namespace qm {

std::optional<std::string> CosmeticsDb::hat_path(std::string_view hat_id) {
    for (const Hat& hat : kHats) {
        if (hat_id == hat.id) return std::string(kHatsFolder) + "/" + hat.name + ".png";
    }
    return std::nullopt;
}

std::shared_ptr<Texture> CosmeticsDb::get_hat_texture(std::string_view hat_id) {
    const std::optional<std::string> path = hat_path(hat_id);
    return path ? TextureCache::instance().get(*path) : nullptr;
}

}  // namespace qm
