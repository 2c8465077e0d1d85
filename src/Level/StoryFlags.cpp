/*
 * Moves the flags through the story's by-name accessors, so each entry of `kKeys` is both a
 * property name in `Storyline` and a key of the record.
 */
#include "Level/StoryFlags.h"

#include "Level/Storyline.h"
#include "Utils/RecordReader.h"

namespace qm {

void StoryFlags::restart(Storyline& story) {
    for (const char* key : kKeys) story.set_property_by_name(key, false);
}

bool StoryFlags::read_flag(const Value& data, const std::string& name, bool default_value) {
    return record::get_bool(data, name, default_value);
}

Value StoryFlags::persist_save(const Storyline& story) const {
    Value data = Value::object();
    for (const char* key : kKeys) data[key] = story.get_flag(key);
    return data;
}

void StoryFlags::persist_load(Storyline& story, const Value& data) {
    // An absent key reads as false, so loading overwrites the running game's flags.
    for (const char* key : kKeys) story.set_property_by_name(key, read_flag(data, key));
}

}  // namespace qm
