#pragma once
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"

namespace qm {

// Reads the program's arguments. Unknown flags, missing values and numbers out of range
// are refused with a message.
class CommandLine {
public:
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    struct Result {
        Action action = Action::Run;
        AppOptions options;
        std::string message;
    };

    static Result parse(const std::vector<std::string>& args);
    static std::string usage(const std::string& program);
};

}  // namespace qm
