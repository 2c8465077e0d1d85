#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"

namespace qm {

class CPUParticles2D;
class GenericObject;
class Tween;

// What bamboo and cacti share: one axe stroke cuts the whole clump, which bursts into bits,
// shrinks and fades away, dropping two or three pieces and leaving plain sand.
class OneStrokeController : public Node2D {
public:
    static constexpr double kFadeSeconds = 0.4;
    static constexpr double kPieceExp = 0.33;
    static constexpr double kDropRadius = 5.0;

    OneStrokeController(std::string name, std::string item_id);
    ~OneStrokeController() override;

    void _ready() override;

    // The pieces a stroke gives for a draw of 0 to 3: 2 or 3.
    static int pieces_for_draw(int draw);
    const std::string& get_item_id() const { return item_id_; }
    bool is_going() const;

    void _on_player_swing_axe();
    void _on_Tween_tween_all_completed();

protected:
    // The scene of a clump: its sprite, particles of its colour and this controller.
    static std::unique_ptr<GenericObject> make_scene(const std::string& root_name, const char* group, const char* sheet,
                                                     int looks, const Vector2& anchor, const Color& bits,
                                                     std::unique_ptr<OneStrokeController> controller);

private:
    GenericObject* get_root() const;

    std::string item_id_;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm
