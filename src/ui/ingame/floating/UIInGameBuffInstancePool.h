#pragma once

#include <optional>
#include <vector>

#include "data/GameDefine.h"
#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

class UIInGameBuffInstancePool;
class AUnitActor;
class ClipPlayer;
class Label;
class Sprite;

/// Tells that one buff has started or ended, following the actor while its clip plays.
class UIInGameBuffIntanceSlot final : public Component {
public:
    /// `inLift`: how far above the others shown over the same actor it stands.
    void SetStartBuff(const AUnitActor& inTarget, GameDefine::Buff inBuff, float inLift = 0);
    void SetEndBuff(const AUnitActor& inTarget, GameDefine::Buff inBuff, float inLift = 0);

    /// Over its actor's own numbers as they are drawn now, a foe's as the hero's, with his notices in the rows under
    /// it; not the boss's, whose number stands at its own place on the screen.
    void OnAfterAnimation() override;

    const AUnitActor* target = nullptr;
    int row = 0;  // among the notices over its actor, from the lowest

private:
    void Show(const AUnitActor& inTarget, GameDefine::Buff inBuff, const char* inClipName, const char* inWording,
              float inLift);
    Routine Cor_BuffDirection(Ref<SceneObject> inTarget, float inLift);
    /// Where a foe it is over is seen, which it keeps over as it moves off the goddess's face; none over the hero.
    std::optional<Rect> OverHim() const;

    Ref<UIInGameBuffInstancePool> buffPool;
    Ref<ClipPlayer> buffAnim;
    Ref<Sprite> buffImg;
    Ref<Label> buffLabel;
    Color goodBuffColor = Color::Hex(0x0000ff);  // of the outline
    Color badBuffColor = Color::Hex(0xff0000);
    std::vector<Rect> keptBelow;  // what it rose over in the frame, in its parent's units

    COMPONENT(UIInGameBuffIntanceSlot, Component, buffPool, buffAnim, buffImg, buffLabel, goodBuffColor, badBuffColor)
};

/// Gives every start and end of a buff a notice of its own. Notices over one actor at once stand in rows, each a
/// `rowStep` above the last, so that their names do not print over one another.
class UIInGameBuffInstancePool final : public Component {
public:
    void SetInit() { buffPrefab->Hide(); }
    void BuffStart(const AUnitActor& inActor, GameDefine::Buff inBuff);
    void BuffEnd(const AUnitActor& inActor, GameDefine::Buff inBuff);
    void DeactiveBuff(UIInGameBuffIntanceSlot& ioNotice) { notices.Return(ioNotice); }
    void DeactiveAllSlot() { notices.ReturnAll(); }
    /// The notices over an actor rise over his numbers as they are drawn now, row by row from the lowest, each over
    /// those under it too.
    void RiseOverNumbersOf(int64_t inActor);

private:
    UIInGameBuffIntanceSlot& TakeNotice(const AUnitActor& inActor);

    Ref<SceneObject> root, buffPrefab;
    float rowStep = 30;
    WidgetPool<UIInGameBuffIntanceSlot> notices;

    COMPONENT(UIInGameBuffInstancePool, Component, root, buffPrefab, rowStep)
};
