#include "engine/assets.h"

#include <cstdlib>

#include "engine/log.h"
#include "engine/storage.h"

#ifndef TAVRENHOLD_BUILD_ASSET_DIR
#define TAVRENHOLD_BUILD_ASSET_DIR "assets"
#endif

namespace engine {
namespace {

std::string& RootSlot() {
    static std::string root;
    return root;
}

bool IsSafeAssetPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

}  // namespace

const std::string& Assets::Root() {
    std::string& root = RootSlot();
    if (root.empty()) {
        const char* env = std::getenv("TAVRENHOLD_ASSETS");
        root = (env && *env) ? env : TAVRENHOLD_BUILD_ASSET_DIR;
    }
    return root;
}

void Assets::SetRoot(std::string root) { RootSlot() = std::move(root); }

std::optional<std::string> Assets::FindFile(const std::string& assetPath,
                                            const std::vector<std::string>& extensions) {
    if (!IsSafeAssetPath(assetPath)) {
        Debug::WriteOnce(LogLevel::ERROR, "refused asset path " + assetPath,
                         "refused asset path \"" + assetPath + "\"");
        return std::nullopt;
    }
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
    if (!text) Debug::LogError("text asset \"" + assetPath + "\" not read: " + error);
    return text;
}

}  // namespace engine
