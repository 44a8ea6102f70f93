/*
 * Looks a bug's row up by linear search; the pointer leads into the constant table, so it never
 * dangles.
 */
#include "game/bugs/bug_kinds.h"

#include <algorithm>

namespace game {

const BugKind* FindBugKind(int bugID) {
    const auto* row = std::find_if(kBugKinds.begin(), kBugKinds.end(),
                                   [bugID](const BugKind& kind) { return kind.bugID == bugID; });
    return row == kBugKinds.end() ? nullptr : &*row;
}

}  // namespace game
