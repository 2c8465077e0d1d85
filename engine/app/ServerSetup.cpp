#include "engine/app/ServerSetup.h"

#include "engine/app/Application.h"

namespace qm {

void install_servers(Application& app) {
    // Each platform module adds its server here, in frame order: input, physics, drawing, sound.
    (void)app;
}

}  // namespace qm
