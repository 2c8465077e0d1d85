#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

class AudioStreamPlayer;
class CPUParticles2D;

// The island's wooden fences (tile 0), posts joined by rails through automatic borders. They
// block walking on the world bit once the island is finished; the axe cuts them down.
//
// The level keeps one fences map: the generated fences and, later, the ones the player builds
// share it (one record key, "fences_tile_map"). A cut generated fence gives no item.
class FencesTileMap : public TileMap {
public:
    static constexpr const char* kGroup = "LandFences";
    static constexpr int kFence = 0;
    // Collision layer values: off while the island is generated, the world bit when done.
    static constexpr uint32_t kLayerWhileGenerating = 0;
    static constexpr uint32_t kLayerFinished = 1;
    static constexpr const char* kCutSound = "assets/sounds/actions/axe_hit_fence.wav";
    // The burst of splinters where a fence is cut.
    static constexpr int kCrushAmount = 12;
    static constexpr double kCrushLifetime = 0.5;
    static constexpr Color kCrushColor{0xa1 / 255.0, 0x6a / 255.0, 0x4a / 255.0};

    explicit FencesTileMap(std::string name = "FencesTileMap");

    void _ready() override;

    // The player's axe hit the cell: cut the fence there, if any.
    void _on_Player_swing_axe(const Vector2& pos);

    // The splinters, moved to the centre of the last cut cell.
    CPUParticles2D* get_crush_particles() const { return crush_; }

private:
    CPUParticles2D* crush_ = nullptr;
    AudioStreamPlayer* cut_sound_ = nullptr;
};

}  // namespace qm
