#pragma once
#include <vector>

#include "Level/SkyParticipants.h"
#include "engine/render/ParallaxLayer.h"

namespace qm {

class Sprite;

// The one layer of the level's cloud background (group "Clouds"): twenty clouds scattered over
// it that drift to the left. The day clock reshuffles them each morning and fades the layer in
// and out; the basement hides it at once.
class CloudsParallaxLayer : public ParallaxLayer, public ShuffledCloud {
public:
    static constexpr const char* kGroup = "Clouds";
    static constexpr double cloud_speed = -5.0;
    static constexpr int clouds_count = 20;
    static constexpr int kCloudImages = 13;
    // Clouds are scattered over this area and the layer repeats past it.
    static constexpr double kSpreadWidth = 800.0;
    static constexpr double kSpreadHeight = 500.0;
    static constexpr double kCloudOpacity = 0.5;

    CloudsParallaxLayer();

    void _ready() override;
    void _process(double delta) override;

    // Every cloud moves to a new place on the layer.
    void shuffle() override;
    // Fully opaque or fully transparent at once.
    void set_opaque(bool opaque);

    const std::vector<Sprite*>& get_clouds() const { return clouds_; }

private:
    std::vector<Sprite*> clouds_;
};

}  // namespace qm
