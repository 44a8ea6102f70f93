#include "game/fog/cloud_manager.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/log.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/core/registry_helpers.h"
#include "game/fog/alpha_hide_clip.h"
#include "game/fog/cloud_generator.h"
#include "game/fog/cloud_mesh_and_uv_generator.h"

namespace game {
namespace {

CloudMeshAndUVGenerator* SkyOn(HolderField cloudObject) {
    engine::SceneObject* object = RegistryHolder(cloudObject);
    return object ? object->GetComponent<CloudMeshAndUVGenerator>() : nullptr;
}

}  // namespace

void CloudManager::Initiate() {
    const BattleData* battle = BattleData::Instance();
    trueIfThisCloudCoordinateWasPreviouslyQuedToFade =
        Grid<bool>(battle->numberOfColumns / 4, battle->numberOfRows / 4, false);
    MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder);
    animationInProcess = false;
    animationTimer = 0;
    queOfCloudAppearCoordinates.clear();
}

void CloudManager::AddColumnAndRowToQueue(int coloumn, int row) {
    if (!trueIfThisCloudCoordinateWasPreviouslyQuedToFade.Contains(coloumn, row)) {
        engine::Debug::LogError("ERROR: cloud cell " + std::to_string(coloumn) + ", " + std::to_string(row) +
                                " is not on the cloud grid; not queued");
        return;
    }
    trueIfThisCloudCoordinateWasPreviouslyQuedToFade(coloumn, row) = true;
    queOfCloudAppearCoordinates.emplace_back(static_cast<float>(coloumn), static_cast<float>(row));
}

void CloudManager::FillQueueArrayAfterLoadingLevelFromSave() {
    const Grid<CloudCell>& cells = BattleData::Instance()->cloudCellArray;
    Grid<bool>& queued = trueIfThisCloudCoordinateWasPreviouslyQuedToFade;
    for (int i = 0; i < queued.columns(); ++i)
        for (int j = 0; j < queued.rows(); ++j)
            queued(i, j) = cells.Contains(i, j) && cells(i, j).cloudType != CloudCell::CloudType::FULL;
}

void CloudManager::Update() {
    if (animationInProcess) {
        animationTimer += world().time().deltaTime;
        if (animationTimer >= kFadeSeconds) {
            if (CloudMeshAndUVGenerator* top = SkyOn(&NamesHolder::battleScreenCloudObjectTop))
                top->ShowCorrectSky();
            animationInProcess = false;
            animationTimer = 0;
        }
    }
    // A batch may follow in the frame its predecessor's fade ended, so that a cell queued
    // during a fade is cleared at most one fade later.
    if (!animationInProcess && !queOfCloudAppearCoordinates.empty()) {
        AnimateAppearanceOfAllQueuedCoordinates();
        animationTimer = 0;
        animationInProcess = true;
    }
}

void CloudManager::AnimateAppearanceOfAllQueuedCoordinates() {
    Grid<CloudCell>& cells = BattleData::Instance()->cloudCellArray;
    for (int n = 0; n < kMaximumCellsPerBatch && !queOfCloudAppearCoordinates.empty(); ++n) {
        engine::Vector2 at = queOfCloudAppearCoordinates.front();
        queOfCloudAppearCoordinates.pop_front();
        const int column = static_cast<int>(at.x), row = static_cast<int>(at.y);
        // The grid may have been replaced (a new or loaded battle) since the cell was queued.
        if (cells.Contains(column, row)) cells(column, row).cloudType = CloudCell::CloudType::EMPTY;
    }
    CalculateCurvesAndShowSkyAnimation();
}

void CloudManager::CalculateCurvesAndShowSkyAnimation() {
    CloudGenerator::Instance()->GenerateCloudCurves();
    if (CloudMeshAndUVGenerator* bottom = SkyOn(&NamesHolder::battleScreenCloudObjectBottom))
        bottom->ShowCorrectSky();
    if (engine::SceneObject* top = RegistryHolder(&NamesHolder::battleScreenCloudObjectTop))
        if (auto* animation = top->GetComponent<engine::Animation>()) animation->Play(kAlphaHideClipName);
}

}  // namespace game
