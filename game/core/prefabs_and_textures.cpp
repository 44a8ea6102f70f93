/*
 * Turns robot, bug, plant, turret, trap and level numbers into asset names and paths, and hands
 * back the template or sprite stored under them. The getters choose a cache name and a path and
 * pass both to GetThisPrefab or GetThisSprite, which search their own list first and load on a
 * miss. Lookups compare the name alone, so a name has to stand for one path wherever it is used.
 * The three lists are the only state kept here; they grow by appending and nothing in this code
 * removes an entry. The getters may be called in any order, since each one loads what it needs.
 */
#include "game/core/prefabs_and_textures.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/sprite_loader.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/print_wrapper.h"

namespace game {
namespace {

// Plain decimal without padding, so 3 becomes "3"; the results become part of cache names and
// asset paths.
std::string Num(int n) { return std::to_string(n); }

}  // namespace

// Walks the list for a filled entry with this name and otherwise asks the template registry for
// the path. The path plays no part in the match: a second call with the same name and another path
// gets the template of the first. The result may be nullptr, which callers have to expect.
const engine::Template* PrefabsAndTextures::GetThisPrefab(const std::string& name, const std::string& path) {
    for (const PrefabData& entry : prefabDataList) {
        if (entry.prefabName != name) continue;
        if (entry.prefabObject) return entry.prefabObject;
        // Reached for an entry left by an earlier failed load. The loop goes on instead of
        // returning, because a later entry of the same name may hold the template from a retry
        // that succeeded.
        engine::Debug::LogError("ERROR! prefabData with filled name ( " + name +
                                " ) but null prefabObject at path: " + path);
    }
    // Reached when the name is new or when its entries so far are all empty, which is how a failed
    // load gets its retry.
    const engine::Template* loaded = world().templates().Find(path);
    if (!loaded) engine::Debug::LogError("ERROR! no object at this path! " + path);
    // Appended even when the load failed. This has to stay outside the loop above, since growing
    // the vector would invalidate the iteration. The returned pointer is the registry's own and
    // not one into the list, so later growth does not affect it.
    prefabDataList.push_back(PrefabData{name, loaded});
    return loaded;
}

// Works like GetThisPrefab on the sprite list, except that empty entries are passed over without a
// message. A failed load is reported by cache name, not by path, and gives back an empty pointer.
engine::SpritePtr PrefabsAndTextures::GetThisSprite(const std::string& name, const std::string& path) {
    for (const SpriteData& entry : spriteDataList) {
        if (entry.spriteName == name && entry.spriteObject) return entry.spriteObject;
    }
    engine::SpritePtr loaded = engine::SpriteLoader::LoadIfPresent(path);
    if (!loaded) PrintWrapper::Print("ERROR! no sprite at this path for this object: " + name);
    spriteDataList.push_back(SpriteData{name, loaded});
    return loaded;
}

// Uses the same loader as GetThisSprite but a list of its own, so a texture and a sprite may share
// a name without answering for each other.
TexturePtr PrefabsAndTextures::GetThisTexture(const std::string& textureName1, const std::string& path) {
    for (const TextureData& entry : textureDataList) {
        if (entry.textureName == textureName1 && entry.textureObject) return entry.textureObject;
    }
    TexturePtr loaded = engine::SpriteLoader::LoadIfPresent(path);
    if (!loaded) PrintWrapper::Print("ERROR! no texture at this path for this object: " + textureName1);
    textureDataList.push_back(TextureData{textureName1, loaded});
    return loaded;
}

// The returned word goes into both cache names and paths, so changing one changes which assets are
// looked up for templates and for all robot sprites.
std::string PrefabsAndTextures::GetRobotString(int robotID) {
    switch (robotID) {
        case 1: return "Miner";
        case 2: return "Fighter";
        case 3: return "Defender";
        case 4: return "Builder";
        default: return "Loader";
    }
}

// --- Templates ---------------------------------------------------------------------------

const engine::Template* PrefabsAndTextures::GetBasePrefab() {
    return GetThisPrefab("baseprefab", "Prefabs/Base/BasePrefab");
}

// Bot 2 gives the name "Fighterprefab" and the path "Prefabs/Robots/FighterPrefab". Ids that fall
// back to "Loader" share one cache name with each other.
const engine::Template* PrefabsAndTextures::GetPrefabForThisBotID(int botID) {
    std::string robot = GetRobotString(botID);
    return GetThisPrefab(robot + "prefab", "Prefabs/Robots/" + robot + "Prefab");
}

// The id is not range-checked; one without an asset ends as a failed load in GetThisPrefab.
const engine::Template* PrefabsAndTextures::GetBugPrefabWithThisID(int id) {
    return GetThisPrefab("bug" + Num(id), "Prefabs/Bugs/Bug" + Num(id) + "Prefab");
}

const engine::Template* PrefabsAndTextures::GetOrePrefab() {
    return GetThisPrefab("orePrefab", "Prefabs/Ore/OrePrefab");
}

const engine::Template* PrefabsAndTextures::GetPlantPrefabBasedOnPlantID(int plantID) {
    std::string name = "Plant" + Num(plantID) + "Prefab";
    return GetThisPrefab(name, "Prefabs/Plants/" + name);
}

// Chooses among three plant kinds with one or two draws. Level 1 with draws 0.5 and 0.7 gives 5:
// 0.5 is not below 0.33, and 0.7 is not below 0.66.
int PrefabsAndTextures::PlantIDForLevel(int levelID) {
    // Each draw is made only when the rule reaches it.
    auto pick = [](float first, int a, int b, int c) {
        // The second threshold applies to what the first draw left over. With draws uniform from 0
        // to 1, level 0 gives kind 1 at 0.4, kind 2 at 0.6 * 0.66 = 0.396 and kind 3 at the
        // remaining 0.204.
        if (engine::Random::Value() < first) return a;
        if (engine::Random::Value() < 0.66f) return b;
        return c;
    };
    switch (levelID) {
        case 0: return pick(0.4f, 1, 2, 3);
        case 1: return pick(0.33f, 2, 4, 5);
        case 2: return pick(0.33f, 2, 6, 7);
        case 3: return pick(0.33f, 8, 9, 10);
        case 4: return pick(0.1f, 1, 2, 3);
        // Levels outside 0 to 4 give kind 1 without using up a random draw.
        default: return 1;
    }
}

const engine::Template* PrefabsAndTextures::GetRandomPlantPrefabDependingOnLevel() {
    BattleData* battle = BattleData::Instance();
    // Without a battle the choice follows the rule for level 0.
    return GetPlantPrefabBasedOnPlantID(PlantIDForLevel(battle ? battle->currentLevelID : 0));
}

const engine::Template* PrefabsAndTextures::GetTurretFoundationPrefab() {
    return GetThisPrefab("turretFoundationPrefab", "Prefabs/Turrets/TurretFoundationPrefab");
}

const engine::Template* PrefabsAndTextures::GetTrapFoundationPrefab() {
    return GetThisPrefab("trapFoundationPrefab", "Prefabs/Traps/TrapFoundationPrefab");
}

// Id 0 and any id outside 1 to 3 give the cannon, so unlike the trap lookup an unknown kind still
// yields a turret.
const engine::Template* PrefabsAndTextures::GetTurretPrefabWithThisID(int id) {
    switch (id) {
        case 1: return GetThisPrefab("rocketlauncherPrefab", "Prefabs/Turrets/RocketLauncherPrefab");
        case 2: return GetThisPrefab("oreGeneratorPrefab", "Prefabs/Turrets/OreGeneratorPrefab");
        case 3: return GetThisPrefab("energyGeneratorPrefab", "Prefabs/Turrets/EnergyGeneratorPrefab");
        default: return GetThisPrefab("cannonPrefab", "Prefabs/Turrets/CannonPrefab");
    }
}

// An unknown kind returns before the cache is touched, so it leaves no empty entry behind.
const engine::Template* PrefabsAndTextures::GetTrapPrefabWithThisID(int id) {
    switch (id) {
        case 0: return GetThisPrefab("iceTrap", "Prefabs/Traps/IceTrap");
        case 1: return GetThisPrefab("fireTrap", "Prefabs/Traps/FireTrap");
        case 2: return GetThisPrefab("shieldtrap", "Prefabs/Traps/ShieldTrap");
        default:
            // Only kinds 0 to 2 exist; an unknown kind is a failed load like any other.
            engine::Debug::LogError("ERROR! no trap of kind " + Num(id));
            return nullptr;
    }
}

const engine::Template* PrefabsAndTextures::GetCannonBulletPrefab() {
    return GetThisPrefab("cannonBulletPrefab", "Prefabs/Turrets/BulletPrefab");
}
const engine::Template* PrefabsAndTextures::GetRocketPrefab() {
    return GetThisPrefab("rocketPrefab", "Prefabs/Turrets/RocketPrefab");
}
const engine::Template* PrefabsAndTextures::GetContainerPrefab() {
    return GetThisPrefab("container", "Prefabs/Containers/ContainerPrefab");
}
const engine::Template* PrefabsAndTextures::GetContainerPrefab2() {
    return GetThisPrefab("container2", "Prefabs/Containers/Container2Prefab");
}
const engine::Template* PrefabsAndTextures::GetContainerReweadPrefab() {
    return GetThisPrefab("containerReward", "Prefabs/UI/ContainerReward");
}
const engine::Template* PrefabsAndTextures::GetDamageTextPrefab() {
    return GetThisPrefab("damageText", "Prefabs/UI/DamageTextPrefab");
}
const engine::Template* PrefabsAndTextures::GetCloudSquarePrefab() {
    return GetThisPrefab("cloudSquarePrefab", "Prefabs/CloudSquarePrefab");
}
const engine::Template* PrefabsAndTextures::GetbaseSelectionFrameEffectPrefab() {
    return GetThisPrefab("baseSelectionFrameEffect", "Prefabs/VFX/BaseSelectionFrameEffectPrefab");
}
const engine::Template* PrefabsAndTextures::GetClickOnAFieldEffectPrefab() {
    return GetThisPrefab("ScrenTapEffectPrefab", "Prefabs/VFX/ScrenTapEffectPrefab");
}
const engine::Template* PrefabsAndTextures::GetbaseExplosionPrefab() {
    return GetThisPrefab("baseExplosion", "Prefabs/VFX/BaseDestructionPrefab");
}
const engine::Template* PrefabsAndTextures::GetRocketExplosionPrefab() {
    return GetThisPrefab("rocketExplosion", "Prefabs/VFX/RocketExplosionPrefab");
}
const engine::Template* PrefabsAndTextures::GetBugExplosionPrefab() {
    return GetThisPrefab("bugExplosion", "Prefabs/VFX/BugExplosionPrefab");
}
const engine::Template* PrefabsAndTextures::GetBuildBasePopUpPrefab() {
    return GetThisPrefab("buildBasePopUpPrefab", "Prefabs/UI/BuildPricePopUpPrefab");
}
const engine::Template* PrefabsAndTextures::GetBuildTurretPopUpPrefab() {
    return GetThisPrefab("buildTurretPopUpPrefab", "Prefabs/UI/BuildPriceTurretPopUpPrefab");
}
const engine::Template* PrefabsAndTextures::GetBuildTrapPopUpPrefab() {
    return GetThisPrefab("buildTrapPopUpPrefab", "Prefabs/UI/BuildPriceTrapPopUpPrefab");
}

// The path doubles as the cache name, which keeps the two in step.
const engine::Template* PrefabsAndTextures::GetMenuButtonPrefab() {
    const std::string path = "Prefabs/MenuButtons/ButtonPrefab";
    return GetThisPrefab(path, path);
}

const engine::Template* PrefabsAndTextures::GetMenuButtonBackgroundImageprefab(int levelID) {
    // Level ids count from 0 and the assets from 1, so level 0 asks for "ButtonBackroundPrefab1".
    // The spelling is part of the lookup path and must match the asset's.
    std::string path = "Prefabs/MenuButtons/ButtonBackroundPrefab" + Num(levelID + 1);
    return GetThisPrefab(path, path);
}

const engine::Template* PrefabsAndTextures::GetTutorialPrefabWithThisNumber(int number) {
    // The zero is a fixed part of the name and not padding: 3 gives "Tutorial03" and 10 gives
    // "Tutorial010".
    std::string name = "Tutorial0" + Num(number);
    return GetThisPrefab(name, "Prefabs/Tutorial/" + name);
}

// --- Sprites -----------------------------------------------------------------------------

engine::SpritePtr PrefabsAndTextures::GetSpriteForThisBotID(int botID) {
    std::string robot = GetRobotString(botID);
    // The other robot sprites add a suffix to this name, as in "Minersprite" and
    // "MinerspriteSignal". Names are compared whole, so the shared beginning causes no mix-up.
    return GetThisSprite(robot + "sprite", "Textures/Robots/" + robot);
}
engine::SpritePtr PrefabsAndTextures::GetSpriteForThisBotWithoutShadow(int botID) {
    std::string robot = GetRobotString(botID);
    return GetThisSprite(robot + "WithoutShadow", "Textures/Robots/" + robot + "WithoutShadow");
}
engine::SpritePtr PrefabsAndTextures::GetSignalSpriteForThisBotID(int botID) {
    std::string robot = GetRobotString(botID);
    return GetThisSprite(robot + "spriteSignal", "Textures/Robots/" + robot + "Signal");
}
engine::SpritePtr PrefabsAndTextures::GetFightModeSpriteForThisBotID(int botID) {
    std::string robot = GetRobotString(botID);
    return GetThisSprite(robot + "spriteFightMode", "Textures/Robots/" + robot + "FightMode");
}
engine::SpritePtr PrefabsAndTextures::GetLoadSpriteForThisBotID(int botID) {
    std::string robot = GetRobotString(botID);
    return GetThisSprite(robot + "spriteLoad", "Textures/Robots/" + robot + "Load");
}
engine::SpritePtr PrefabsAndTextures::GetSpriteForThisPlant(int plandID) {
    return GetThisSprite("Plant" + Num(plandID) + "sprite", "Textures/Plants/Plant" + Num(plandID));
}
engine::SpritePtr PrefabsAndTextures::GetOreSpriteOfThisStage(int stage) {
    return GetThisSprite("oreSpriteStage" + Num(stage), "Textures/Ore/OreStage" + Num(stage));
}
engine::SpritePtr PrefabsAndTextures::GetBaseUnfinishedSprite() {
    return GetThisSprite("baseUnfinished", "Textures/Bases/BaseUnfinished");
}
engine::SpritePtr PrefabsAndTextures::GetBaseFinishedSprite() {
    return GetThisSprite("baseFinished", "Textures/Bases/BaseFinished");
}

// The number in the cache name is one above the id: id 1 is "TurretSprite2". Id 0 and unknown ids
// give the cannon image.
engine::SpritePtr PrefabsAndTextures::GetTurretSpritebasedOnTurretID(int id) {
    switch (id) {
        case 1: return GetThisSprite("TurretSprite2", "Textures/Turrets/TurretRockets0");
        case 2: return GetThisSprite("TurretSprite3", "Textures/Turrets/MineOre");
        case 3: return GetThisSprite("TurretSprite4", "Textures/Turrets/MineEnergy");
        default: return GetThisSprite("TurretSprite1", "Textures/Turrets/TurretBarrel0");
    }
}
engine::SpritePtr PrefabsAndTextures::GetCannonSprite(bool isActive) {
    // Only the chosen state is loaded. The inactive image is the one
    // GetTurretSpritebasedOnTurretID gives for the cannon, but under another name, so it has a
    // separate entry.
    return isActive ? GetThisSprite("TurretBarrel1", "Textures/Turrets/TurretBarrel1")
                    : GetThisSprite("TurretBarrel0", "Textures/Turrets/TurretBarrel0");
}
engine::SpritePtr PrefabsAndTextures::GetRocketLauncherSprite(bool isActive) {
    return isActive ? GetThisSprite("TurretRockets1", "Textures/Turrets/TurretRockets1")
                    : GetThisSprite("TurretRockets0", "Textures/Turrets/TurretRockets0");
}
engine::SpritePtr PrefabsAndTextures::GetContainerSpriteOpen() {
    return GetThisSprite("containerSpriteOpen", "Textures/Containers/ContainerOpened");
}
engine::SpritePtr PrefabsAndTextures::GetContainerSpriteOpen2() {
    return GetThisSprite("containerSpriteOpen2", "Textures/Containers/ContainerOpened2");
}
engine::SpritePtr PrefabsAndTextures::GetContainerSpriteClosed2() {
    return GetThisSprite("containerSpriteClosed2", "Textures/Containers/ContainerClosed2");
}
engine::SpritePtr PrefabsAndTextures::GetClockSprite() {
    // The image handed back is the lock sign, cached as "Lock".
    return GetThisSprite("Lock", "Textures/UI/LockSign");
}
engine::SpritePtr PrefabsAndTextures::GetSpriteForBuiltBaseSign() {
    return GetThisSprite("builtBaseSign", "Textures/UI/BaseSign");
}
engine::SpritePtr PrefabsAndTextures::GetSpriteForNonBuiltBaseSign() {
    return GetThisSprite("nonBuiltBaseSign", "Textures/UI/BaseSignNonBuilt");
}
engine::SpritePtr PrefabsAndTextures::GetBasePopUpBuySprite() {
    return GetThisSprite("baseBuySpriteActive", "Textures/UI/BuildBasePopUp");
}
engine::SpritePtr PrefabsAndTextures::GetBasePopUpBuySpriteGrey() {
    return GetThisSprite("baseBuySpriteActiveGrey", "Textures/UI/BuildBasePopUpGrey");
}
engine::SpritePtr PrefabsAndTextures::GetMenuBoxFullSprite() {
    return GetThisSprite("MenuBoxFull", "Textures/UI/MenuBoxFull");
}
engine::SpritePtr PrefabsAndTextures::GetMenuBoxEmptySprite() {
    return GetThisSprite("MenuBoxEmpty", "Textures/UI/MenuBoxEmpty");
}

// Ids other than 1 and 2, 0 included, give the knight image. The cache names differ from the file
// names here, so the pairs have to be kept together when a case is edited.
engine::SpritePtr PrefabsAndTextures::GetNorrowickSpriteWithThisID(int id) {
    switch (id) {
        case 2: return GetThisSprite("PlumetideIcon", "Textures/UI/BULL2");
        case 1: return GetThisSprite("WickerholtIcon", "Textures/UI/ChestGold_1");
        default: return GetThisSprite("SallowmereIcon", "Textures/UI/CHARACTER_KNIGHT_1");
    }
}

}  // namespace game
