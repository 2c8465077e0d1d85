/*
 * Cuts single frames out of the weapons' shared sheet, so callers need only a node name and a
 * frame number.
 */
#include "Minigames/VuzuZodIrev/Weapons/WeaponLook.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm::vuzuzodirev {

std::unique_ptr<Sprite> WeaponLook::sprite(const std::string& name, int frame) {
    auto s = std::make_unique<Sprite>(name);
    s->set_texture(TextureCache::instance().get(kSheet));
    s->set_hframes(kColumns);
    s->set_vframes(kRows);
    // The 8 by 2 grid gives frames 0 to 15; the highest one named, SHARD_GLOW, is 11.
    s->set_frame(frame);
    return s;
}

}  // namespace qm::vuzuzodirev
