#include "Level/FoliageGenerator.h"

#include "engine/core/Timer.h"

namespace qm {

FoliageGenerator::FoliageGenerator() : Node("FoliageGenerator") {
    idle_timer_ = add_child(std::make_unique<Timer>("IdleTimer", kIdleSeconds, true));
}

void FoliageGenerator::place_foliage() {
    idle_timer_->timeout.connect(this, [this] { completed.emit(); }, CONNECT_ONE_SHOT);
    idle_timer_->start();
}

}  // namespace qm
