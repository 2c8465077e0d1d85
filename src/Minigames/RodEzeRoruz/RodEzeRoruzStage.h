#pragma once

// Where everything of the egg game stands on its stage: a picture of 320 x 180 pixels drawn
// four times larger. The game places its nodes by these points and tools/art paints the stage,
// the figure and the eggs by them, so the rails, the baskets and the eggs always meet. Plain
// numbers only, so the art tool can read this header too.
namespace qm::rod_ezeroruz_stage {

struct Point {
    double x, y;
};

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 180;
inline constexpr int kPixelScale = 4;
// The wooden frame's width inside the picture.
inline constexpr int kFrameWidth = 8;

// An egg's path on the left rails, from where it leaves the chicken to the basket's place at
// the rail's end; the right rails are the mirror image about the middle.
inline constexpr Point kTopLeftStart{48.0, 44.0};
inline constexpr Point kTopLeftEnd{124.0, 78.0};
inline constexpr Point kBottomLeftStart{48.0, 96.0};
inline constexpr Point kBottomLeftEnd{124.0, 130.0};
// The rail runs this far under the egg's middle.
inline constexpr double kRailBelowEgg = 5.0;
// A chicken sits on its nest box this far before its rail's start (its feet).
inline constexpr Point kChickenFromStart{-18.0, 5.0};

// The figure's feet, in the middle at the bottom; its pose pictures are kPoseWidth x
// kPoseHeight with the feet at kPoseAnchor, and the basket held to a corner sits on that
// corner's rail end.
inline constexpr Point kFigureFeet{160.0, 152.0};
inline constexpr int kPoseWidth = 96;
inline constexpr int kPoseHeight = 80;
inline constexpr Point kPoseAnchor{48.0, 78.0};

// An egg's picture: frames of kEggSize, rolling in kEggRollFrames steps.
inline constexpr int kEggSize = 12;
inline constexpr int kEggRollFrames = 4;
// A broken egg lies on the ground below its side's rails.
inline constexpr Point kBrokenLeft{112.0, 164.0};
inline constexpr int kBrokenWidth = 24;
inline constexpr int kBrokenHeight = 12;

// The chicken's picture (kChickenSize square, feet at the bottom middle).
inline constexpr int kChickenSize = 24;
// Texts laid across the stage (the game over, the hint home) stand between the chickens,
// a few pixels clear of them: this wide, about the middle.
inline constexpr double kBetweenChickens =
    kWidth - 2.0 * (kTopLeftStart.x + kChickenFromStart.x + kChickenSize / 2.0 + 4.0);

inline constexpr double mirror_x(double x) { return kWidth - x; }

}  // namespace qm::rod_ezeroruz_stage
