/*
 * Runs a container from tap to removal and describes it for the level save. ClickOnContainer marks
 * it opened, updates its look and tap area, starts the fade coroutine and pays the reward at once;
 * the coroutine later takes it out of the battle's list and destroys it. The derived kind supplies
 * the open sprite and the reward ranges, and may add a condition for opening. Until the coroutine
 * ends, an opened container stays in listOfContainers, and LiveContainers does not filter it out.
 */
#include "game/field/container_base.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/world.h"
#include "game/audio/sound_and_music.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/object_search.h"
#include "game/field/container2.h"
#include "game/ui/battle/container_reward_text.h"
#include "game/ui/battle/sign_to_object.h"

namespace game {
namespace {

// Tile of a point on a tile's centre: the centre of tile c lies at c - count / 2 + 0.5.
int TileOf(float coordinate, int count) {
    // With 20 columns, x = -9.5 gives floor(0.5) = 0 and x = 9.5 gives 19. A bare cast would round
    // toward zero, so a point off the map at -10.5 would read as tile 0; floor gives -1.
    return static_cast<int>(std::floor(coordinate + static_cast<float>(count) * 0.5f));
}

// Health written for a container of the plain kind, which has none.
constexpr int kPlainSavedHealth = 100;

}  // namespace

void ContainerBase::ClickOnContainer() {
    if (!CanBeOpened()) return;
    // Set before the rest: CanBeOpened now answers false, so RefreshTapArea below switches the tap
    // area off and a second tap pays nothing.
    opened = true;
    SoundAndMusic::Play(&SoundAndMusic::ContainerOpen);
    if (SignToObject* sign = GetComponent<SignToObject>()) sign->DestroySign();
    if (engine::SpriteRenderer* sprite = containerSpriteRenderer.Get()) sprite->SetSprite(OpenSprite());
    if (engine::SceneObject* highlight = brackets.Get()) highlight->SetActive(false);
    RefreshTapArea();
    StartRoutine(FadeAndRemoveCoroutine());
    const Rewards rewards = RewardsOfThisKind();
    if (engine::Random::Value() < kOreChance)
        GiveReward(engine::Random::Range(rewards.oreMin, rewards.oreMaxExclusive), true);
    else
        GiveReward(engine::Random::Range(rewards.energyMin, rewards.energyMaxExclusive), false);
}

void ContainerBase::OnPointerTap(const engine::PointerEvent&) { ClickOnContainer(); }

void ContainerBase::RefreshTapArea() {
    if (engine::TouchArea* area = collider1.Get()) area->SetEnabled(CanBeOpened());
}

int ContainerBase::TileColumn() const {
    return TileOf(transform().position().x, BattleData::Instance()->numberOfColumns);
}

int ContainerBase::TileRow() const {
    return TileOf(transform().position().y, BattleData::Instance()->numberOfRows);
}

engine::Routine ContainerBase::FadeAndRemoveCoroutine() {
    co_await engine::Wait(kFadeDelaySeconds);
    if (engine::Animation* fade = spriteAnimation.Get()) fade->Play(kFadeClipName);
    // Only the remainder, 2 - 0.3 = 1.7 s, so the removal is timed from the tap and not from the
    // start of the fade.
    co_await engine::Wait(kRemovalSeconds - kFadeDelaySeconds);
    ObjectList& containers = BattleData::Instance()->listOfContainers;
    const engine::SceneObject* self = &gameObject();
    // Unlisted before the destruction, while the handle still resolves to this object; entries
    // whose object is already gone read as null and never match.
    std::erase_if(containers,
                  [self](const engine::Ref<engine::SceneObject>& entry) { return entry.Get() == self; });
    world().Destroy(&gameObject());
}

void ContainerBase::GiveReward(int reward, bool ore) {
    ContainerRewardText::ShowAt(transform().position(), reward, ore);
    if (ore)
        BattleData::Instance()->AddOre(reward);
    else
        BattleData::Instance()->AddEnergy(reward);
    BattleEvents::Emit(
        "containerOpened",
        {{"column", TileColumn()}, {"row", TileRow()}, {"reward", reward}, {"kind", ore ? "ore" : "energy"}});
}

std::vector<engine::SceneObject*> LiveContainers() {
    return CollectInList<ContainerBase>(
        BattleData::Instance()->listOfContainers,
        [](const ContainerBase&, const engine::SceneObject&) { return true; });
}

persistence::ContainerSaveLoad ContainerSaveRecord(const engine::SceneObject& container) {
    persistence::ContainerSaveLoad save;
    const engine::Vector3 at = container.transform().position();
    save.coordinates = std::vector<float>{at.x, at.y, at.z};
    save.type = 0;
    save.thisContainerIsLocked = false;
    save.thisContainerCurrentHealth = kPlainSavedHealth;
    if (const auto* locked = container.GetComponent<Container2>()) {
        save.type = 1;
        save.thisContainerIsLocked = locked->containerIsLocked;
        save.thisContainerCurrentHealth = locked->containerCurrentHealth;
        save.thisContainerStartingHealth = locked->containerStartingHealth;
    }
    return save;
}

}  // namespace game
