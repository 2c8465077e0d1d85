/*
 * Starts the game from the command line: it answers help and version requests, takes the user
 * folder for itself, applies the settings and runs the application, whose result becomes the exit
 * code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "GameBoot.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Paths.h"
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
    // One game at a time on a user folder: a second one would sweep away the first one's
    // unfinished saves and write over its files, so it stops before it touches anything.
    if (!parsed.options.user_dir.empty()) qm::Paths::set_user_dir_override(parsed.options.user_dir);
    // Taken after the override, so the lock is on the folder really used. It is declared before
    // app and so outlives it: the folder stays locked until the application is gone.
    const qm::FolderLock user_folder(qm::Paths::user_dir());
    if (user_folder.taken_by_another()) {
        std::fprintf(stderr, "quillmoor: Quillmoor is already running with the user folder '%s'; this start stops and changes nothing\n",
                     qm::Paths::user_dir().c_str());
        return 1;
    }
    // No lock, yet no other game either: that is worth a warning, and the start goes on.
    if (!user_folder.held()) std::fprintf(stderr, "quillmoor: warning: %s\n", user_folder.refusal().c_str());
    qm::declare_project_settings();
    // Overrides come after the declarations, in the order given. The first one refused ends the
    // start with 2, as a bad command line does.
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
