#pragma once
#include "engine/render/ParallaxBackground.h"

namespace qm {

class CloudsParallaxLayer;

// The sky's drifting clouds over the island: a background of one cloud layer, drawn above the
// ground and below the interface.
class Clouds : public ParallaxBackground {
public:
    static constexpr int kLayer = 2;
    static constexpr Vector2 kOffset{-1024.0, -600.0};

    Clouds();

    CloudsParallaxLayer* get_layer() const { return layer_; }

private:
    CloudsParallaxLayer* layer_ = nullptr;
};

}  // namespace qm
