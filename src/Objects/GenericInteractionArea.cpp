/*
 * Turns the physics events of an area into four player signals and remembers what entered. The
 * entry handlers store the area or body before they emit, so listeners can already read it through
 * the getters. The exit handlers emit first and leave the clearing to at_frame_end.
 */
#include "Objects/GenericInteractionArea.h"

#include "Actor/PlayerLayers.h"
#include "engine/core/SceneTree.h"

namespace qm {

GenericInteractionArea::GenericInteractionArea(std::string name) : Area(std::move(name)) {
    // On no layer itself, the area only detects others.
    set_collision_layer(0);
    set_collision_mask(PlayerLayers::kBodyBit | PlayerLayers::kInteractionBit);
}

void GenericInteractionArea::_ready() {
    area_entered.connect(this, [this](Area* area) { _on_area_entered(area); });
    area_exited.connect(this, [this](Area* area) { _on_area_exited(area); });
    body_entered.connect(this, [this](Node* body) { _on_body_entered(body); });
    body_exited.connect(this, [this](Node* body) { _on_body_exited(body); });
}

void GenericInteractionArea::at_frame_end(std::function<void()> clear) {
    if (SceneTree* tree = get_tree()) {
        tree->call_deferred(this, std::move(clear));
    } else {
        // Outside a tree there is no frame end to wait for, so the clearing happens at once.
        clear();
    }
}

void GenericInteractionArea::_on_area_entered(Area* area) {
    // Other areas may share the masked layers, so the group decides; bodies are taken without such
    // a test.
    if (!area || !area->is_in_group(kInteractionGroup)) return;
    player_area_ = area;
    player_area_entered.emit();
}

void GenericInteractionArea::_on_area_exited(Area* area) {
    if (!area || !area->is_in_group(kInteractionGroup)) return;
    player_area_exited.emit();
    at_frame_end([this] { player_area_ = nullptr; });
}

void GenericInteractionArea::_on_body_entered(Node* body) {
    player_body_ = body;
    player_entered.emit();
}

void GenericInteractionArea::_on_body_exited(Node* /*body*/) {
    player_exited.emit();
    at_frame_end([this] { player_body_ = nullptr; });
}

}  // namespace qm
