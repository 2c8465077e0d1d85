#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Utils/ItemIds.h"
#include "engine/core/Node.h"

namespace qm {

class Texture;

// The hats a player can wear: each hat item id has a picture in "assets/cosmetics/hats",
// named after the hat. Read-only; nothing is saved.
class CosmeticsDb : public Node {
public:
    static constexpr const char* kName = "CosmeticsDb";
    static constexpr const char* kHatsFolder = "assets/cosmetics/hats";

    struct Hat {
        const char* name;
        const char* id;
    };
    // By hat name, the name of its picture.
    static constexpr std::array<Hat, 16> kHats = {{
        {"wizard_hat", ItemIds::wizard_hat_id},
        {"beanie", "IpA58"},
        {"beret", "QcxN7"},
        {"bowler_hat", "TYef0"},
        {"cap", "pYd3t"},
        {"cap_with_visor", "Ppnfz"},
        {"cat_headphones", "aB5II"},
        {"chef_hat", "dJupK"},
        {"crown", "oEkZr"},
        {"helicopter_hat", "dMdCj"},
        {"jester_hat", "AvNOo"},
        {"top_hat", "jPdsw"},
        {"viking_hat", "bZWHA"},
        {"pirate_hat", "6krR3"},
        {"red_beret", "8hQyw"},
        {"romantic_hat", "FQ15M"},
    }};

    CosmeticsDb() : Node(kName) {}

    // The picture of a hat relative to the data directory; empty for an id that is no hat.
    static std::optional<std::string> hat_path(std::string_view hat_id);
    // The hat's picture (shared through the texture cache); null for an id that is no hat,
    // an empty one included, or a picture that cannot be read.
    static std::shared_ptr<Texture> get_hat_texture(std::string_view hat_id);
};

}  // namespace qm
