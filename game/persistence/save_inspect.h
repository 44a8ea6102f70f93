#pragma once
// `tavrenhold save dump FILE` and `tavrenhold save check FILE`: a profile or level save printed as
// JSON with the records' member names, or checked. Bad files get one line on err.
#include <ostream>
#include <string>
#include <vector>

namespace game::persistence {

// args are the words after "save": {"dump", FILE}, {"check", FILE}, {"--help"}.
// Returns the exit code: 0 success, 1 unreadable file (one line on err), 2 bad usage.
int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace game::persistence
