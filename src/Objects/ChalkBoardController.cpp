/*
 * Builds a board whose controller owns a popup with the bundle's menu inside, and opens it on a
 * touch. make_board fills popup_ and menu_, and _ready relies on both when it connects the
 * signals.
 */
#include "Objects/ChalkBoardController.h"

#include "Objects/GenericObject.h"
#include "Objects/SupplyBundleObject.h"
#include "UI/ChalkBoardMenu.h"
#include "UI/PopupControl.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"

namespace qm {

ChalkBoardController::ChalkBoardController() : Node(kNodeName) {}

void ChalkBoardController::register_scene() {
    SceneRegistry::add(kSceneName, [] { return make_board(""); }, true);
}

std::unique_ptr<GenericObject> ChalkBoardController::make_board(const std::string& bundle_id) {
    auto root = make_bundle_object("ChalkBoard", kSceneName, kGroup, bundle_id, kSheet, kSpriteOffset);
    auto* controller = root->add_child(std::make_unique<ChalkBoardController>());
    auto popup = std::make_unique<PopupControl>("ChalkBoardPopup");
    // The menu pointer is taken before the popup is moved into the controller; the move hands over
    // ownership and leaves the object in place, so the pointer stays good.
    controller->menu_ = dynamic_cast<ChalkBoardMenu*>(popup->set_menu(std::make_unique<ChalkBoardMenu>()));
    controller->popup_ = controller->add_child(std::move(popup));
    return root;
}

void ChalkBoardController::_ready() {
    auto* root = dynamic_cast<GenericObject*>(get_parent());
    if (!root) return;
    // The bundle is read from the root here, so an id set after creation counts as long as it is
    // there before the board enters the tree.
    menu_->show_bundle(root->resource_id);
    root->interact.connect(this, [this] { _on_ChalkBoard_interact(); });
    // The popup says it is shown before its menu is visible: the focus goes once it is.
    popup_->shown.connect(this, [this] {
        if (SceneTree* tree = get_tree()) tree->call_deferred(this, [this] { menu_->focus_close(); });
    });
}

void ChalkBoardController::_on_ChalkBoard_interact() { popup_->show(); }

}  // namespace qm
