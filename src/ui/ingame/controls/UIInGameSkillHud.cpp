/*
 * Passes presses on the skill buttons to the hero and passes the hero's skill events back to the
 * slots. SetInit comes first: it fetches the hero and the goddess, gives each slot its skill and
 * makes this object the receiver of the slots' presses. A press then comes back with the slot's
 * skill, is checked against the skill's own state, and ends in a call on the hero or a spoken
 * refusal.
 */
#include "ui/ingame/controls/UIInGameSkillHud.h"

#include "actors/AHeroActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/combat/SkillData.h"
#include "data/services/SoundManager.h"
#include "data/widgets/UICustomButton.h"
#include "stages/GameSceneManager.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/controls/UIInGameSkillSlotHud.h"

REGISTER_COMPONENT(UIInGameSkillHud)

namespace {

constexpr const char* NoSteminaLine = "스테미너가 부족해";

}  // namespace

void UIInGameSkillHud::SetInit() {
    using enum GameDefine::SkillType;
    // Set before the slots are bound, as skillAt reads the hero's skill lists.
    actor = &StageHero();
    goddess = GameSceneManager::Instance().goddessActor;

    // Gives null past the end of the list, which leaves the slot empty: with two skills and three
    // slots, the third gets null.
    const auto skillAt = [this](GameDefine::SkillType inType, size_t inIndex) {
        const std::vector<SkillPtr>& skills = actor->unitSkill->GetSkillDataByType(inType);
        return inIndex < skills.size() ? skills[inIndex] : nullptr;
    };
    for (size_t i = 0; i < activeSkillSlotHuds.size(); ++i) activeSkillSlotHuds[i]->SetInit(skillAt(Skill, i), *this);
    avoidSkillSlotHud->SetInit(skillAt(Avoid, 0), *this);
    normalSkillData = skillAt(Normal, 0);
    normalSkillButton->onPressEvent = [this] { OnPressNormalSkill(); };
    EnableSkillHud(GameDefine::EnableSkillHudType::Disable);
}

void UIInGameSkillHud::StartSkill(const GameStruct::SkillData& inSkill) {
    // One skill's use can leave the others short of stamina, so all the active slots watch their
    // skills anew, while the dodge slot does so only for its own skill.
    for (UIInGameSkillSlotHud* slot : activeSkillSlotHuds) slot->OnStartSkill();
    if (avoidSkillSlotHud->skillID == inSkill.skillID) avoidSkillSlotHud->OnStartSkill();
}

void UIInGameSkillHud::SkillBuildUp(int inSkillID, float inCharge) {
    if (UIInGameSkillSlotHud* slot = FindSkillSlot(inSkillID)) slot->OnBuildUp(inCharge);
}

UIInGameSkillSlotHud* UIInGameSkillHud::FindSkillSlot(int inSkillID) const {
    for (UIInGameSkillSlotHud* slot : activeSkillSlotHuds)
        if (slot->skillID == inSkillID) return slot;
    return nullptr;
}

void UIInGameSkillHud::EnableSkillHud(GameDefine::EnableSkillHudType inType) {
    // Shows the first mark and leaves the others as they are, so the list must not be empty.
    // Disable shows all the marks, and the remaining types hide them all, the first included.
    if (inType == GameDefine::EnableSkillHudType::DisableNormal) {
        disableSkillMark.front()->Show();
        return;
    }
    for (SceneObject* mark : disableSkillMark) mark->SetActive(inType == GameDefine::EnableSkillHudType::Disable);
}

// A skill that can't be used is passed over silently here; the refusal is spoken on release, so
// that one press gives one message.
void UIInGameSkillHud::OnPressStartSkillHud(const SkillPtr& inSkill) {
    if (actor && inSkill->skillType == GameDefine::SkillType::Skill && inSkill->IsAbleSkill())
        actor->StartPressSkillButton(inSkill);
}

void UIInGameSkillHud::OnPressSkillHud(const SkillPtr& inSkill) {
    if (actor && inSkill->skillType == GameDefine::SkillType::Avoid) OnPressAvoid(inSkill);
}

void UIInGameSkillHud::OnPressEndSkillHud(const SkillPtr& inSkill) {
    if (!actor || inSkill->skillType != GameDefine::SkillType::Skill) return;
    // Asked again on release, since the skill's state can change while the button is held.
    if (inSkill->IsAbleSkill()) {
        actor->EndPressSkillButton(inSkill);
        return;
    }
    // The cool time is tested first, so a skill that is both cooling and short of stamina is
    // reported as cooling.
    Say(goddess, inSkill->IsSkillCoolTime() ? "스킬 쿨타임중이야" : NoSteminaLine);
    SoundManager::Instance().PlaySound("UI/Ok_3");
}

void UIInGameSkillHud::OnPressAvoid(const SkillPtr& inAvoidSkill) {
    // A dodge still cooling is ignored without a word; only the lack of stamina is spoken, and by
    // the hero, not the goddess.
    if (inAvoidSkill->IsSkillCoolTime()) return;
    if (inAvoidSkill->IsEnoughStemina())
        actor->StartAvoidSkill(inAvoidSkill);
    else
        Say(actor, NoSteminaLine);
}

void UIInGameSkillHud::OnPressNormalSkill() {
    if (actor && normalSkillData && actor->aiStateData.isEnableReserve)
        actor->OnPressStartNormalHud(normalSkillData->skillID);
}
