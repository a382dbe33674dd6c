#include "ui/ingame/floating/UIHealHud.h"

#include "actors/AActorBase.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Label.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/floating/UIDamageHudPool.h"

REGISTER_COMPONENT(UIHealHud)

void UIHealHud::ShowHealHud(UIDamageHudPool& inPool, const AActorBase& inActor, int inHeal) {
    idx = inActor.actorIdx;
    healLabel->SetText(std::to_string(inHeal));
    PlaceOver(Object(), inActor.hudTransform->Position());
    RestartRoutine(&UIHealHud::Cor_HealDirection, &inPool);
}

Routine UIHealHud::Cor_HealDirection(Ref<UIDamageHudPool> inPool) {
    constexpr float ClipSpeed = 0.5f;
    anim->State(anim->clip->name)->speed = ClipSpeed;
    co_await Seconds(anim->clip->length / ClipSpeed);
    inPool->DeactiveHealHud(*this);
}
