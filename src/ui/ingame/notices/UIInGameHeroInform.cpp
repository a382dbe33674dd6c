#include "ui/ingame/notices/UIInGameHeroInform.h"

#include <algorithm>
#include <cmath>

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

float UIInGameExp::Risen() const {
    const SceneObject* body = Object().Find("Body");
    return body ? body->LocalPosition().y : 0;
}

Routine UIInGameExp::Cor_CheckEndTime(Ref<UIInGameHeroInform> inEventSender) {
    // Over his head, but beside the boss's face while it stands in the way.
    const Vec3 place = Object().LocalPosition();
    const int64_t hero = StageHero().actorIdx;
    int aside = 0;
    for (float left = expAnim->clip->length; left > 0; left -= Time::Delta()) {
        Object().SetLocalPosition(place);
        KeepAside(Object(), aside, hero);
        KeepOffHerFace(Object(), hero);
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
    // A row of a gain, and how far apart two gains stand before they read as two, in the parent's units.
    constexpr float RowHeight = 32, RowWidth = 100;
    constexpr int MostRows = 8;
    UIInGameExp& number = expNumbers.Take(*addExpPrefab, *expRoot);
    PlaceOver(number.Object(), StageHero().hudTransform->Position());
    // Over the gains still rising from about the same spot, or the later is drawn on the earlier and the two read as
    // one. Both rise the same way, slowing down, so the later gains on one over it by as far as that one has risen,
    // and never on one under it.
    const Vec3 put = number.Object().LocalPosition();
    float lift = 0;
    for (int row = 0; row < MostRows; ++row) {
        const auto under = std::ranges::find_if(expNumbers.Active(), [&](const Ref<UIInGameExp>& inBefore) {
            if (!inBefore || inBefore.Get() == &number || !inBefore->Object().IsShown() ||
                std::abs(inBefore->Object().LocalPosition().x - put.x) >= RowWidth)
                return false;
            const float over = inBefore->StandsAt() - (put.y + lift);
            return over > -RowHeight && over < RowHeight + inBefore->Risen();
        });
        if (under == expNumbers.Active().end()) break;
        lift = (*under)->StandsAt() - put.y + RowHeight;
    }
    number.Object().SetLocalPosition(put + Axis::Up * lift);
    int aside = 0;
    LiftClearOfOthers(number.Object(), StageHero().actorIdx, aside);
    number.SetInit(*this, inExp);
}

void UIInGameHeroInform::OnOpenBtn() {
    passiveManager->ShowPassive();
}
