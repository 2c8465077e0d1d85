#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Node.h"

namespace qm {

class GenericObject;
class Sprite;

// The controller of a placed construction with no behaviour of its own: it shows the item's
// picture of the construction sheet where the placement preview showed it and gives the root
// the further cells its body covers. Its node is named after the scene ("<Name>Controller").
class PlainConstructionController : public Node {
public:
    static constexpr const char* kSheet = "assets/constructions.png";

    PlainConstructionController(std::string name, std::string default_id);

    // Registers `scene_name` as a plain construction: a world object of the scene's name with
    // its picture, its body (the catalogue's capsule or the placement check's own) and this
    // controller; `default_id` is the picture shown when "construction_id" names no item of it.
    static void register_scene(const std::string& scene_name, const std::string& name, std::string_view default_id);

    // A construction's root: a world object on the world and constructions layers, its body the
    // catalogue's capsule for `item_id` (or the placement check's own), and a sprite "Sprite" on
    // the construction sheet.
    static std::unique_ptr<GenericObject> make_root(const std::string& name, std::string_view item_id);

    // Puts the picture of `item_id` on the sprite: its preview region, or its record's frame.
    static void show_construction(Sprite& sprite, std::string_view item_id);

    void _ready() override;

    // The item whose picture is shown.
    const std::string& get_shown_id() const { return shown_id_; }

private:
    std::string default_id_;
    std::string shown_id_;
};

}  // namespace qm
