#pragma once
// Assets by path: the game names sprites, textures and text resources by paths such as
// "Sprites/Bases/Base1" or "Translations/Translations"; they resolve to baked files below the
// asset root ("<root>/Sprites/Bases/Base1.png").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Assets {
public:
    // The folder of baked assets: SetRoot, else $TAVRENHOLD_ASSETS, else the build's own folder.
    // One log line names it when it is not there.
    static const std::string& Root();
    static void SetRoot(std::string root);
    // Sets the root for the program in exeDir, unless $TAVRENHOLD_ASSETS is set: the installed
    // layout <exeDir>/../share/games/tavrenhold, else a build tree's <exeDir>/../assets, the first
    // that holds baked assets; neither leaves the build's own folder. Returns the root.
    static const std::string& UseFolderBeside(const std::string& exeDir);
    // Bumped by every SetRoot, so that what is read once per root is read again.
    static std::uint64_t RootGeneration();
    // The file for an asset path with one of the extensions, or nothing. Paths that would leave
    // the root (absolute, or with "..") are refused.
    static std::optional<std::string> FindFile(const std::string& assetPath,
                                               const std::vector<std::string>& extensions);
    // A text resource (".txt", ".csv" or ".json"), at most maxBytes long.
    static std::optional<std::string> LoadText(const std::string& assetPath, std::size_t maxBytes = 8 << 20);
};

}  // namespace engine
