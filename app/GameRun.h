#pragma once
// One run of the game: sets up the data folder, the stored settings, the assets and the content,
// picks the backend for the mode, plays the script and runs frames until the run is over.
#include "app/RunOptions.h"

namespace app {

// Returns the process's exit code.
int RunGame(const RunOptions& options, const char* argv0);

}  // namespace app
