#pragma once
// The tavrenhold command line: `play` (default), `sim`, `save`. Exit codes: 0 success, 1 bad
// input, 2 bad usage, 3 no window could be opened.
#include <ostream>
#include <string>
#include <vector>

namespace app {

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
