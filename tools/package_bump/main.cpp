// package_bump [PROJECT_DIR]: copies the version of PROJECT_DIR/package.json (the current
// directory by default) into PROJECT_DIR/export_presets.cfg.
#include <iostream>
#include <string>

#include "tools/package_bump/PackageBump.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::cout << "usage: package_bump [PROJECT_DIR]\n";
        return argc > 2 ? 2 : 0;
    }
    const std::string project = argc == 2 ? argv[1] : ".";
    return qm::PackageBump::exit_code(qm::PackageBump::run(project, std::cout));
}
