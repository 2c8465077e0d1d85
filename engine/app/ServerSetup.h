#pragma once

namespace qm {

class Application;

// Adds the platform servers (window and drawing, input, sound, physics) the run asks for.
void install_servers(Application& app);

}  // namespace qm
