/*
 * Packs a node, a property name, a getter and a setter into one value, so that a property can be
 * moved without knowing the node's methods. The lambdas hold the raw pointer, so they must not be
 * called once the node is gone.
 */
#include "engine/core/CanvasProperties.h"

#include "engine/core/Node2D.h"

namespace qm {

NodeProperty<Color> CanvasProperties::modulate(CanvasItem* item) {
    return {item, "modulate", [item] { return item->get_modulate(); }, [item](const Color& c) { item->set_modulate(c); }};
}

// The setter reads the colour afresh at each call and replaces its alpha alone, so a red, green or
// blue changed in the meantime is kept.
NodeProperty<double> CanvasProperties::modulate_alpha(CanvasItem* item) {
    return {item, "modulate:a", [item] { return item->get_modulate().a; },
            [item](const double& a) { item->set_modulate(item->get_modulate().with_alpha(a)); }};
}

NodeProperty<Color> CanvasProperties::self_modulate(CanvasItem* item) {
    return {item, "self_modulate", [item] { return item->get_self_modulate(); },
            [item](const Color& c) { item->set_self_modulate(c); }};
}

NodeProperty<Vector2> CanvasProperties::position(Node2D* node) {
    return {node, "position", [node] { return node->get_position(); }, [node](const Vector2& p) { node->set_position(p); }};
}

NodeProperty<Vector2> CanvasProperties::scale(Node2D* node) {
    return {node, "scale", [node] { return node->get_scale(); }, [node](const Vector2& s) { node->set_scale(s); }};
}

NodeProperty<double> CanvasProperties::rotation(Node2D* node) {
    return {node, "rotation", [node] { return node->get_rotation(); }, [node](const double& r) { node->set_rotation(r); }};
}

}  // namespace qm
