#include "ui/ingame/floating/UIInGameBuffInstancePool.h"

#include "actors/AUnitActor.h"
#include "data/StaticFunction.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"

REGISTER_COMPONENT(UIInGameBuffIntanceSlot)
REGISTER_COMPONENT(UIInGameBuffInstancePool)

namespace {

constexpr const char* StartName = "InGame_BuffStart";
constexpr const char* EndName = "InGame_BuffEnd";

}  // namespace

void UIInGameBuffIntanceSlot::SetStartBuff(const AUnitActor& inTarget, GameDefine::Buff inBuff) {
    Show(inTarget, inBuff, StartName, "{0}");
}

void UIInGameBuffIntanceSlot::SetEndBuff(const AUnitActor& inTarget, GameDefine::Buff inBuff) {
    Show(inTarget, inBuff, EndName, "{0} 해제");
}

void UIInGameBuffIntanceSlot::Show(const AUnitActor& inTarget, GameDefine::Buff inBuff, const char* inClipName,
                                   const char* inWording) {
    buffAnim->clip = buffAnim->GetClip(inClipName);
    buffImg->SetSprite(StaticFunction::GetBuffImgName(inBuff));
    buffLabel->SetText(InGameText(inWording, StaticFunction::GetBuffName(inBuff)));
    buffLabel->outlineColor = StaticFunction::IsGoodBuff(inBuff) ? goodBuffColor : badBuffColor;
    RestartRoutine(&UIInGameBuffIntanceSlot::Cor_BuffDirection, inTarget.myTransform);
}

Routine UIInGameBuffIntanceSlot::Cor_BuffDirection(Ref<SceneObject> inTarget) {
    buffAnim->Play();
    for (float left = buffAnim->clip->length; left > 0 && inTarget; left -= Time::Delta()) {
        PlaceOver(Object(), inTarget->Position());
        co_await NextFrame();
    }
    buffPool->DeactiveBuff(*this);
}

void UIInGameBuffInstancePool::BuffStart(const AUnitActor& inActor, GameDefine::Buff inBuff) {
    notices.Take(*buffPrefab, *root).SetStartBuff(inActor, inBuff);
}

void UIInGameBuffInstancePool::BuffEnd(const AUnitActor& inActor, GameDefine::Buff inBuff) {
    notices.Take(*buffPrefab, *root).SetEndBuff(inActor, inBuff);
}
