#include "ui/ingame/UIInGameAllyHud.h"

#include <algorithm>

#include "actors/AHeroActor.h"
#include "actors/AUnitActor.h"
#include "data/LocalPlayer.h"
#include "data/combat/SkillData.h"
#include "data/dialog/UIDialog.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/Widget.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/bars/UIInGameBuffHud.h"
#include "ui/ingame/bars/UIInGameSteminaHud.h"
#include "ui/ingame/bars/UILeaderHpHud.h"
#include "ui/ingame/controls/UIInGamePotion.h"
#include "ui/ingame/controls/UIInGameSkillHud.h"
#include "ui/ingame/controls/UIJoyStick.h"
#include "ui/ingame/notices/UIInGameHeroInform.h"
#include "ui/ingame/passive/UIHeroPassiveManager.h"
#include "ui/ingame/relics/UIInGameRelicInstanceInform.h"
#include "ui/ingame/stones/UIInGameBuffStone.h"

REGISTER_COMPONENT(UIInGameAllyHud)

namespace {

constexpr float BannerTime = 1.5f;
constexpr float LevelUpShrinkTime = 0.5f;
constexpr float LevelUpGap = 4;       // between the mark's glow and a banner's band under it
constexpr float UnderPassiveGap = 8;  // between the band of the passive just taken and the mark's glow under it

}  // namespace

void UIInGameAllyHud::SetInit(Camera& inGameCamera, Camera& inUICamera, AHeroActor& inHero) {
    heroActor = &inHero;
    leaderHpHud->SetInit(inHero);
    steminaHud->SetInit(inHero);
    potionHud->SetInit();
    joystick->SetInit(inHero, inGameCamera, inUICamera);
    skillHud->SetInit();
    buffHud->SetInit(inHero);
    heroInform->SetInit();
    buffStone->SetInit();
    relicInform->SetInit();
    chainSkillAnimation->Object().Hide();
    skillUpCountRoot->Hide();
    levelUpMark->Hide();
    UpdateWallet();
}

void UIInGameAllyHud::UpdateHeroInform() {
    steminaHud->SetInit(*heroActor);
    leaderHpHud->SetInit(*heroActor);
    potionHud->SetInit();
    relicInform->UpdateInform();
}

void UIInGameAllyHud::UpdateWallet() {
    cubeCountLabel->SetText(std::to_string(LocalPlayer::Run().goldCount));
    keyContLabel->SetText(std::to_string(LocalPlayer::Run().chestKeyCount));
    heroInform->UpdateWallet();
}

void UIInGameAllyHud::UpdateHp(const AUnitActor& inHero) {
    leaderHpHud->UpdateHp(inHero);
}

void UIInGameAllyHud::UpdateSkillHud() {
    skillHud->SetInit();
}

void UIInGameAllyHud::StartSkill(const GameStruct::SkillData& inSkill) {
    skillHud->StartSkill(inSkill);
    if (inSkill.skillUpCount > 0) StartRoutine(&UIInGameAllyHud::Cor_SkillUpDirection, inSkill.skillUpCount);
}

void UIInGameAllyHud::ChainSkill() {
    RestartRoutine(&UIInGameAllyHud::Cor_ShowChain);
}

void UIInGameAllyHud::AddExp(int inAddExp, bool isLevelUp) {
    heroInform->OnUpdateExp(inAddExp, isLevelUp);
}

void UIInGameAllyHud::ShowPassivePoint() {
    RestartRoutine(&UIInGameAllyHud::Cor_ShowLevelUp);
}

void UIInGameAllyHud::StartBuff(GameDefine::Buff inBuff) {
    buffHud->StartBuff(inBuff);
}

void UIInGameAllyHud::EndBuff(GameDefine::Buff inBuff) {
    buffHud->EndBuff(inBuff);
}

void UIInGameAllyHud::OnFrame() {
    if (levelUpMark && levelUpMark->IsShown()) KeepTheMarkOffTheBanners();
}

// A banner that tells its news low, where at the top it would hide a face, lies where the mark stands: the mark rises
// over its band while it shows, and comes back down once it has gone. The passive just taken names itself over the
// mark: the mark stands lower while it shows, with room between, or the two read as one notice.
void UIInGameAllyHud::KeepTheMarkOffTheBanners() {
    if (!levelUpPlace) levelUpPlace = levelUpMark->LocalPosition();
    const SceneObject* glow = levelUpMark->Find("Glow");
    const Widget* shape = glow ? glow->Get<Widget>() : nullptr;
    if (!shape || !UIDialog::IsInit()) return;
    const Vec2 half = shape->size / 2.0f, offset = Vec2(Object().LocalPosition());
    Vec2 at = Vec2(*levelUpPlace) + offset;
    // Where it stands, not as its clip swells it in; and the mark stays down until it goes, rather than jump up.
    if (const SceneObject* taken = heroInform->Passives().PassiveTakenShown(); taken && levelUpMark->Parent())
        if (const Widget* band = taken->Get<Widget>()) {
            const float foot = band->RectIn(*levelUpMark->Parent()).Center().y + offset.y - band->size.y / 2;
            passiveFoot = std::min(passiveFoot.value_or(foot), foot);
        }
    if (passiveFoot) at.y = std::min(at.y, *passiveFoot - UnderPassiveGap - half.y);
    std::vector<Rect> bands = UIDialog::Instance().StageBandsShown();
    std::ranges::sort(bands, {}, [](const Rect& inBand) { return inBand.min.y; });
    for (const Rect& band : bands)
        if (!band.Intersection({at - half, at + half}).IsEmpty()) at.y = band.max.y + LevelUpGap + half.y;
    levelUpMark->SetLocalPosition({at - offset, levelUpPlace->z});
}

void UIInGameAllyHud::ShowBuffStone(InGameBuffStone* inStone) {
    buffStone->ShowBuffButton(inStone);
}

void UIInGameAllyHud::CloseBuffStone() {
    buffStone->CloseBuffButton();
}

void UIInGameAllyHud::DrawControls(bool isDrawn) {
    if (controls) controls->SetAlpha(isDrawn ? 1 : 0);
    if (buffStone) buffStone->DrawButton(isDrawn);
}

Routine UIInGameAllyHud::Cor_ShowChain() {
    Reshow(chainSkillAnimation->Object());
    co_await Seconds(BannerTime);
    chainSkillAnimation->Object().Hide();
}

Routine UIInGameAllyHud::Cor_SkillUpDirection(int inCount) {
    Reshow(*skillUpCountRoot);
    skillUpCountLabel->SetText(std::to_string(inCount));
    co_await Seconds(BannerTime);
    skillUpCountRoot->Hide();
}

Routine UIInGameAllyHud::Cor_ShowLevelUp() {
    passiveFoot.reset();
    levelUpMark->Show();
    Tween::Scale(*levelUpMark, Vec3{1}, 0);
    co_await Seconds(BannerTime);
    Tween::Scale(*levelUpMark, Vec3{0}, LevelUpShrinkTime, Ease::In);
    co_await Seconds(LevelUpShrinkTime);
    levelUpMark->Hide();
}
