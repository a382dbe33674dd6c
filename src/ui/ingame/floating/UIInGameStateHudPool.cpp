#include "ui/ingame/floating/UIInGameStateHudPool.h"

#include "actors/AActorBase.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Label.h"
#include "ui/ingame/RunningStage.h"

REGISTER_COMPONENT(UIInGameStateHud)
REGISTER_COMPONENT(UIInGameStateHudPool)

void UIInGameStateHud::SetStateHud(UIInGameStateHudPool& inPool, const std::string& inWord) {
    stateLabel->SetText(inWord);
    RestartRoutine(&UIInGameStateHud::Cor_CheckAnimTime, &inPool);
}

Routine UIInGameStateHud::Cor_CheckAnimTime(Ref<UIInGameStateHudPool> inPool) {
    co_await Seconds(hudAnimation->clip->length);
    inPool->DeactiveHud(*this);
}

void UIInGameStateHudPool::ShowStateHud(const AActorBase& inActor, const std::string& inWord) {
    UIInGameStateHud& word = words.Take(*stateHudPrefab, *hudRoot);
    word.SetStateHud(*this, inWord);
    PlaceOver(word.Object(), inActor.centerTransform->Position());
}
