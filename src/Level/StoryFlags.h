#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Value.h"

namespace qm {

class Storyline;

// Resets, saves and loads the four story flags (the Flags child of `Storyline`; the flags live
// on the story itself).
class StoryFlags : public Node {
public:
    static constexpr const char* kKeys[] = {"crafting_learned", "basement_unlocked", "basement_setup", "zuro_met"};

    StoryFlags() : Node("Flags") {}

    void restart(Storyline& story);
    // The flag under `name`, or `default_value` when absent or not a boolean.
    static bool read_flag(const Value& data, const std::string& name, bool default_value = false);
    Value persist_save(const Storyline& story) const;
    void persist_load(Storyline& story, const Value& data);
};

}  // namespace qm
