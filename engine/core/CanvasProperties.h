#pragma once
#include "engine/core/Color.h"
#include "engine/core/NodeProperty.h"
#include "engine/core/Vector2.h"

namespace qm {

class CanvasItem;
class Node2D;

// The properties of canvas items that tweens and animations move most: colour, opacity
// and placement, named as the scenes name them.
class CanvasProperties {
public:
    static NodeProperty<Color> modulate(CanvasItem* item);
    static NodeProperty<double> modulate_alpha(CanvasItem* item);
    static NodeProperty<Color> self_modulate(CanvasItem* item);
    static NodeProperty<Vector2> position(Node2D* node);
    static NodeProperty<Vector2> scale(Node2D* node);
    static NodeProperty<double> rotation(Node2D* node);
};

}  // namespace qm
