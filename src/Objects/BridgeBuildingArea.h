#pragma once
#include "engine/core/Signal.h"
#include "engine/physics/Area.h"

namespace qm {

// The open end of a bridge, one cell beyond its end part (group "BridgeBuildingArea"): a bridge
// item placed here makes the bridge one part longer instead of starting a new one.
class BridgeBuildingArea : public Area {
public:
    static constexpr const char* kGroup = "BridgeBuildingArea";

    BridgeBuildingArea();

    // Asks the bridge for one more part.
    void append() { append_part.emit(); }
    // Whether a placement may extend the bridge here.
    bool is_open() const { return is_monitorable(); }
    void set_open(bool on);

    Signal<> append_part;
};

}  // namespace qm
