#include "ui/ingame/notices/UIInGameHeroInform.h"

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "engine/animation/ClipPlayer.h"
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
    co_await Seconds(expAnim->clip->length);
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

void UIInGameHeroInform::ShowLevel() {
    levelLabel->SetText(LevelText(LocalPlayer::Run().heroLevel));
    expBar->SetValue(LocalPlayer::Run().expPer);
}

void UIInGameHeroInform::ShowExp(int inExp) {
    UIInGameExp& number = expNumbers.Take(*addExpPrefab, *expRoot);
    number.SetInit(*this, inExp);
    PlaceOver(number.Object(), StageHero().hudTransform->Position());
}

void UIInGameHeroInform::OnOpenBtn() {
    passiveManager->ShowPassive();
}
