/*
 * Gives each distinct texture path a small number that lasts for the whole run, and turns numbers
 * back into paths.
 */
#include "engine/render/texture_id.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Table {
    std::vector<std::string> files{std::string()};  // index 0 is kNoTexture
    std::unordered_map<std::string, TextureId> ids;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

TextureId TextureIds::Intern(const std::string& file) {
    if (file.empty()) return kNoTexture;
    Table& t = TheTable();
    // The size before the push is the new path's index, so the first file gets 1; a known path
    // keeps its old number.
    auto [it, added] = t.ids.emplace(file, static_cast<TextureId>(t.files.size()));
    if (added) t.files.push_back(file);
    return it->second;
}

const std::string& TextureIds::File(TextureId id) {
    const Table& t = TheTable();
    return id < t.files.size() ? t.files[id] : t.files[0];
}

std::size_t TextureIds::Count() { return TheTable().files.size(); }

}  // namespace engine
