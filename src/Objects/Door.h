#pragma once
#include <string>

#include "engine/physics/StaticBody.h"

namespace qm {

class Area;
class Sprite;

// The house's door: it swings open as anyone comes near and shuts behind them, with its sounds,
// while the house has its doors enabled (the loading lock keeps them shut).
class Door : public StaticBody {
public:
    static constexpr double kAreaRadius = 14.0;
    // The door's frames in the house sheets: shut, and open.
    static constexpr int kClosedFrame = 11;
    static constexpr int kOpenFrame = 12;
    static constexpr int kSheetColumns = 7;
    static constexpr int kSheetRows = 4;
    static constexpr const char* kDefaultSheet = "assets/houses/house_default";

    Door();

    void _ready() override;

    // The house sheet the door is drawn from ("assets/houses/house_vorelle"), set by the style.
    void set_sheet(const std::string& sheet);
    const std::string& get_sheet() const { return sheet_; }
    bool is_open() const { return open_; }

    void _on_DoorArea_body_entered(Node* body);
    void _on_DoorArea_body_exited(Node* body);

private:
    bool doors_enabled() const;

    Area* area_ = nullptr;
    Sprite* sprite_ = nullptr;
    std::string sheet_;
    bool open_ = false;
};

}  // namespace qm
