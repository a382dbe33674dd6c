#include "ui/ingame/floating/UIInGameStateHudPool.h"

#include "actors/AActorBase.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Label.h"
#include "ui/ingame/RunningStage.h"

REGISTER_COMPONENT(UIInGameStateHud)
REGISTER_COMPONENT(UIInGameStateHudPool)

void UIInGameStateHud::SetStateHud(UIInGameStateHudPool& inPool, const AActorBase& inActor, const std::string& inWord) {
    actorIdx = inActor.actorIdx;
    stateLabel->SetText(inWord);
    RestartRoutine(&UIInGameStateHud::Cor_CheckAnimTime, &inPool);
}

bool UIInGameStateHud::Shows(const AActorBase& inActor, const std::string& inWord) const {
    return actorIdx == inActor.actorIdx && stateLabel->Text() == inWord;
}

Routine UIInGameStateHud::Cor_CheckAnimTime(Ref<UIInGameStateHudPool> inPool) {
    co_await Seconds(hudAnimation->clip->length);
    inPool->DeactiveHud(*this);
}

void UIInGameStateHudPool::ShowStateHud(const AActorBase& inActor, const std::string& inWord) {
    // The same word again over the same actor while it still shows is that word: a run of refused blows reads as one
    // word, not as a column of copies.
    for (const Ref<UIInGameStateHud>& shown : words.Active())
        if (shown && shown->Shows(inActor, inWord)) return;
    UIInGameStateHud& word = words.Take(*stateHudPrefab, *hudRoot);
    word.SetStateHud(*this, inActor, inWord);
    PlaceOver(word.Object(), inActor.centerTransform->Position());
    // Clear of the words shown before it, and beside the hero rather than over his face, as it rises.
    const Vec3 put = word.Object().LocalPosition();
    int aside = 0;
    const float lift = LiftClearOfOthers(word.Object(), NoActor, aside);
    word.KeepAside(put + Axis::Up * lift, aside);
}

void UIInGameStateHud::KeepAside(const Vec3& inPlace, int inAside) {
    RestartRoutine(&UIInGameStateHud::Cor_KeepAside, inPlace, inAside);
}

Routine UIInGameStateHud::Cor_KeepAside(Vec3 inPlace, int inAside) {
    for (int aside = inAside;; co_await NextFrame()) {
        Object().SetLocalPosition(inPlace);
        ::KeepAside(Object(), aside, NoActor);
    }
}
