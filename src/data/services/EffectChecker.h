#pragma once

#include <string>

#include "engine/render/HiddenLooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class AActorBase;

/// Sits on a pooled effect and sends it back to the pool when its particles' duration has passed.
class EffectChecker : public Component {
public:
    virtual void StartEffect(const std::string& inEffectname);
    /// Ends the effect now. Does nothing when it has ended already.
    void DeactiveEffect();

    const std::string& EffectName() const { return effectname; }

    bool isWarning = false;   // a mark on the ground of a blow to come, which goes when the fight for it is over
    Ref<AActorBase> maker;    // whose blow it shows, for this use; null when no creature's
    HiddenLooks hiddenLooks;  // while a talk holds the fight still

private:
    std::string effectname;

    COMPONENT(EffectChecker, Component, isWarning)
};

/// An effect that stays where it was put, whatever it was put under.
class SkillDecalEffectChecker final : public EffectChecker {
public:
    void StartEffect(const std::string& inEffectname) override;

    COMPONENT(SkillDecalEffectChecker, EffectChecker)
};
