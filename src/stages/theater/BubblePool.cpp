#include "stages/theater/BubblePool.h"

#include <algorithm>

#include "actors/AActorBase.h"
#include "data/StaticFunction.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "voxel/volume/Volume.h"

REGISTER_COMPONENT(BubbleSlot)
REGISTER_COMPONENT(BubblePool)

namespace {

constexpr float KeptClearGap = 8;   // between a slot moved aside and the figure, in interface units
constexpr float FlatHeight = 0.1f;  // of a mark on the floor, which covers nothing
constexpr float PopAllowance = 8;   // round a face kept clear of: a slot swells past its size as it pops up

}  // namespace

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
        float y = std::min({place.y, maxHeight, eventSender->topEdge - topReach});
        const Vec2 corner = eventSender->topRightPanels;
        const float right =
            y + topReach > corner.y ? std::min(eventSender->rightEdge, corner.x) : eventSender->rightEdge;
        const auto within = [&](float inX) {
            return std::max(std::min(inX, right - halfWidth), eventSender->leftEdge + halfWidth);
        };
        float x = within(place.x);
        std::vector<Rect> kept;
        if (const std::optional<Rect> figure = KeptClear()) kept.push_back(*figure);
        const AActorBase* hero = eventSender->keptClear;
        if (!kept.empty() && hero && hero->actorIdx != idx && eventSender->wordsOverOthers)
            for (const Rect& word : eventSender->wordsOverOthers(Object(), idx))  // as they rise and move on
                kept.push_back({word.min - Vec2{PopAllowance}, word.max + Vec2{PopAllowance}});
        if (!kept.empty()) {
            const auto coversOne = [&](float inX, const Rect& inKept) {
                return inX - halfWidth < inKept.max.x && inX + halfWidth > inKept.min.x &&
                       y + bottomReach < inKept.max.y && y + topReach > inKept.min.y;
            };
            const auto covers = [&](float inX) {
                return std::ranges::any_of(kept, [&](const Rect& inKept) { return coversOne(inX, inKept); });
            };
            if (!covers(x)) {
                aside = 0;
            } else {
                // The side it went to last while they stand in its way, else the nearer: it never flits from side to
                // side as they move. Where no side is clear of all, a side clear of the figure.
                std::optional<float> best;
                const auto better = [&](float inX) {
                    if (!best) return true;
                    const bool isKept = aside != 0 && (inX < x) == (aside < 0);
                    const bool wasKept = aside != 0 && (*best < x) == (aside < 0);
                    if (isKept != wasKept) return isKept;
                    return std::abs(inX - x) < std::abs(*best - x);
                };
                for (const Rect& box : kept)
                    for (const float side : {within(std::floor(box.min.x - KeptClearGap - halfWidth)),
                                             within(std::ceil(box.max.x + KeptClearGap + halfWidth))})
                        if (!covers(side) && better(side)) best = side;
                if (!best)
                    for (const float side : {within(std::floor(kept[0].min.x - KeptClearGap - halfWidth)),
                                             within(std::ceil(kept[0].max.x + KeptClearGap + halfWidth))})
                        if (!coversOne(side, kept[0]) && better(side)) best = side;
                if (best) {
                    aside = *best < x ? -1 : 1;
                    x = *best;
                }
            }
        }
        if (eventSender->wayOffPanels)
            y += eventSender->wayOffPanels(*Object().Parent(),
                                           {Vec2{x - halfWidth, y + bottomReach}, Vec2{x + halfWidth, y + topReach}});
        Object().SetLocalPosition({x, y, 0});
        co_await NextFrame();
    }
    Deactive();
}

std::optional<Rect> ShownOnScreen(const SceneObject& inBody, const Camera& inWorldCamera, const Camera& inUiCamera,
                                  const SceneObject& inSpace) {
    Rect seen{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const MeshRenderer* renderer : inBody.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsShown()) continue;
        const Bounds box = renderer->mesh->bounds.Transformed(renderer->Object().WorldMatrix());
        if (box.Size().y < FlatHeight) continue;  // a mark on the floor
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 onScreen =
                inWorldCamera.WorldToScreen({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                             corner & 4 ? box.max.z : box.min.z});
            if (onScreen.z <= 0) return std::nullopt;  // the camera is among it
            const Vec2 local{inSpace.ToLocalPoint(inUiCamera.ScreenToWorld({onScreen.x, onScreen.y, 0}))};
            seen.min = glm::min(seen.min, local), seen.max = glm::max(seen.max, local);
        }
    }
    if (seen.min.x > seen.max.x) return std::nullopt;
    return seen;
}

std::optional<Rect> FigureOnScreen(const AActorBase& inActor, const Camera& inWorldCamera, const Camera& inUiCamera,
                                   const SceneObject& inSpace) {
    // His body and what he holds; not the effects about him.
    return ShownOnScreen(inActor.bodyTransform ? *inActor.bodyTransform : inActor.Object(), inWorldCamera, inUiCamera,
                         inSpace);
}

std::optional<Rect> HeadOnScreen(const AActorBase& inActor, const Camera& inWorldCamera, const Camera& inUiCamera,
                                 const SceneObject& inSpace) {
    constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
    if (inActor.parts.size() > Head && inActor.parts[Head])
        if (const auto head = ShownOnScreen(inActor.parts[Head]->Object(), inWorldCamera, inUiCamera, inSpace))
            return head;
    return FigureOnScreen(inActor, inWorldCamera, inUiCamera, inSpace);
}

std::optional<Rect> BubbleSlot::KeptClear() const {
    const AActorBase* figure = eventSender->keptClear;
    if (!figure) return std::nullopt;
    // His own words keep clear of the face he fights.
    if (figure->actorIdx == idx) {
        const AActorBase* face = eventSender->keptFace;
        if (!face || face->IsDie() || !face->Object().IsShown()) return std::nullopt;
        const std::optional<Rect> head = HeadOnScreen(*face, *worldCamera, *uiCamera, *Object().Parent());
        if (!head) return std::nullopt;
        return Rect{head->min - Vec2{PopAllowance}, head->max + Vec2{PopAllowance}};
    }
    std::optional<Rect> kept = FigureOnScreen(*figure, *worldCamera, *uiCamera, *Object().Parent());
    // And what he says over his head, which the others' words make room for.
    const auto his = eventSender->activeList.find(figure->actorIdx);
    if (kept && his != eventSender->activeList.end() && his->second && his->second->Object().IsShown()) {
        const BubbleSlot& slot = *his->second;
        const Vec2 at{slot.Object().LocalPosition()};
        kept = Rect{glm::min(kept->min, at + Vec2{-slot.halfWidth, slot.bottomReach}),
                    glm::max(kept->max, at + Vec2{slot.halfWidth, slot.topReach})};
    }
    return kept;
}

std::optional<Rect> BubbleSlot::Reach(const SceneObject& inSpace) const {
    if (!Object().IsShown() || !Object().Parent()) return std::nullopt;
    const SceneObject& parent = *Object().Parent();
    const Vec3 at = Object().LocalPosition();
    const Vec2 low{inSpace.ToLocalPoint(parent.ToWorldPoint(at + Vec3{-halfWidth, bottomReach, 0}))};
    const Vec2 high{inSpace.ToLocalPoint(parent.ToWorldPoint(at + Vec3{halfWidth, topReach, 0}))};
    return Rect{glm::min(low, high), glm::max(low, high)};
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
