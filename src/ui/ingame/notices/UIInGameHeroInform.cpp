#include "ui/ingame/notices/UIInGameHeroInform.h"

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/passive/UIHeroPassiveManager.h"

REGISTER_COMPONENT(UIInGameExp)
REGISTER_COMPONENT(UIInGameHeroInform)

void UIInGameExp::SetInit(UIInGameHeroInform& inEventSender, int inExp) {
    expLabel->SetText(std::to_string(inExp));
    RestartRoutine(&UIInGameExp::Cor_CheckEndTime, &inEventSender);
}

Routine UIInGameExp::Cor_CheckEndTime(Ref<UIInGameHeroInform> inEventSender) {
    // Over his head, but beside the boss's face while it stands in the way.
    const Vec3 place = Object().LocalPosition();
    const int64_t hero = StageHero().actorIdx;
    int aside = 0;
    for (float left = expAnim->clip->length; left > 0; left -= Time::Delta()) {
        Object().SetLocalPosition(place);
        KeepAside(Object(), aside, hero);
        co_await NextFrame();
    }
    inEventSender->OnDeactiveExp(*this);
}

void UIInGameHeroInform::SetInit() {
    openButton->onClick = [this] { OnOpenBtn(); };
    maxLevelLabel->SetText(fmt::format("/{}", GameDefine::MaxHeroLevel));
    ShowLevel();
    passiveManager->SetInit();
    addExpPrefab->Hide();
    expNumbers.ReturnAll();
}

void UIInGameHeroInform::OnUpdateExp(int inAddExp, bool isLevelUp) {
    ShowLevel();
    ShowExp(inAddExp);
    if (!isLevelUp) return;
    LocalPlayer::Run().SetRandomPassiveType();
    passiveManager->ShowRandomPassive();
}

void UIInGameHeroInform::UpdateWallet() {
    passiveManager->MarkOfferPrices();
}

void UIInGameHeroInform::ShowLevel() {
    levelLabel->SetText(LevelText(LocalPlayer::Run().heroLevel));
    expBar->SetValue(LocalPlayer::Run().expPer);
}

void UIInGameHeroInform::ShowExp(int inExp) {
    UIInGameExp& number = expNumbers.Take(*addExpPrefab, *expRoot);
    PlaceOver(number.Object(), StageHero().hudTransform->Position());
    int aside = 0;
    LiftClearOfOthers(number.Object(), StageHero().actorIdx, aside);
    number.SetInit(*this, inExp);
}

void UIInGameHeroInform::OnOpenBtn() {
    passiveManager->ShowPassive();
}
