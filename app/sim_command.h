#pragma once
#include <ostream>

#include "app/sim_options.h"

namespace app {

// Builds the scene headless, runs the frames and prints the summary line. Returns the exit code.
int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
