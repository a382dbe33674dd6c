/*
 * Times a running effect: starting it notes the name it is pooled under and schedules its return
 * to EffectManager after the emitter's duration, or after one second without an emitter.
 */
#include "data/services/EffectChecker.h"

#include "data/services/EffectManager.h"
#include "engine/render/ParticleEmitter.h"

REGISTER_COMPONENT(EffectChecker)
REGISTER_COMPONENT(SkillDecalEffectChecker)

namespace {

constexpr float SecondsWithoutEmitter = 1;

}  // namespace

void EffectChecker::StartEffect(const std::string& inEffectname) {
    effectname = inEffectname;
    const auto* particle = Object().Get<ParticleEmitter>();
    CallLater(particle ? particle->Duration() : SecondsWithoutEmitter, [this] { DeactiveEffect(); });
}

void EffectChecker::DeactiveEffect() {
    EffectManager::Instance().DeactiveEffect(*this);
}

void SkillDecalEffectChecker::StartEffect(const std::string& inEffectname) {
    EffectChecker::StartEffect(inEffectname);
    // Detached only now, after the manager has placed it through its parent.
    Object().SetParent(nullptr);
}
