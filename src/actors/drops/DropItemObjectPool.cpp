/*
 * Keeps the drops in two lists, in use and idle, and moves them from one to the other, so that a
 * new one is cloned only when none is idle.
 */
#include "actors/drops/DropItemObjectPool.h"

#include "data/services/EffectManager.h"
#include "stages/GameSceneManager.h"

REGISTER_COMPONENT(DropItemObjectPool)

namespace {
constexpr float DropScale = 0.7f;
}

void DropItemObjectPool::MakeDropItem(const GameStruct::DropItemData& inDropItem, const Vec3& inPos) {
    if (deactiveList.empty()) deactiveList.push_back(dropItemObject->Clone(&Object()).Get<DropItemObject>());
    DropItemObject& drop = *deactiveList.front();
    deactiveList.erase(deactiveList.begin());
    activeList.push_back(&drop);

    drop.Object().Show();
    drop.Object().SetLocalScale(Vec3{DropScale});
    drop.Object().SetPosition(inPos);
    // Comes last, because the pop-out starts from the position set above.
    drop.SetDropItemObject(inDropItem);
}

void DropItemObjectPool::DeactiveDropItemObject(DropItemObject& inDropItem) {
    // A drop that is not active is passed over, so a second call cannot put it in the idle list
    // twice.
    if (std::erase(activeList, &inDropItem) == 0) return;
    EffectManager::Instance().CreateEffectOnWorldPos(GameDefine::ItemGetEffectName, inDropItem.Object().Position(), 1);
    inDropItem.Object().Hide();
    deactiveList.push_back(&inDropItem);
}

void DropItemObjectPool::GetAllDropItem() {
    // Loops over a copy, because a pick-up can lead to DeactiveDropItemObject, which erases from
    // activeList.
    for (DropItemObject* drop : std::vector(activeList)) GameSceneManager::Instance().GetItem(drop);
}

void DropItemObjectPool::DeactivePool() {
    for (DropItemObject* drop : std::exchange(activeList, {})) {
        drop->Object().Hide();
        deactiveList.push_back(drop);
    }
}
