/*
 * Turns asset paths into files below one process-wide root folder. The root is chosen lazily by
 * Root(), or set by SetRoot, which UseFolderBeside calls when it finds a baked folder near the
 * program. FindFile vets the path and then tries extensions below that root, and LoadText reads
 * what FindFile returns.
 */
#include "engine/assets.h"

#include <cstdlib>
#include <filesystem>

#include "engine/log.h"
#include "engine/storage.h"

#ifndef TAVRENHOLD_BUILD_ASSET_DIR
#define TAVRENHOLD_BUILD_ASSET_DIR "assets"
#endif

namespace engine {
namespace {

struct RootState {
    // Empty means not chosen yet; Root() then picks a folder.
    std::string root;
    bool fromEnvironment = false;
    bool checked = false;  // whether the folder was looked at since it was set
    std::uint64_t generation = 0;
};

RootState& RootSlot() {
    static RootState state;
    return state;
}

bool IsSafeAssetPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash yields one last empty part: "a/" ends with
    // start at 2, equal to its size, and is refused like "a//b".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

// Every bake writes the translations, whatever else the build leaves out.
bool HoldsBakedAssets(const std::filesystem::path& folder) {
    // The error_code overload turns a file system failure into false instead of an exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "Translations" / "Translations.txt", ec);
}

}  // namespace

const std::string& Assets::UseFolderBeside(const std::string& exeDir) {
    const char* env = std::getenv("TAVRENHOLD_ASSETS");
    if (!(env && *env) && !exeDir.empty()) {
        const std::filesystem::path up = std::filesystem::path(exeDir) / "..";
        for (const std::filesystem::path& candidate :
             {up / "share" / "games" / "tavrenhold", up / "assets"}) {
            if (HoldsBakedAssets(candidate)) {
                // Normalising drops the ".." as text: "/opt/x/bin/../assets" becomes
                // "/opt/x/assets".
                SetRoot(candidate.lexically_normal().string());
                break;
            }
        }
    }
    return Root();
}

const std::string& Assets::Root() {
    RootState& s = RootSlot();
    // Choosing here leaves the generation alone; only SetRoot raises it. An environment variable
    // that is set but empty counts as unset.
    if (s.root.empty()) {
        const char* env = std::getenv("TAVRENHOLD_ASSETS");
        s.fromEnvironment = env && *env;
        s.root = s.fromEnvironment ? env : TAVRENHOLD_BUILD_ASSET_DIR;
    }
    if (!s.checked) {
        // Marked before looking, so the disk is examined once per SetRoot, whatever the outcome.
        s.checked = true;
        // Without it every sprite, sound and text is missing, each for itself; say why once.
        std::error_code ec;
        bool exists = std::filesystem::exists(s.root, ec);
        if (!exists || !std::filesystem::is_directory(s.root, ec)) {
            Debug::WriteOnce(LogLevel::ERROR, "asset folder " + s.root,
                             "asset folder \"" + s.root + "\"" +
                                 (s.fromEnvironment ? " (from TAVRENHOLD_ASSETS)" : "") +
                                 (exists ? " is not a folder" : " does not exist") +
                                 "; no sprite, sound or text can be loaded (TAVRENHOLD_ASSETS can name the "
                                 "folder of baked assets)");
        }
    }
    return s.root;
}

void Assets::SetRoot(std::string root) {
    RootState& s = RootSlot();
    s.root = std::move(root);
    s.fromEnvironment = false;
    // The new folder is not examined here; clearing this makes the next Root() call do it.
    s.checked = false;
    ++s.generation;
}

std::uint64_t Assets::RootGeneration() { return RootSlot().generation; }

std::optional<std::string> Assets::FindFile(const std::string& assetPath,
                                            const std::vector<std::string>& extensions) {
    if (!IsSafeAssetPath(assetPath)) {
        Debug::WriteOnce(LogLevel::ERROR, "refused asset path " + assetPath,
                         "refused asset path \"" + assetPath + "\"");
        return std::nullopt;
    }
    // The order of extensions is the preference: the first existing file wins. A miss is not
    // logged here, unlike a refused path.
    for (const std::string& ext : extensions) {
        std::string file = Root() + "/" + assetPath + ext;
        if (Storage::FileExists(file)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::LoadText(const std::string& assetPath, std::size_t maxBytes) {
    auto file = FindFile(assetPath, {".txt", ".csv", ".json"});
    if (!file) return std::nullopt;
    std::string error;
    auto text = Storage::ReadFile(*file, maxBytes, &error);
    // Only a file that was found but could not be read is logged; a missing one returns nothing
    // silently above.
    if (!text) Debug::LogError("text asset \"" + assetPath + "\" not read: " + error);
    return text;
}

}  // namespace engine
