/*
 * Repeats one cycle with no end of its own: wait, find a live foe, move to where it stands, warn,
 * then switch the attack volume on for a moment.
 */
#include "actors/colliders/special/SPSuddenCollider.h"

#include "data/services/SoundManager.h"
#include "engine/physics/Collider.h"

REGISTER_COMPONENT(SPSuddenCollider)

namespace {

constexpr float SuddenSearchRadius = 100;
constexpr float SuddenStrikeTime = 0.1f;

}  // namespace

void SPSuddenCollider::SetData(const HitPtr& inData) {
    AttackCollider::SetData(inData);
    RestartRoutine(&SPSuddenCollider::Cor_CheckHitCount);
}

Routine SPSuddenCollider::Cor_CheckHitCount() {
    while (true) {
        attackCollider->SetEnabled(false);
        co_await Seconds(attackTime);
        const AActorBase* foe = FirstLiveFoeWithin(SuddenSearchRadius);
        // Goes back to the wait at the head of the loop, so a search without a foe does not spin.
        if (!foe) continue;

        // The spot is fixed before the warning, so a foe can walk out of it during the delay.
        Object().SetPosition(foe->Position());
        Announce(showEffect, showSound);
        co_await Seconds(delay);

        attackCollider->SetEnabled(true);
        Announce(showEffect_2, showSound_2);
        // With the defaults a full cycle takes 1 + 2 + 0.1 = 3.1 seconds.
        co_await Seconds(SuddenStrikeTime);
    }
}

void SPSuddenCollider::Announce(const std::string& inEffect, const std::string& inSound) const {
    ShowEffect(inEffect, Size());
    if (!inSound.empty()) SoundManager::Instance().PlaySound(inSound, 1);
}
