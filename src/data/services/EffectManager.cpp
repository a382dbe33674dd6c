/*
 * Lends out effects by name and takes them back for reuse. An idle effect, or a new one made from
 * its template, is placed while hidden; Start then shows it, sets its timer and lists it as
 * active. The timer or a caller ends it through DeactiveEffect, which files it under its name
 * again. Idle effects hang under the manager's object, which is kept across scenes.
 */
#include "data/services/EffectManager.h"

#include "actors/AUnitActor.h"
#include "actors/events/AnimEvent.h"
#include "data/LocalPlayer.h"
#include "engine/scene/ObjectTemplate.h"

REGISTER_COMPONENT(EffectManager)

void EffectManager::OnCreate() {
    Object().KeepAcrossScenes();
}

EffectChecker* EffectManager::CreateEffectOnWorldPos(const std::string& inEffectName, const Vec3& inWorldPos,
                                                     float inScale) {
    EffectChecker* effect = GetEffect(inEffectName);
    if (!effect) return nullptr;
    // Sets the whole local transform, so the position has to be given after it.
    effect->Object().SetLocal({.scale = Vec3{inScale}});
    effect->Object().SetPosition(inWorldPos);
    return Start(*effect, inEffectName);
}

EffectChecker* EffectManager::CreateEffectOnChild(const std::string& inEffectName, SceneObject* inParent,
                                                  float inScale) {
    EffectChecker* effect = GetEffect(inEffectName);
    if (!effect) return nullptr;
    effect->Object().SetParent(inParent, false);
    effect->Object().SetLocal({.scale = Vec3{inScale}});
    return Start(*effect, inEffectName);
}

void EffectManager::CreateActionEffect(const AnimEffectEvent& inEvent, AUnitActor* inActor) {
    EffectChecker* effect = GetEffect(inEvent.effectName);
    if (!effect) return;
    const float range = inActor->unitStat.AttackRange();
    SceneObject& object = effect->Object();
    // Under the actor, the offset and rotation count from where it stands and faces. Both offset
    // and scale grow with the attack range: at range 2 an offset of 1 becomes 2.
    object.SetParent(&inActor->Object(), false);
    object.SetLocal({inEvent.offset * range, Euler(inEvent.rotation), inEvent.scale * range});
    // Unless the event wants the effect to follow the actor, it moves to the manager's object once
    // it is placed.
    if (!inEvent.parent) object.SetParent(&Object());
    // The maker is set after Start, which clears it.
    Start(*effect, inEvent.effectName)->maker = inActor;
}

void EffectManager::CreateHitEffect(SceneObject* inTr) {
    CreateEffectOnWorldPos(GameDefine::HitEffectName, inTr->Position());
}

void EffectManager::DeactiveEffect(EffectChecker& inEffect) {
    const auto entry = std::ranges::find(activeEffectList, &inEffect, &Ref<EffectChecker>::Get);
    // Without this, ending an effect twice would queue it twice, and two users would later share
    // one object.
    if (entry == activeEffectList.end()) return;
    activeEffectList.erase(entry);
    // A timer left running would cut the effect's next use short.
    inEffect.CancelLaterCalls();
    inEffect.hiddenLooks.Show();  // for its next use
    inEffect.Object().Hide();
    inEffect.Object().SetParent(&Object(), false);
    deactiveEffectDic[inEffect.EffectName()].push_back(&inEffect);
}

void EffectManager::HideStrokes(bool isHidden) {
    for (EffectChecker* effect : activeEffectList) {
        if (!effect) continue;
        // Showing first makes repeated calls harmless; effects without a maker are then left
        // visible.
        effect->hiddenLooks.Show();
        if (isHidden && effect->maker) effect->hiddenLooks.Hide(effect->Object());
    }
}

void EffectManager::DeactiveWarnings(const AActorBase* inMaker) {
    // Loops over a copy, because DeactiveEffect erases from the list itself.
    for (const Ref<EffectChecker>& effect : std::vector(activeEffectList))
        if (effect && effect->isWarning && (!inMaker || effect->maker.Get() == inMaker)) DeactiveEffect(*effect);
}

void EffectManager::DeactiveEffectList() {
    for (const Ref<EffectChecker>& effect : std::vector(activeEffectList))
        if (effect) DeactiveEffect(*effect);
    // What is left are entries whose effect no longer exists, which the loop skipped.
    activeEffectList.clear();
}

EffectChecker* EffectManager::GetEffect(const std::string& inEffetName) {
    if (auto& idle = deactiveEffectDic[inEffetName]; !idle.empty()) {
        EffectChecker* effect = idle.front();
        idle.pop_front();
        return effect;
    }
    const ObjectTemplate* prefab = LocalPlayer::ResourceManager().LoadEffect(inEffetName);
    if (!prefab) return nullptr;
    SceneObject& object = prefab->Instantiate(&Object());
    object.Hide();
    // A template without a checker gets a plain one, since the timer and the pool depend on it.
    return &object.GetOrAdd<EffectChecker>();
}

EffectChecker* EffectManager::Start(EffectChecker& ioEffect, const std::string& inEffectName) {
    ioEffect.Object().Show();
    // A pooled effect may still name the maker of its last use.
    ioEffect.maker = nullptr;
    ioEffect.StartEffect(inEffectName);
    activeEffectList.push_back(&ioEffect);
    return &ioEffect;
}
