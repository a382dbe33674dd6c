#include "ui/ingame/bars/UIInGameBossMeterHud.h"

#include "actors/AActorBase.h"
#include "actors/AHeroActor.h"
#include "engine/widgets/Label.h"
#include "ui/ingame/RunningStage.h"

REGISTER_COMPONENT(UIInGameBossMeterHud)

void UIInGameBossMeterHud::SetInit() {
    root->Hide();
    StopAllRoutines();
}

void UIInGameBossMeterHud::ShowBossMeter(const AActorBase& inBoss) {
    root->Show();
    RestartRoutine(&UIInGameBossMeterHud::Cor_TraceBoss, inBoss.centerTransform, StageHero().myTransform,
                   inBoss.actorIdx);
}

Routine UIInGameBossMeterHud::Cor_TraceBoss(Ref<SceneObject> inBossPos, Ref<SceneObject> inHeroPos, int64_t inBoss) {
    // Over the boss, but beside the hero, and the words over the foes he calls, while they stand in the way.
    for (int aside = 0; inBossPos && inHeroPos;) {
        PlaceOver(*root, inBossPos->Position());
        KeepAside(*root, aside, inBoss, true);
        meterLabel->SetText(std::to_string(static_cast<int>(Distance(inBossPos->Position(), inHeroPos->Position()))));
        co_await NextFrame();
    }
}
