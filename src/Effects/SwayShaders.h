#pragma once
#include <memory>

#include "engine/render/ShaderMaterial.h"

namespace qm {

// The two vertex shaders the island's plants bend with, and the materials made from them.
// The wind sway ("assets/shaders/wind_sway") leans the crowns of trees and bushes to and fro:
// its top bends most, nothing below "heightOffset" (a share of the picture's height from its
// top) moves, "distortion" curves the bend, "strengthScale" sets the reach and "offset" the
// phase, so neighbours sway out of step. The grass sway ("assets/shaders/sway") shivers a
// tuft that someone walked through: rows above "heightOffset" pixels from the top bend,
// "speed" and "strength" set the shiver, "offset" its phase.
class SwayShaders {
public:
    static constexpr const char* kWindSway = "assets/shaders/wind_sway";
    static constexpr const char* kGrassSway = "assets/shaders/sway";
    // Quads in the strip of a swaying sprite: enough for a smooth bend on a 64-pixel crown.
    static constexpr int kStripRows = 8;
    // Pixels the top of a wind-swayed picture reaches per unit of "strengthScale": a tree at
    // wind 1.0 (strengthScale 100) sways 2 pixels each way, at wind 3.0 six.
    static constexpr double kWindPixelsPerScale = 0.02;
    // Radians per second of the wind sway, and its steady lean (a share of the reach) the
    // way the wind blows.
    static constexpr double kWindSpeed = 1.7;
    static constexpr double kWindLean = 0.35;
    // Pixels the top of a shivering tuft reaches per unit of "strength" (0.05 gives 2).
    static constexpr double kGrassPixelsPerStrength = 40.0;

    // Registers both shaders (idempotent); the game does it at boot.
    static void register_shaders();

    static std::shared_ptr<ShaderMaterial> wind_material(double height_offset, double strength_scale, double offset,
                                                         double distortion = 1.0);
    static std::shared_ptr<ShaderMaterial> grass_material(double height_offset, double speed, double strength,
                                                          double offset);
};

}  // namespace qm
