#include <cstdio>
#include <string>
#include <vector>

#include "GameBoot.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/ProjectSettings.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const qm::CommandLine::Result parsed = qm::CommandLine::parse(args);
    switch (parsed.action) {
        case qm::CommandLine::Action::ShowHelp:
            std::fputs(qm::CommandLine::usage("quillmoor").c_str(), stdout);
            return 0;
        case qm::CommandLine::Action::ShowVersion:
            std::printf("Quillmoor %s\n", QUILLMOOR_VERSION);
            return 0;
        case qm::CommandLine::Action::Refuse:
            std::fprintf(stderr, "quillmoor: %s\n", parsed.message.c_str());
            return 2;
        case qm::CommandLine::Action::Run:
            break;
    }
    qm::declare_project_settings();
    for (const std::string& assignment : parsed.options.settings) {
        std::string error;
        if (!qm::ProjectSettings::override_from_text(assignment, error)) {
            std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
            return 2;
        }
    }
    qm::Application app(parsed.options);
    qm::boot_game(app);
    return app.run();
}
