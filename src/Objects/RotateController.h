#pragma once
#include <array>
#include <string>

#include "engine/core/Node2D.h"

namespace qm {

class GenericObject;

// Turns its object's sprite through four directions (right, down, left, up) each time the
// player turns the object by hand, and keeps the direction in the object's metadata.
class RotateController : public Node2D {
public:
    static constexpr const char* kDirMeta = "object_dir_rotation";
    static constexpr int kDirections = 4;

    explicit RotateController(std::string name = "RotateController") : Node2D(std::move(name)) {}

    // The sprite it turns, relative to this node, and its frame for each direction.
    std::string sprite_path;
    std::array<int, kDirections> sprite_frames{0, 0, 0, 0};
    int dir = 0;

    void _ready() override;

    void _on_rotate_object();
    void _on_loaded();

private:
    GenericObject* owner_object() const;
    void show_dir();
};

}  // namespace qm
