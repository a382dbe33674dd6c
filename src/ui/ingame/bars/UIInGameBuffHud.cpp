/*
 * Fills a row with pooled icons for an actor's current buffs, then adds or removes single ones as
 * buffs start and end. The map from buff to icon bars duplicates and finds the icon to give back.
 */
#include "ui/ingame/bars/UIInGameBuffHud.h"

#include "actors/AUnitActor.h"
#include "actors/combat/ActorBuffBase.h"
#include "data/StaticFunction.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(UIInGameBuffHud)

void UIInGameBuffHud::SetInit(const AUnitActor& inTarget) {
    buffPrefab->Hide();
    DeactiveImg();
    for (const GameDefine::Buff buff : inTarget.unitBuff.GetCurrentBuff()) StartBuff(buff);
}

void UIInGameBuffHud::DeactiveImg() {
    icons.ReturnAll();
    activeBuff.clear();
}

void UIInGameBuffHud::StartBuff(GameDefine::Buff inBuff) {
    constexpr float FadeTime = 2;
    constexpr int NameDigits = 3;
    if (activeBuff.contains(inBuff)) return;

    Sprite& icon = icons.Take(*buffPrefab, grid->Object(), static_cast<int>(inBuff), NameDigits);
    icon.SetSprite(StaticFunction::GetBuffImgName(inBuff));
    activeBuff[inBuff] = &icon;

    TweenAlpha& fade = *icon.Object().Get<TweenAlpha>();
    // Holds the fade until two seconds before the buff's full time: 5 seconds wait 3, while 1
    // second waits 0.
    fade.delay = std::max(0.0f, ActorBuffBase::buffTime[inBuff] - FadeTime);
    fade.Restart();
    icon.SetAlpha(1);
    grid->Reposition();
}

void UIInGameBuffHud::EndBuff(GameDefine::Buff inBuff) {
    const auto shown = activeBuff.extract(inBuff);
    // Ending a buff that has no icon changes nothing.
    if (!shown) return;
    icons.Return(*shown.mapped());
    grid->Reposition();
}
