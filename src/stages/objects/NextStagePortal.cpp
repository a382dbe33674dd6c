/*
 * Sends the hero on to the next stage, unless a cursed monster is left, when a message and the
 * goddess tell him why not.
 */
#include "stages/objects/NextStagePortal.h"

#include "actors/AMonsterActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/dialog/UIDialog.h"
#include "engine/render/Camera.h"
#include "stages/GameSceneManager.h"
#include "stages/StageBuilder.h"
#include "stages/theater/TheaterManager.h"

REGISTER_COMPONENT(NextStagePortal)

namespace {

// Goes by what activeAnemyActors holds, without asking IsDie: a monster blocks the portal until
// its entry is gone or null.
bool IsCursedMonsterAlive() {
    for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors)
        if (monster && monster->actorType == GameDefine::EActorType::Curse) return true;
    return false;
}

}  // namespace

void NextStagePortal::OnEnter(Collider&) {
    GameSceneManager& stage = GameSceneManager::Instance();
    if (IsCursedMonsterAlive()) {
        UIDialog::Instance().ShowSlideMessage("저주받은 몬스터가 포탈의 힘을 막고 있습니다.");
        TheaterManager::Instance().SimpleConversation(Camera::Main(), stage.goddessActor,
                                                      "소환된 저주받은 몬스터를 처치해야\n다음 스테이지로 갈 수 있어");
        return;
    }
    stage.EnterNextStagePortal(Object());
    // Reached only when the way is open. A refusal returns earlier and leaves the portal armed, so
    // the hero can try again.
    SetArmed(false);
}
