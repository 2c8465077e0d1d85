#pragma once

namespace qm {

// Work that the frame runner steps at the start of every frame: tweens and coroutine waits.
class FrameJob {
public:
    virtual ~FrameJob() = default;
    // Moves the job on by one frame of (time-scaled) game time; false once the job is over
    // and can be dropped.
    virtual bool advance(double delta) = 0;
};

}  // namespace qm
