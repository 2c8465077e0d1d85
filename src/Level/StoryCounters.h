#pragma once
#include "engine/core/Node.h"
#include "engine/core/Value.h"

namespace qm {

class Storyline;

// Resets, saves and loads the story's ten counters and five experiences (the Counters child of
// `Storyline`; the values live on the story itself and go through its setters, so every change
// signal fires).
class StoryCounters : public Node {
public:
    // The largest counter a record may hold.
    static constexpr double kMaxCounter = 2147483647.0;

    StoryCounters() : Node("Counters") {}

    void restart(Storyline& story);
    Value persist_save(const Storyline& story) const;
    void persist_load(Storyline& story, const Value& data);
};

}  // namespace qm
