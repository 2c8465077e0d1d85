#pragma once
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class ChalkBoardMenu;
class GenericObject;
class PopupControl;

// The chalk board beside a supply crate: a touch opens a popup that lists what the board's
// bundle asks for.
class ChalkBoardController : public Node {
public:
    static constexpr const char* kGroup = "ChalkBoard";
    static constexpr const char* kNodeName = "ChalkBoardController";
    static constexpr const char* kSceneName = "src/Objects/ChalkBoard";
    static constexpr const char* kSheet = "assets/objects/chalkboard.png";
    // The sheet's anchor (16, 28) of its 32 x 32 frame.
    static constexpr Vector2 kSpriteOffset{0.0, -12.0};

    ChalkBoardController();
    static void register_scene();
    // A board on the bundle, hidden until the basement is set up.
    static std::unique_ptr<GenericObject> make_board(const std::string& bundle_id);

    void _ready() override;

    void _on_ChalkBoard_interact();

    PopupControl* get_popup() const { return popup_; }
    ChalkBoardMenu* get_menu() const { return menu_; }

private:
    PopupControl* popup_ = nullptr;
    ChalkBoardMenu* menu_ = nullptr;
};

}  // namespace qm
