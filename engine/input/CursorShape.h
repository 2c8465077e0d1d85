#pragma once

namespace qm {

// The pointer's look; each shape may carry a custom image.
enum class CursorShape {
    Arrow,
    IBeam,
    PointingHand,
    Cross,
    Wait,
    Busy,
    Drag,
    CanDrop,
    Forbidden,
    VSize,
    HSize,
    Move,
    Help,
    Count,
};

}  // namespace qm
