/*
 * Walks up from a node's parent, so a CanvasLayer passed in gets the layer around it, never
 * itself.
 */
#include "engine/render/CanvasLayer.h"

namespace qm {

CanvasLayer* CanvasLayer::find_layer_of(const Node* node) {
    for (Node* p = node ? node->get_parent() : nullptr; p; p = p->get_parent()) {
        if (CanvasLayer* layer = p->as_canvas_layer()) return layer;
    }
    return nullptr;
}

}  // namespace qm
