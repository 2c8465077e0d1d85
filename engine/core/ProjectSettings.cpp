/*
 * Keeps the project's settings in one process-wide store with two maps, the declared defaults and
 * the values in force. Declaring a key fills both, and reads look at the values alone. Text
 * overrides take their type from the default, so a key must be declared before it can be
 * overridden that way.
 */
#include "engine/core/ProjectSettings.h"

#include <charconv>
#include <cmath>
#include <map>

namespace qm {

namespace {
struct Store {
    std::map<std::string, Value> defaults;
    std::map<std::string, Value> values;
    bool debug = false;
};
Store& store() {
    static Store s;
    return s;
}
}  // namespace

void ProjectSettings::declare(const std::string& key, Value default_value) {
    store().defaults[key] = default_value;
    // `emplace` does nothing when the key already has a value, so one set before the declaration
    // survives, while the default is replaced every time.
    store().values.emplace(key, std::move(default_value));
}

bool ProjectSettings::has(const std::string& key) { return store().values.count(key) != 0; }

Value ProjectSettings::get(const std::string& key, const Value& fallback) {
    auto it = store().values.find(key);
    return it == store().values.end() ? fallback : it->second;
}

bool ProjectSettings::get_bool(const std::string& key, bool fallback) {
    // An absent key yields a null value, which fails the type check, so missing and wrongly typed
    // settings both give the fallback.
    Value v = get(key);
    return v.is_boolean() ? v.get<bool>() : fallback;
}

double ProjectSettings::get_number(const std::string& key, double fallback) {
    Value v = get(key);
    return v.is_number() ? v.get<double>() : fallback;
}

std::string ProjectSettings::get_string(const std::string& key, const std::string& fallback) {
    Value v = get(key);
    return v.is_string() ? v.get<std::string>() : fallback;
}

// Accepts any key and type, declared or not; the checks are in `override_from_text`.
void ProjectSettings::set(const std::string& key, Value value) { store().values[key] = std::move(value); }

bool ProjectSettings::override_from_text(const std::string& assignment, std::string& error) {
    // Splits at the first '=', so "a=b=c" sets "a" to "b=c". An empty key is refused, while an
    // empty value is allowed for text settings.
    const size_t eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = "a setting is written KEY=VALUE: '" + assignment + "'";
        return false;
    }
    const std::string key = assignment.substr(0, eq);
    const std::string text = assignment.substr(eq + 1);
    auto it = store().defaults.find(key);
    if (it == store().defaults.end()) {
        error = "unknown setting '" + key + "'";
        return false;
    }
    const Value& kind = it->second;
    if (kind.is_boolean()) {
        if (text != "true" && text != "false") {
            error = "setting '" + key + "' takes true or false";
            return false;
        }
        set(key, text == "true");
    } else if (kind.is_number()) {
        double number = 0.0;
        auto res = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text has to be one finite number: "12px" stops early at "p", and "" and "inf"
        // are refused too.
        if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(number)) {
            error = "setting '" + key + "' takes a number";
            return false;
        }
        set(key, number);
    } else {
        set(key, text);
    }
    return true;
}

void ProjectSettings::reset() {
    // Replaces the whole map, so keys that were set without being declared disappear.
    store().values = store().defaults;
    store().debug = false;
}

bool ProjectSettings::is_debug_build() { return store().debug; }

void ProjectSettings::set_debug_build(bool on) { store().debug = on; }

}  // namespace qm
