#pragma once
#include "engine/core/Node.h"

namespace qm {

// Debug builds: "custom/debug/eggs" = s (0 is off) plays one round of the egg game by itself
// once per program start: kStartSeconds after the first home island has loaded, the egg basket
// opens the game, whose figure catches alone and leaves s seconds later as a confirmed exit.
class RodEzeRoruzDebugRun : public Node {
public:
    static constexpr const char* kSetting = "custom/debug/eggs";
    static constexpr double kStartSeconds = 2.0;

    // Null unless a debug build asks for a round.
    static std::unique_ptr<RodEzeRoruzDebugRun> from_settings();

    explicit RodEzeRoruzDebugRun(double seconds);

    void _ready() override;

private:
    void on_node_added(Node* node);

    double seconds_;
    bool level_seen_ = false;
    bool launched_ = false;
};

}  // namespace qm
