#include "engine/assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/log.h"

namespace {

namespace fs = std::filesystem;
using engine::Assets;
using engine::Debug;

// Puts the asset root and $TAVRENHOLD_ASSETS back as they were, and removes the test's folder.
class RestoredAssetRoot {
public:
    explicit RestoredAssetRoot(fs::path dir) : dir_(std::move(dir)), root_(Assets::Root()) {
        if (const char* env = std::getenv("TAVRENHOLD_ASSETS")) env_ = env;
    }
    ~RestoredAssetRoot() {
        if (env_) {
            ::setenv("TAVRENHOLD_ASSETS", env_->c_str(), 1);
        } else {
            ::unsetenv("TAVRENHOLD_ASSETS");
        }
        Assets::SetRoot(root_);
        fs::remove_all(dir_);
    }
    RestoredAssetRoot(const RestoredAssetRoot&) = delete;
    RestoredAssetRoot& operator=(const RestoredAssetRoot&) = delete;

private:
    fs::path dir_;
    std::string root_;
    std::optional<std::string> env_;
};

// A missing asset folder makes every sprite, sound and text fail on its own; one line names the
// folder that was looked for and the way to point elsewhere, and later lookups add nothing.
TEST(Assets, AnAssetFolderThatIsNotThereIsNamedOnce) {
    const fs::path dir = fs::temp_directory_path() / ("tavrenhold_assets_root_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Baked");
    std::ofstream(dir / "AFile") << "not a folder";
    const RestoredAssetRoot restore(dir);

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
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(Assets::FindFile("Textures/Thing", {".png"})) << c.what;
        EXPECT_EQ(Assets::Root(), c.root) << c.what;
        const std::string named = "asset folder \"" + c.root + "\"";
        EXPECT_EQ(Debug::Count(named), c.said ? 1u : 0u) << c.what;
        if (c.said) {
            EXPECT_EQ(Debug::Count(named + c.said), 1u) << c.what;
            EXPECT_EQ(Debug::Count("TAVRENHOLD_ASSETS can name the folder of baked assets"), 1u) << c.what;
        }
    }
}

// The program finds its assets from its own folder: an installed or unpacked package's
// share/games/tavrenhold before a build tree's assets, a folder counting only when it holds the
// bake (an empty or half-removed install does not), and $TAVRENHOLD_ASSETS over both.
TEST(Assets, TheFolderBesideTheProgramIsTheInstalledOneThenTheBuildTrees) {
    const fs::path dir =
        fs::temp_directory_path() / ("tavrenhold_assets_beside_" + std::to_string(::getpid()));
    const RestoredAssetRoot restore(dir);
    const fs::path exeDir = dir / "usr" / "games";
    const fs::path installed = dir / "usr" / "share" / "games" / "tavrenhold";
    const fs::path built = dir / "usr" / "assets";
    const std::string fallback = (dir / "Fallback").string();

    const struct {
        const char* what;
        bool installedBaked, installedEmpty, builtBaked;
        const char* env;
        std::string expected;
    } cases[] = {
        {"both", true, false, true, nullptr, installed.string()},
        {"a build tree only", false, false, true, nullptr, built.string()},
        {"an install without its bake", false, true, true, nullptr, built.string()},
        {"neither", false, true, false, nullptr, fallback},
        {"the environment", true, false, true, "/elsewhere", "/elsewhere"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(exeDir);
        for (auto [folder, baked, empty] : {std::tuple{installed, c.installedBaked, c.installedEmpty},
                                            std::tuple{built, c.builtBaked, false}}) {
            if (empty || baked) fs::create_directories(folder / "Translations");
            if (baked) std::ofstream(folder / "Translations" / "Translations.txt") << "key\ttext\n";
        }
        if (c.env) {
            ::setenv("TAVRENHOLD_ASSETS", c.env, 1);
            Assets::SetRoot("");
        } else {
            ::unsetenv("TAVRENHOLD_ASSETS");
            Assets::SetRoot(fallback);
        }
        EXPECT_EQ(Assets::UseFolderBeside(exeDir.string()), c.expected) << c.what;
        EXPECT_EQ(Assets::Root(), c.expected) << c.what;
    }
}

}  // namespace
