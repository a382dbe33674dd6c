/*
 * Runs the skill view: it shows the hero's skills, has the hero perform one when its button is
 * pressed, and rerolls them from the pool of completed skills. A reroll stores the new list in
 * unitData first, and the dice routine that follows is only for show, so cutting it short loses
 * nothing. isDiceDirection marks that span and blocks presses and further rolls. SetInit must come
 * first, since it takes the pool and the dice poses that FinishRoll puts back.
 */
#include "ui/lobby/gear/UIWorldSkillManager.h"

#include "actors/AHeroActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "data/widgets/UICustomButton.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UISkillInform.h"
#include "ui/lobby/dungeon/UIWorldDungeonScreen.h"
#include "ui/lobby/gear/UIWorldSkillCollection.h"

REGISTER_COMPONENT(UIWorldSelectSkillSlot)
REGISTER_COMPONENT(UIWorldSkillManager)

namespace {

const TSkill* SkillRow(int inSkillID) {
    return LocalPlayer::TableManager().skillData.GetTable(inSkillID);
}

// Adds each child before that child's own children; the object passed in is not recorded. The list
// type is left to auto because RestPose is private to UIWorldSkillManager and cannot be named
// here.
void KeepRestPoses(SceneObject& inObject, auto& ioPoses) {
    for (SceneObject* child : inObject.Children()) {
        ioPoses.push_back({child, child->Local(), child->IsActive()});
        KeepRestPoses(*child, ioPoses);
    }
}

void ShowSkillFace(Sprite& ioFace, int inSkillID) {
    const TSkill* skill = SkillRow(inSkillID);
    ioFace.SetSprite(skill ? skill->skillImg : "");
}

}  // namespace

void UIWorldSelectSkillSlot::SetInit(UIWorldSkillManager& /*inEventSender*/, int inSkillID) {
    skillID = inSkillID;
    skillTable = SkillRow(inSkillID);
    SetInform();
}

void UIWorldSelectSkillSlot::SetInform() {
    // An id without a table row leaves the picture and name as they were.
    if (!skillTable) return;
    skillImg->SetSprite(skillTable->skillImg);
    skillName->SetText(LocaleText(skillTable->skillName));
}

void UIWorldSelectSkillSlot::SetSelectMark(bool isActive) {
    selectMark->SetActive(isActive);
}

void UIWorldSkillManager::SetInit(UIWorldDungeonScreen& inEventSender, AHeroActor& inTarget) {
    eventSender = &inEventSender;
    target = &inTarget;
    skillCollect->SetInit();

    // at() throws during setup if the layout supplies fewer than three buttons.
    skillBtns.at(0)->onStartPressEvent = [this] { OnPressSlot_1(); };
    skillBtns.at(1)->onStartPressEvent = [this] { OnPressSlot_2(); };
    skillBtns.at(2)->onStartPressEvent = [this] { OnPressSlot_3(); };
    for (const Ref<UICustomButton>& button : skillBtns) button->onEndPressEvent = [this] { OnPressEnd(); };
    modelDrag->onDragEvent = [this](Vec2 inDelta) { OnModelDrag(inDelta); };

    changeSkillButton->onClick = [this] { OnChangeRandomSkill(); };
    skillCollectionButton->onClick = [this] { OnCollectionBtn(); };
    dungeonBtn->onClick = [this] { OnDungeonScreenBtn(); };

    randomSkillIDs = LocalPlayer::Account().GetCompleteCollectSkillID();
    // Taken before any roll has played, so these are the layout's own poses. Taken later, they
    // could hold a die in mid-roll.
    KeepRestPoses(diceAnim->Object(), diceRest);
    ParkWindow(*skillRoot);
}

void UIWorldSkillManager::ShowSkillWIndow() {
    BackKeyManager::Instance().PushPopup(this);
    skillCollect->OnClose();
    skillRoot->Show();

    selectSkillIDs = LocalPlayer::GamePlayInfo().unitData->skillIDList;
    for (size_t i = 0; i < selectSkillIDs.size() && i < skillInforms.size(); ++i) {
        skillInforms[i]->SetSkillInform(selectSkillIDs[i]);
        ShowSkillFace(*randomDiceImg.at(i), selectSkillIDs[i]);
    }
    if (AGoddessActor* goddess = GameSceneManager::Instance().goddessActor.Get())
        goddess->ShowHelpPage(GameDefine::HelpPage::Skill);
}

void UIWorldSkillManager::DisableWindow() {
    BackKeyManager::Instance().RemovePopup(this);
    // Ends the roll before the view goes, so the next opening does not find the flag still set and
    // the buttons blocked.
    FinishRoll();
    skillRoot->Hide();
}

void UIWorldSkillManager::BackKeyResponse() {
    if (skillCollect->IsOpen())
        skillCollect->OnClose();
    else
        OnDungeonScreenBtn();
}

void UIWorldSkillManager::OnDungeonScreenBtn() {
    eventSender->OnChangeDungeonBtn();
}

void UIWorldSkillManager::OnPressSlot(int inSlot) {
    const int skillID = selectSkillIDs.size() > static_cast<size_t>(inSlot) ? selectSkillIDs[inSlot] : 0;
    // A slot beyond the end of the list counts as id 0 and is ignored, as is any press while the
    // dice roll.
    if (skillID == 0 || isDiceDirection) return;
    const TSkill* skill = SkillRow(skillID);
    if (!skill) return;

    target->PlayAnim(skill->actionName, WrapMode::Once, target->unitStat.AttackSpeed());
    UIDialog::Instance().ShowSkillInform(skill->id);
    // A restart drops the wait left by an earlier press, so a single routine decides when the hero
    // goes back to idle.
    RestartRoutine(&UIWorldSkillManager::Cor_CheckSkillEnd);
}

void UIWorldSkillManager::OnPressEnd() {
    UIDialog::Instance().EndSkillInform();
}

Routine UIWorldSkillManager::Cor_CheckSkillEnd() {
    while (target && target->IsPlayAnim()) co_await NextFrame{};
    if (target) target->PlayAnim("Idle", WrapMode::Loop);
}

void UIWorldSkillManager::OnChangeRandomSkill() {
    if (isDiceDirection) return;
    target->PlayAnim("Idle", WrapMode::Loop);

    // Faces for the dice seen only during the roll. They are drawn separately from the outcome, so
    // the two sets can share skills.
    const std::vector<int> decoys = StaticFunction::GetRandomItem(randomSkillIDs, 3);
    for (size_t i = 0; i < decoys.size() && i < otherDiceImg.size(); ++i) ShowSkillFace(*otherDiceImg[i], decoys[i]);

    // Stored before the roll starts, so leaving midway keeps the result. The dice and cards read
    // the copy in selectSkillIDs.
    LocalPlayer::GamePlayInfo().unitData->skillIDList = StaticFunction::GetRandomItem(randomSkillIDs, 3);
    selectSkillIDs = LocalPlayer::GamePlayInfo().unitData->skillIDList;
    RestartRoutine(&UIWorldSkillManager::Cor_DiceDirection);
}

Routine UIWorldSkillManager::Cor_DiceDirection() {
    isDiceDirection = true;
    // A clip of 2 seconds swaps the faces after 1 and ends the roll after 2; without a clip both
    // waits are zero. The skill cards change only at the end.
    const float length = diceAnim->clip ? diceAnim->clip->length : 0;
    diceAnim->Play();
    co_await Seconds{length / 2};

    for (size_t i = 0; i < selectSkillIDs.size() && i < randomDiceImg.size(); ++i)
        ShowSkillFace(*randomDiceImg[i], selectSkillIDs[i]);
    co_await Seconds{length / 2};

    isDiceDirection = false;
    ShowNewSkills();
    SoundManager::Instance().PlaySound("LevelUp_2", 1);
}

// Sets faces and cards together, so a roll that ran out and one that was cut short end in the same
// state.
void UIWorldSkillManager::ShowNewSkills() {
    for (size_t i = 0; i < selectSkillIDs.size() && i < skillInforms.size() && i < randomDiceImg.size(); ++i) {
        if (randomDiceImg[i]) ShowSkillFace(*randomDiceImg[i], selectSkillIDs[i]);
        if (skillInforms[i]) skillInforms[i]->SetSkillInform(selectSkillIDs[i]);
    }
}

void UIWorldSkillManager::FinishRoll() {
    // Reads and clears the flag in one step, so a second call, such as OnDisable after
    // DisableWindow, returns at once.
    if (!std::exchange(isDiceDirection, false)) return;
    // Stopped before the poses are restored, so the routine cannot go on to change faces or play
    // the closing sound.
    StopRoutine(&UIWorldSkillManager::Cor_DiceDirection);
    if (diceAnim) diceAnim->Stop();
    for (const auto& [object, local, isActive] : diceRest) {
        if (!object) continue;
        object->SetLocal(local);
        object->SetActive(isActive);
    }
    ShowNewSkills();
}

void UIWorldSkillManager::OnDisable() {
    // Leaving the lobby's dungeon screen stops a roll midway; its outcome is the hero's already.
    FinishRoll();
}

void UIWorldSkillManager::OnCollectionBtn() {
    skillCollect->ShowSkillCollect();
}

void UIWorldSkillManager::OnModelDrag(Vec2 inDelta) {
    // Only sideways movement counts: a drag of x = 10 turns the hero by -10 about the vertical
    // axis.
    target->myTransform->Rotate({0, -inDelta.x, 0});
}
