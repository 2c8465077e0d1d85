#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/gui/TextureButton.h"

namespace qm {

class TextureProgress;
class Tween;

// One preset world on the map of Dovedu: a marker whose ring fills while it holds the focus.
class WorldButton : public TextureButton {
public:
    static constexpr const char* kGroup = "WorldButton";
    static constexpr const char* kMarkerImage = "assets/ui/map/world_button.png";
    static constexpr const char* kRingImage = "assets/ui/map/ring.png";
    static constexpr double kRingFillSeconds = 0.8;
    static constexpr double kRingFadeSeconds = 0.2;
    static constexpr double kMarkerScale = 3.0;

    WorldButton(int64_t seed, std::string name_key, bool is_default);

    void _ready() override;

    int64_t world_seed;
    std::string world_name;
    bool is_default;

    TextureProgress* ring() const { return ring_; }

    void _on_focus_entered();
    void _on_focus_exited();

    // Seed, translated name, whether it is the default world.
    Signal<int64_t, std::string, bool> focused;

private:
    TextureProgress* ring_ = nullptr;
    std::shared_ptr<Tween> ring_tween_;
};

}  // namespace qm
