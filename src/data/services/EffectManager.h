#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "data/Singleton.h"
#include "data/services/EffectChecker.h"

class AActorBase;
class AUnitActor;
struct AnimEffectEvent;

/// Shows effects by name and pools them across scenes. A name without a template shows nothing and gives null.
class EffectManager final : public Singleton<EffectManager> {
public:
    void OnCreate() override;

    EffectChecker* CreateEffectOnWorldPos(const std::string& inEffectName, const Vec3& inWorldPos, float inScale = 1);
    EffectChecker* CreateEffectOnChild(const std::string& inEffectName, SceneObject* inParent, float inScale = 1);
    void CreateActionEffect(const AnimEffectEvent& inEvent, AUnitActor* inActor);
    void CreateHitEffect(SceneObject* inTr);

    /// Ignores an effect that is idle already.
    void DeactiveEffect(EffectChecker& inEffect);
    /// Ends the warnings of the blows of that creature, or of everyone's when null.
    void DeactiveWarnings(const AActorBase* inMaker);
    void DeactiveEffectList();
    /// Takes the effects of the creatures' strokes and blows off the screen, or puts them back, while a talk holds the
    /// fight still, as the blows themselves go: on the stopped clock they would stand still over the talk.
    void HideStrokes(bool isHidden);

    const std::vector<Ref<EffectChecker>>& ActiveEffects() const { return activeEffectList; }

private:
    /// An idle or a new effect, hidden.
    EffectChecker* GetEffect(const std::string& inEffetName);
    EffectChecker* Start(EffectChecker& ioEffect, const std::string& inEffectName);

    std::map<std::string, std::deque<Ref<EffectChecker>>> deactiveEffectDic;
    std::vector<Ref<EffectChecker>> activeEffectList;

    COMPONENT(EffectManager, Component)
};
