#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

class AActorBase;
class Label;

/// Pinned over the boss's head as it is drawn: how far away he is, in the world's units (metres).
class UIInGameBossMeterHud final : public Component {
public:
    void SetInit();
    void ShowBossMeter(const AActorBase& inBoss);
    void BossDie() { SetInit(); }
    void OnAfterAnimation() override;

    Ref<SceneObject> root;

private:
    Routine Cor_TraceBoss(Ref<SceneObject> inBossPos, Ref<SceneObject> inHeroPos, Ref<const AActorBase> inBoss);
    /// Over the boss's head as it is drawn, clear of his face, the hero and the others' words (`Cor_TraceBoss`); its
    /// point over him put first at `inBossPos`; among the others' words as they stand now (`isNow`), once they have
    /// moved in the frame, else as they stood at its start. Whether the place it took is clear of them.
    bool Place(const AActorBase& inBoss, const Vec3& inBossPos, bool isNow = false);

    Ref<Label> meterLabel;
    Ref<SceneObject> unit;          // of the distance, which follows the number's end
    Ref<const AActorBase> boss;     // while traced
    Ref<SceneObject> bossPos;       // the point over him that it is put over
    int aside = 0;                  // the side of the hero it went to last, -1 or 1; 0 where it hangs as put
    std::optional<Rect> sweptFrom;  // where his head was drawn as it was placed the frame before
    std::optional<Rect> heroFrom;   // where the hero's figure was drawn then

    COMPONENT(UIInGameBossMeterHud, Component, root, meterLabel, unit)
};
