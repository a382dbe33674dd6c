/*
 * Drops the meteor object at constant speed and hits foes once, by a radius search at the moment
 * of landing instead of by contact.
 */
#include "actors/colliders/MeteorCollider.h"

REGISTER_COMPONENT(MeteorCollider)

namespace {

constexpr float MeteorHeight = 20;
// The fall lasts about one second: 20 units at 20 a second.
constexpr float MeteorSpeed = 20;
constexpr float ImpactShowTime = 2;

}  // namespace

void MeteorCollider::SetData(const HitPtr& inData) {
    BeginUse(inData);
    RestartRoutine(&MeteorCollider::Cor_MoveEffect);
}

Routine MeteorCollider::Cor_MoveEffect() {
    endEffect->Hide();
    startEffect->Hide();
    startEffect->Show();
    meteorObj->Show();

    for (float height = MeteorHeight;; co_await NextFrame()) {
        height -= MeteorSpeed * Time::Delta();
        meteorObj->SetLocalPosition({0, height, 0});
        if (height < 0) break;
    }

    // The reach is half of Size(): at size 4, foes within 2 are hit.
    HitFoesWithin(0.5f * Size());
    endEffect->Show();
    meteorObj->Hide();
    co_await Seconds(ImpactShowTime);
    DeactiveTrigger();
}
