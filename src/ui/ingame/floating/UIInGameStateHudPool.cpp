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
    // Clear of the words shown before it and of those that come by it later, and beside the hero rather than over
    // his face, as it rises.
    const Vec3 put = word.Object().LocalPosition();
    int aside = 0;
    const float lift = LiftClearOfOthers(word.Object(), NoActor, aside);
    word.KeepAside(put + Axis::Up * lift, aside);
}

void UIInGameStateHud::KeepAside(const Vec3& inPlace, int inAside) {
    place = inPlace;
    aside = inAside;
    isKept = true;
    OnAfterAnimation();
}

void UIInGameStateHud::OnAfterAnimation() {
    // Placed once its clip has stepped, at the size it is drawn: it swells as it pops up, mostly over the hero as he
    // tumbles clear of a blow, and a word kept aside of him at the size it had the frame before would swell onto him.
    if (!isKept || !Object().IsShown()) return;
    Object().SetLocalPosition(place);
    ::KeepAside(Object(), aside, NoActor, true);
    // And off the goddess's face, where it would lie on none of the others' words as they are drawn.
    KeepOffHerFace(Object(), NoActor, WordsOverOthersNow(Object(), NoActor));
}
