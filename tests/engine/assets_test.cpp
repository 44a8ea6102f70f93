/*
 * Points the asset root at a real folder, a missing one and a plain file, directly or through the
 * environment, and counts the log lines that failed lookups leave. The root, the environment
 * variable and the log are shared by the whole process, so each case clears the log first and the
 * end restores the other two.
 */
#include "engine/assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/log.h"

namespace {

namespace fs = std::filesystem;
using engine::Assets;
using engine::Debug;

// A missing asset folder makes every sprite, sound and text fail on its own; one line names the
// folder that was looked for and the way to point elsewhere, and later lookups add nothing.
TEST(Assets, AnAssetFolderThatIsNotThereIsNamedOnce) {
    // The process id keeps test runs at the same time from deleting each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("tavrenhold_assets_root_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Baked");
    std::ofstream(dir / "AFile") << "not a folder";
    const std::string previousRoot = Assets::Root();
    // Empty means the variable was not set, so the end can tell unsetting it from putting a value
    // back.
    std::optional<std::string> previousEnv;
    if (const char* env = std::getenv("TAVRENHOLD_ASSETS")) previousEnv = env;

    const struct {
        const char* what;
        std::string root;
        bool fromEnvironment;
        const char* said;  // nullptr: nothing
    } cases[] = {
        {"a folder", (dir / "Baked").string(), false, nullptr},
        {"no such folder", (dir / "Missing").string(), false, " does not exist"},
        {"a file", (dir / "AFile").string(), false, " is not a folder"},
        {"no such folder from the environment", (dir / "Elsewhere").string(), true,
         " (from TAVRENHOLD_ASSETS) does not exist"},
    };
    for (const auto& c : cases) {
        Debug::Clear();
        if (c.fromEnvironment) {
            ::setenv("TAVRENHOLD_ASSETS", c.root.c_str(), 1);
            Assets::SetRoot("");
        } else {
            Assets::SetRoot(c.root);
        }
        // The lookup fails in all cases, even in the real folder, which is empty; three tries show
        // that the complaint comes once and not per lookup.
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(Assets::FindFile("Textures/Thing", {".png"})) << c.what;
        EXPECT_EQ(Assets::Root(), c.root) << c.what;
        const std::string named = "asset folder \"" + c.root + "\"";
        // The shorter text is counted first, so a second line about the same folder with other
        // wording would be noticed too.
        EXPECT_EQ(Debug::Count(named), c.said ? 1u : 0u) << c.what;
        if (c.said) {
            EXPECT_EQ(Debug::Count(named + c.said), 1u) << c.what;
            EXPECT_EQ(Debug::Count("TAVRENHOLD_ASSETS can name the folder of baked assets"), 1u) << c.what;
        }
    }

    if (previousEnv) {
        ::setenv("TAVRENHOLD_ASSETS", previousEnv->c_str(), 1);
    } else {
        ::unsetenv("TAVRENHOLD_ASSETS");
    }
    Assets::SetRoot(previousRoot);
    fs::remove_all(dir);
}

}  // namespace
