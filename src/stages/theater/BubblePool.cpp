#include "stages/theater/BubblePool.h"

#include <algorithm>

#include "actors/AActorBase.h"
#include "data/StaticFunction.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(BubbleSlot)
REGISTER_COMPONENT(BubblePool)

void BubbleSlot::Follow(Camera* inWorldCamera, const AActorBase& inActor, ClipPlayer& inAnim) {
    idx = inActor.actorIdx;
    target = inActor.hudTransform;
    worldCamera = inWorldCamera;

    inAnim.Object().Hide();
    inAnim.Object().Show();
    RestartRoutine(&BubbleSlot::Cor_CheckEndTime, inAnim.clip->length);
}

Routine BubbleSlot::Cor_CheckEndTime(float inLifetime) {
    for (float elapsed = 0; elapsed <= inLifetime && worldCamera && target;) {
        elapsed += Time::Delta();
        const Vec3 onScreen = worldCamera->WorldToScreen(target->Position());
        Object().SetPosition(uiCamera->ScreenToWorld({onScreen.x, onScreen.y, 0}));
        const Vec3 place = glm::round(Object().LocalPosition());
        const float y = std::min({place.y, maxHeight, eventSender->topEdge - topReach});
        const Vec2 corner = eventSender->topRightPanels;
        const float right =
            y + topReach > corner.y ? std::min(eventSender->rightEdge, corner.x) : eventSender->rightEdge;
        Object().SetLocalPosition(
            {std::max(std::min(place.x, right - halfWidth), eventSender->leftEdge + halfWidth), y, 0});
        co_await NextFrame();
    }
    Deactive();
}

void BubbleSlot::Deactive() {
    StopAllRoutines();
    eventSender->DeactiveSlot(*this);
}

SceneObject& BubblePool::SlotFor(const AActorBase& inActor, const SceneObject& inPattern) {
    Ref<BubbleSlot>& slot = activeList[inActor.actorIdx];
    if (!slot) {
        if (deactiveList.empty()) deactiveList.push_back(inPattern.Clone(&Object()).Get<BubbleSlot>());
        slot = deactiveList.front();
        deactiveList.erase(deactiveList.begin());
        slot->Object().Show();
    }
    return slot->Object();
}

void BubblePool::DeactiveSlot(BubbleSlot& inSlot) {
    inSlot.Object().Hide();
    activeList.erase(inSlot.idx);
    deactiveList.push_back(&inSlot);
}

void BubblePool::DeactiveAllList() {
    for (const auto& [index, slot] : std::exchange(activeList, {})) slot->Deactive();
}
