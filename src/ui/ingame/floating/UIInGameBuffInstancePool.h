#pragma once

#include "data/GameDefine.h"
#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class UIInGameBuffInstancePool;
class AUnitActor;
class ClipPlayer;
class Label;
class Sprite;

/// Tells that one buff has started or ended, following the actor while its clip plays.
class UIInGameBuffIntanceSlot final : public Component {
public:
    void SetStartBuff(const AUnitActor& inTarget, GameDefine::Buff inBuff);
    void SetEndBuff(const AUnitActor& inTarget, GameDefine::Buff inBuff);

private:
    void Show(const AUnitActor& inTarget, GameDefine::Buff inBuff, const char* inClipName, const char* inWording);
    Routine Cor_BuffDirection(Ref<SceneObject> inTarget);

    Ref<UIInGameBuffInstancePool> buffPool;
    Ref<ClipPlayer> buffAnim;
    Ref<Sprite> buffImg;
    Ref<Label> buffLabel;
    Color goodBuffColor = Color::Hex(0x0000ff);  // of the outline
    Color badBuffColor = Color::Hex(0xff0000);

    COMPONENT(UIInGameBuffIntanceSlot, Component, buffPool, buffAnim, buffImg, buffLabel, goodBuffColor, badBuffColor)
};

/// Gives every start and end of a buff a notice of its own.
class UIInGameBuffInstancePool final : public Component {
public:
    void SetInit() { buffPrefab->Hide(); }
    void BuffStart(const AUnitActor& inActor, GameDefine::Buff inBuff);
    void BuffEnd(const AUnitActor& inActor, GameDefine::Buff inBuff);
    void DeactiveBuff(UIInGameBuffIntanceSlot& ioNotice) { notices.Return(ioNotice); }
    void DeactiveAllSlot() { notices.ReturnAll(); }

private:
    Ref<SceneObject> root, buffPrefab;
    WidgetPool<UIInGameBuffIntanceSlot> notices;

    COMPONENT(UIInGameBuffInstancePool, Component, root, buffPrefab)
};
