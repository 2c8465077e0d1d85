#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Vector2.h"

namespace qm {

class Animation;
class AudioStreamPlayer2D;
class Node;
class Sprite;

// Pieces the builders of the world-object scenes put together the same way.
class SceneParts {
public:
    // A sprite showing `frame` of a sheet of columns x rows, its `anchor` pixel on the node.
    static std::unique_ptr<Sprite> sheet_sprite(const std::string& name, const std::string& sheet, int columns, int rows,
                                                int frame, const Vector2& anchor);
    // A discrete track of the sprite's frame with keys (time, frame).
    static void add_frames(Animation& clip, Sprite* sprite, std::initializer_list<std::pair<double, int>> keys);
    // A positional sound on the effects bus.
    static AudioStreamPlayer2D* add_sound(Node& parent, const std::string& name, const std::string& file);
};

}  // namespace qm
