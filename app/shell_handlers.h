#pragma once

namespace app {

// Registers the shell's handlers under the names the window designs bind.
void registerShellHandlers();

}  // namespace app
