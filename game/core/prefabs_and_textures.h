#pragma once
// The asset catalogue: template objects, sprites and textures by fixed cache name and asset
// path. The first request for a name loads the asset and remembers it; later requests with the
// same name are answered from the cache. A failed load is cached as an empty entry and tried
// again at the next request. The cache is a short linear list (a few dozen entries).
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/template_registry.h"
#include "game/core/singleton_mono.h"

namespace game {

// A texture is a whole image; it is kept in the same form as a sprite of that image.
using TexturePtr = engine::SpritePtr;

struct PrefabData {
    std::string prefabName;
    const engine::Template* prefabObject = nullptr;
};
struct SpriteData {
    std::string spriteName;
    engine::SpritePtr spriteObject;
};
struct TextureData {
    std::string textureName;
    TexturePtr textureObject;
};

class PrefabsAndTextures : public SingletonMono<PrefabsAndTextures> {
public:
    const engine::Template* GetThisPrefab(const std::string& name, const std::string& path);
    engine::SpritePtr GetThisSprite(const std::string& name, const std::string& path);
    TexturePtr GetThisTexture(const std::string& textureName1, const std::string& path);

    // Robot name by botID as used in paths; "Loader" for unknown ids.
    static std::string GetRobotString(int robotID);

    // Templates.
    const engine::Template* GetBasePrefab();
    const engine::Template* GetPrefabForThisBotID(int botID);
    const engine::Template* GetBugPrefabWithThisID(int id);
    const engine::Template* GetOrePrefab();
    const engine::Template* GetPlantPrefabBasedOnPlantID(int plantID);
    const engine::Template* GetRandomPlantPrefabDependingOnLevel();
    const engine::Template* GetTurretFoundationPrefab();
    const engine::Template* GetTrapFoundationPrefab();
    const engine::Template* GetTurretPrefabWithThisID(int id);
    const engine::Template* GetTrapPrefabWithThisID(int id);
    const engine::Template* GetCannonBulletPrefab();
    const engine::Template* GetRocketPrefab();
    const engine::Template* GetContainerPrefab();
    const engine::Template* GetContainerPrefab2();
    const engine::Template* GetContainerReweadPrefab();
    const engine::Template* GetDamageTextPrefab();
    const engine::Template* GetCloudSquarePrefab();
    const engine::Template* GetbaseSelectionFrameEffectPrefab();
    const engine::Template* GetClickOnAFieldEffectPrefab();
    const engine::Template* GetbaseExplosionPrefab();
    const engine::Template* GetRocketExplosionPrefab();
    const engine::Template* GetBugExplosionPrefab();
    const engine::Template* GetBuildBasePopUpPrefab();
    const engine::Template* GetBuildTurretPopUpPrefab();
    const engine::Template* GetBuildTrapPopUpPrefab();
    const engine::Template* GetMenuButtonPrefab();
    const engine::Template* GetMenuButtonBackgroundImageprefab(int levelID);
    const engine::Template* GetTutorialPrefabWithThisNumber(int number);

    // Sprites.
    engine::SpritePtr GetSpriteForThisBotID(int botID);
    engine::SpritePtr GetSpriteForThisBotWithoutShadow(int botID);
    engine::SpritePtr GetSignalSpriteForThisBotID(int botID);
    engine::SpritePtr GetFightModeSpriteForThisBotID(int botID);
    engine::SpritePtr GetLoadSpriteForThisBotID(int botID);
    engine::SpritePtr GetSpriteForThisPlant(int plandID);
    engine::SpritePtr GetOreSpriteOfThisStage(int stage);
    engine::SpritePtr GetBaseUnfinishedSprite();
    engine::SpritePtr GetBaseFinishedSprite();
    engine::SpritePtr GetTurretSpritebasedOnTurretID(int id);
    engine::SpritePtr GetCannonSprite(bool isActive);
    engine::SpritePtr GetRocketLauncherSprite(bool isActive);
    engine::SpritePtr GetContainerSpriteOpen();
    engine::SpritePtr GetContainerSpriteOpen2();
    engine::SpritePtr GetContainerSpriteClosed2();
    engine::SpritePtr GetClockSprite();
    engine::SpritePtr GetSpriteForBuiltBaseSign();
    engine::SpritePtr GetSpriteForNonBuiltBaseSign();
    engine::SpritePtr GetBasePopUpBuySprite();
    engine::SpritePtr GetBasePopUpBuySpriteGrey();
    engine::SpritePtr GetMenuBoxFullSprite();
    engine::SpritePtr GetMenuBoxEmptySprite();
    engine::SpritePtr GetNorrowickSpriteWithThisID(int id);

    // The plant kind the random choice picks for a level, given the draws it makes in turn.
    static int PlantIDForLevel(int levelID);

    // Read access for tests and tools: the cache lists in the order entries were added.
    const std::vector<PrefabData>& prefabEntries() const { return prefabDataList; }
    const std::vector<SpriteData>& spriteEntries() const { return spriteDataList; }
    const std::vector<TextureData>& textureEntries() const { return textureDataList; }

private:
    std::vector<PrefabData> prefabDataList;
    std::vector<SpriteData> spriteDataList;
    std::vector<TextureData> textureDataList;
};

}  // namespace game
