#pragma once
#include "engine/gui/Control.h"

namespace qm {

class HBoxContainer;
class Timer;

// A developer's screen that nothing in the game opens: a row of life icons counting down from
// four and starting over, to look at how a row of icons shrinks and stays centred.
class TestScene : public Control {
public:
    static constexpr const char* kSceneName = "TestScene";
    static constexpr int kMaxHp = 4;
    static constexpr double kTickSeconds = 1.0;
    static constexpr const char* kIconSheet = "assets/ui/npc_hearts.png";
    static constexpr int kFullHeartFrame = 2;
    static constexpr double kIconSize = 16.0;
    static constexpr double kIconScale = 3.0;
    static constexpr double kRowTop = 200.0;

    TestScene();

    static void register_scene();

    void _ready() override;

    int hp = kMaxHp;

    HBoxContainer* get_row() const { return row_; }
    Timer* get_timer() const { return timer_; }

private:
    void on_tick();
    void show_hp();

    HBoxContainer* row_ = nullptr;
    Timer* timer_ = nullptr;
};

}  // namespace qm
