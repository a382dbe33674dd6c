#include "ui/ingame/RunningStage.h"

#include "actors/AActorBase.h"
#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/services/LocaleManager.h"
#include "data/tables/TStage.h"
#include "engine/render/Camera.h"
#include "stages/GameSceneManager.h"
#include "stages/theater/TheaterManager.h"
#include "ui/ingame/UIInGameManager.h"

AHeroActor& StageHero() {
    return *GameSceneManager::Instance().heroActor;
}

GameDefine::StageType StageKind() {
    return GameSceneManager::Instance().stageTable->stageType;
}

bool IsBackKeyLocked() {
    return GameSceneManager::Instance().disableBackKey;
}

void Say(AActorBase* inSpeaker, const std::string& inText) {
    if (inSpeaker)
        TheaterManager::Instance().SimpleConversation(Camera::Main(), inSpeaker,
                                                      LocalPlayer::LocaleManager().TranslateText(inText));
}

void PlaceOver(SceneObject& ioWidget, const Vec3& inWorldPos, float inLift) {
    if (StaticFunction::GetWorldToUILocation(Camera::Main(), UIInGameManager::Instance().uiCamera, inWorldPos,
                                             &ioWidget))
        ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Up * inLift);
}
