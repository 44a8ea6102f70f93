#pragma once
// Lifts the fog where robots have been. Discovery queues cells; once per batch (at most 100
// cells, at most one batch per fade) the queued cells clear, the edge shapes are recomputed and
// the lower cloud object is rebuilt, while the upper one, still showing the old fog, fades out
// over 1.1 s and is then rebuilt to match. Cells queued during a fade wait for the next batch.
#include <deque>

#include "engine/math.h"
#include "game/core/grid.h"
#include "game/core/singleton2.h"

namespace game {

class CloudManager : public Singleton2<CloudManager> {
public:
    static constexpr float kFadeSeconds = 1.1f;
    static constexpr int kMaximumCellsPerBatch = 100;

    bool animationInProcess = false;
    // Seconds of game time since the running fade began.
    float animationTimer = 0;
    // [cloud column, cloud row]: true once the cell was queued, so discovery leaves it alone.
    Grid<bool> trueIfThisCloudCoordinateWasPreviouslyQuedToFade;
    // (cloud column, cloud row) of each queued cell, oldest first; a cell may be there twice.
    std::deque<engine::Vector2> queOfCloudAppearCoordinates;

    // Fresh state for a battle: nothing queued or fading, no cell marked; joins the managers.
    void Initiate();
    // Marks the cell and queues it for clearing. A cell off the grid is refused.
    void AddColumnAndRowToQueue(int coloumn, int row);
    // After loading: every cell that is not fully clouded counts as queued already.
    void FillQueueArrayAfterLoadingLevelFromSave();
    void Update() override;
    // Clears the oldest queued cells (at most a batch) and shows the result.
    void AnimateAppearanceOfAllQueuedCoordinates();
    // New edge shapes, the lower object rebuilt, the upper object's fade restarted.
    void CalculateCurvesAndShowSkyAnimation();
};

}  // namespace game
