#include "ui/ingame/floating/UIInGameBuffInstancePool.h"

#include <algorithm>
#include <vector>

#include "actors/AHeroActor.h"
#include "actors/AUnitActor.h"
#include "data/StaticFunction.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "stages/theater/BubblePool.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/UIInGameManager.h"
#include "voxel/volume/Volume.h"

REGISTER_COMPONENT(UIInGameBuffIntanceSlot)
REGISTER_COMPONENT(UIInGameBuffInstancePool)

namespace {

constexpr const char* StartName = "InGame_BuffStart";
constexpr const char* EndName = "InGame_BuffEnd";

/// How far a clip lifts what it moves above where it starts, in interface units.
float Rise(const AnimationClip& inClip) {
    float rise = 0;
    for (const AnimationClip::Track& track : inClip.tracks)
        if (track.channel == AnimationClip::Channel::offset && !track.keys.empty()) {
            const float start = track.Sample(0).y;
            for (const AnimationClip::Key& key : track.keys) rise = std::max(rise, key.value.y - start);
        }
    return rise;
}

/// Where the hero's figure is seen, in a notice's space, for a notice over him while he lies knocked flat, his head
/// low by his feet; none while he stands, or over any other actor.
std::optional<Rect> HisFigureLying(const SceneObject& inNotice, const AUnitActor* inTarget) {
    constexpr float LyingShare = 0.35f;  // of the height of his words' point, under which his head lies
    constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
    const Camera* uiCamera = UIInGameManager::IsInit() ? UIInGameManager::Instance().uiCamera.Get() : nullptr;
    const AActorBase* hero = GameSceneManager::IsInit() ? GameSceneManager::Instance().heroActor.Get() : nullptr;
    if (!inTarget || !hero || inTarget->actorIdx != hero->actorIdx || !Camera::Main() || !uiCamera ||
        !inNotice.Parent() || !hero->hudTransform || hero->parts.size() <= Head || !hero->parts[Head])
        return std::nullopt;
    const float feet = hero->Position().y;
    if (hero->parts[Head]->Object().Position().y - feet >= LyingShare * (hero->hudTransform->Position().y - feet))
        return std::nullopt;
    return FigureOnScreen(*inTarget, *Camera::Main(), *uiCamera, *inNotice.Parent());
}

/// Where the hero's head is seen, in a notice's space, for a notice over him: his own notices stand over his head, and
/// one that falls as it ends, or that he walks or leaps into, would lie across his face. None over any other actor.
std::optional<Rect> HisHead(const SceneObject& inNotice, const AUnitActor* inTarget) {
    constexpr float Allowance = 4;  // round his hair, which the head's box cuts close
    const Camera* uiCamera = UIInGameManager::IsInit() ? UIInGameManager::Instance().uiCamera.Get() : nullptr;
    const AActorBase* hero = GameSceneManager::IsInit() ? GameSceneManager::Instance().heroActor.Get() : nullptr;
    if (!inTarget || !inTarget->IsHero() || !hero || inTarget->actorIdx != hero->actorIdx || !Camera::Main() ||
        !uiCamera || !inNotice.Parent())
        return std::nullopt;
    const std::optional<Rect> head = HeadOnScreen(*hero, *Camera::Main(), *uiCamera, *inNotice.Parent());
    return head ? std::optional<Rect>(Rect{head->min - Vec2{Allowance}, head->max + Vec2{Allowance}}) : std::nullopt;
}

/// Where a foe's figure is seen, in a notice's space: his notices keep over him.
std::optional<Rect> FigureOf(const SceneObject& inNotice, const AUnitActor& inTarget) {
    const Camera* uiCamera = UIInGameManager::IsInit() ? UIInGameManager::Instance().uiCamera.Get() : nullptr;
    if (!uiCamera || !Camera::Main() || !inNotice.Parent()) return std::nullopt;
    return FigureOnScreen(inTarget, *Camera::Main(), *uiCamera, *inNotice.Parent());
}

}  // namespace

void UIInGameBuffIntanceSlot::SetStartBuff(const AUnitActor& inTarget, GameDefine::Buff inBuff, float inLift) {
    Show(inTarget, inBuff, StartName, "{0}", inLift);
}

void UIInGameBuffIntanceSlot::SetEndBuff(const AUnitActor& inTarget, GameDefine::Buff inBuff, float inLift) {
    Show(inTarget, inBuff, EndName, "{0} 해제", inLift);
}

void UIInGameBuffIntanceSlot::Show(const AUnitActor& inTarget, GameDefine::Buff inBuff, const char* inClipName,
                                   const char* inWording, float inLift) {
    target = &inTarget;
    buffAnim->clip = buffAnim->GetClip(inClipName);
    buffImg->SetSprite(StaticFunction::GetBuffImgName(inBuff));
    buffLabel->SetText(InGameText(inWording, StaticFunction::GetBuffName(inBuff)));
    buffLabel->outlineColor = StaticFunction::IsGoodBuff(inBuff) ? goodBuffColor : badBuffColor;
    // A foe's bar and name lift his notices over his head; the hero has no bar over him, so his own stand from the
    // point over his head, not from his feet.
    const bool isOverHisHead = inTarget.IsHero() && inTarget.hudTransform;
    RestartRoutine(&UIInGameBuffIntanceSlot::Cor_BuffDirection,
                   isOverHisHead ? inTarget.hudTransform : inTarget.myTransform, inLift);
}

Routine UIInGameBuffIntanceSlot::Cor_BuffDirection(Ref<SceneObject> inTarget, float inLift) {
    buffAnim->Play();
    buffAnim->Sample();  // where it starts its rise, to be lifted from there
    // Over its actor, clear of the words shown there before it and, all the way up its rise, of his own bar and name;
    // beside the hero's figure and the boss's face while they stand in the way; and, frame by frame, over the others'
    // notices and bars, where the way aside or off the panels would lay it on one of them.
    const int64_t actor = target ? target->actorIdx : NoActor;
    int aside = 0;
    if (inTarget) {
        PlaceOver(Object(), inTarget->Position(), inLift);
        inLift += LiftClearOfOthers(Object(), actor, aside, Rise(*buffAnim->clip));
    }
    for (float left = buffAnim->clip->length; left > 0 && inTarget; left -= Time::Delta()) {
        PlaceOver(Object(), inTarget->Position(), inLift);
        KeepAside(Object(), aside, actor);
        // Over the hero himself too: knocked flat, his body lies where his head stood, and his own notice would hide
        // it.
        std::vector<Rect> below = NoticesOverOthers(Object(), actor);
        // And over the others' bars, which follow them into a crowd: the icons of their buffs under the bars read
        // whole.
        for (const Rect& bar : BarsOverOthers(Object(), actor)) below.push_back(bar);
        if (const std::optional<Rect> figure = HisFigureLying(Object(), target)) below.push_back(*figure);
        // And over his head as he stands, as his notice falls as it ends or he leaps up into it.
        if (const std::optional<Rect> head = HisHead(Object(), target)) below.push_back(*head);
        // His own numbers rise from over his head too: his notices stand over them, a foe's as the hero's. Not the
        // boss's, whose number stands at its own place on the screen.
        if (target && target->actorType != GameDefine::EActorType::Boss)
            for (const Rect& number : NumbersOver(Object(), actor, true)) below.push_back(number);
        // And over the others' numbers, put once where they were struck: one sent aside of the hero, or following its
        // foe as he is thrown back, would lie over a number beside him and its burn line.
        for (const Rect& number : NumbersOver(Object(), actor)) below.push_back(number);
        // And over the loot rising over the hero: a gem taken as a blow sets his notice would read through its word.
        if (const std::optional<Rect> loot = LootShown(Object())) below.push_back(*loot);
        RiseClearOf(Object(), aside, actor, below);
        // And off the face of the goddess, who floats by: a foe's only to where they still stand over him.
        if (target) KeepOffHerFace(Object(), actor, below, OverHim());
        keptBelow = std::move(below);
        co_await NextFrame();
    }
    buffPool->DeactiveBuff(*this);
}

std::optional<Rect> UIInGameBuffIntanceSlot::OverHim() const {
    return target && !target->IsHero() ? FigureOf(Object(), *target) : std::nullopt;
}

void UIInGameBuffIntanceSlot::OnAfterAnimation() {
    if (!target || !buffPool || !Object().IsShown()) return;
    buffPool->RiseOverNumbersOf(target->actorIdx);
    // And off the goddess's face as she is drawn now, which she floated into after it was placed.
    KeepOffHerFace(Object(), target->actorIdx, keptBelow, OverHim());
}

void UIInGameBuffInstancePool::RiseOverNumbersOf(int64_t inActor) {
    std::vector<UIInGameBuffIntanceSlot*> his;
    for (const Ref<UIInGameBuffIntanceSlot>& shown : notices.Active())
        if (shown && shown->target && shown->target->actorIdx == inActor &&
            shown->target->actorType != GameDefine::EActorType::Boss && shown->Object().IsShown())
            his.push_back(shown.Get());
    std::ranges::stable_sort(his, {}, &UIInGameBuffIntanceSlot::row);
    std::vector<Rect> below;
    for (UIInGameBuffIntanceSlot* notice : his)
        if (const std::optional<Rect> box = RiseOverHisNumbersNow(notice->Object(), inActor, below))
            below.push_back(*box);
}

UIInGameBuffIntanceSlot& UIInGameBuffInstancePool::TakeNotice(const AUnitActor& inActor) {
    std::vector<bool> taken;
    for (const Ref<UIInGameBuffIntanceSlot>& shown : notices.Active()) {
        if (!shown || shown->target != &inActor) continue;
        if (shown->row >= static_cast<int>(taken.size())) taken.resize(shown->row + 1);
        taken[shown->row] = true;
    }
    const int row = static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    UIInGameBuffIntanceSlot& notice = notices.Take(*buffPrefab, *root);
    notice.row = row;
    return notice;
}

void UIInGameBuffInstancePool::BuffStart(const AUnitActor& inActor, GameDefine::Buff inBuff) {
    UIInGameBuffIntanceSlot& notice = TakeNotice(inActor);
    notice.SetStartBuff(inActor, inBuff, rowStep * static_cast<float>(notice.row));
}

void UIInGameBuffInstancePool::BuffEnd(const AUnitActor& inActor, GameDefine::Buff inBuff) {
    UIInGameBuffIntanceSlot& notice = TakeNotice(inActor);
    notice.SetEndBuff(inActor, inBuff, rowStep * static_cast<float>(notice.row));
}
