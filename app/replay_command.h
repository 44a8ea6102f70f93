#pragma once
// `tavrenhold sim --replay FILE`: a recorded battle played back headless, as fast as it goes.
#include <ostream>

#include "app/sim_options.h"

namespace app {

// Exit code: 0 when every frame asked for was played in step with the recording, 1 when the file
// cannot be read, the replay parts from its recording, it was cut off, or an output cannot be
// written.
int RunReplay(const SimOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
