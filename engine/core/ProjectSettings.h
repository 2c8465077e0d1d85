#pragma once
#include <string>

#include "engine/core/Value.h"

namespace qm {

// Build-time switches of the project ("custom/debug/skip_menus", ...). The game declares each
// with its default; the command line and tests override them. The debug-build switch is a
// run-time value so that tests can turn it on and off.
class ProjectSettings {
public:
    static void declare(const std::string& key, Value default_value);
    static bool has(const std::string& key);
    static Value get(const std::string& key, const Value& fallback = Value());
    static bool get_bool(const std::string& key, bool fallback = false);
    static double get_number(const std::string& key, double fallback = 0.0);
    static std::string get_string(const std::string& key, const std::string& fallback = "");
    static void set(const std::string& key, Value value);
    // "KEY=VALUE" from the command line: the value is read as the declared key's kind
    // (true/false, a number, or text). False with a message when the key is unknown or the
    // value does not fit its kind.
    static bool override_from_text(const std::string& assignment, std::string& error);
    // Back to the declared defaults.
    static void reset();

    static bool is_debug_build();
    static void set_debug_build(bool on);
};

}  // namespace qm
