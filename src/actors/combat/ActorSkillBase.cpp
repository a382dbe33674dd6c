/*
 * Files a unit's skills by type in skillDic and keeps those still charging in coolTimeSkills as
 * well, both sharing ownership. UpdateActorSkill counts currentCoolTime up and takes a skill off
 * that list once it passes coolTime. StartSkill charges stamina and puts the skill back on the
 * list, while StartNoramlSkill steps through the combo without doing either. SetInit must come
 * first, as the other steps rely on the unit and its stats.
 */
#include "actors/combat/ActorSkillBase.h"

#include "actors/AUnitActor.h"
#include "data/LocalPlayer.h"
#include "data/helpers/ChanceFunctions.h"
#include "stages/GameSceneManager.h"

using GameDefine::SkillType;

namespace {

const TSkill* FindSkillRow(int inSkillID) {
    // InvalidID returns quietly, while an id that is not in the table is logged.
    if (inSkillID == GameDefine::InvalidID) return nullptr;
    const TSkill* row = LocalPlayer::TableManager().skillData[inSkillID];
    if (!row) Log::Missing("스킬 테이블을 찾을 수 없습니다 - {}", inSkillID);
    return row;
}

}  // namespace

void ActorSkillBase::SetInit(AUnitActor* inUnitActor, const std::vector<int>& inSkillIDs) {
    unitActor = inUnitActor;
    currentSkill = nullptr;
    coolTimeSkills.clear();
    skillDic.clear();
    for (const auto type : {SkillType::Buff, SkillType::Normal, SkillType::Skill, SkillType::Avoid, SkillType::Special})
        skillDic[type] = {};
    UpdateStat();
    AddSkill(inSkillIDs);
}

void ActorSkillBase::UpdateActorSkill(float inDelta) {
    RecoveryStemina(recoveryStemina * inDelta);
    for (size_t i = 0; i < coolTimeSkills.size(); ++i) {
        GameStruct::SkillData& skill = *coolTimeSkills[i];
        skill.currentCoolTime += inDelta;
        // Erasing shifts the later entries, so the pass ends here and at most one skill finishes
        // in a call.
        if (skill.currentCoolTime > skill.coolTime) return EndCoolTime(i);
    }
}

void ActorSkillBase::EndCoolTime(size_t inIndex) {
    // Brings the time back to exactly full, since the last step or ReduceCooltime may have carried
    // it past.
    coolTimeSkills[inIndex]->currentCoolTime = coolTimeSkills[inIndex]->coolTime;
    coolTimeSkills.erase(coolTimeSkills.begin() + std::ptrdiff_t(inIndex));
}

void ActorSkillBase::UpdateStat() {
    // The combo starts over whenever the stats are refreshed.
    currentNormalAttackCount = 0;
    maxStemina = unitActor->unitStat.MaxStemina();
    recoveryStemina = unitActor->unitStat.RecoveryStemina();
}

void ActorSkillBase::AddSkill(int inSkillID) {
    const TSkill* row = FindSkillRow(inSkillID);
    if (!row) return;
    const auto skill = std::make_shared<GameStruct::SkillData>(row, this);
    skillDic[row->skillType].push_back(skill);
    coolTimeSkills.push_back(skill);
}

void ActorSkillBase::AddSkill(const std::vector<int>& inSkillIDs) {
    for (int skillID : inSkillIDs) AddSkill(skillID);
}

void ActorSkillBase::RemoveSkill(int inSkillID) {
    const TSkill* row = FindSkillRow(inSkillID);
    if (!row) return;
    std::vector<SkillPtr>& skills = skillDic[row->skillType];
    const auto found = std::ranges::find(skills, inSkillID, &GameStruct::SkillData::skillID);
    // Only the skillDic entry goes; a skill still charging stays on coolTimeSkills until its time
    // is up.
    if (found != skills.end()) skills.erase(found);
}

void ActorSkillBase::ChangeActiveSkill(const std::vector<int>& inSkillIDs) {
    // Only this list is emptied, while AddSkill files each new skill under the type in its own
    // row.
    skillDic[SkillType::Skill].clear();
    AddSkill(inSkillIDs);
    // The new skills' damage factors come from the unit's stats, the hero's seal stones among them.
    unitActor->UpdateStat();
}

SkillPtr ActorSkillBase::FindSKillData(int inSkillID) const {
    for (const auto& [type, skills] : skillDic)
        for (const SkillPtr& skill : skills)
            if (skill->skillID == inSkillID) return skill;
    return nullptr;
}

SkillPtr ActorSkillBase::GetAbleSkillData(SkillType inType) {
    // A copy, so that filtering leaves the unit's own list intact.
    std::vector<SkillPtr> usable = skillDic[inType];
    std::erase_if(usable, [](const SkillPtr& inSkill) { return !inSkill->IsAbleSkill(); });
    return usable.empty() ? nullptr : StaticFunction::PickOne(usable);
}

SkillPtr ActorSkillBase::GetAbleSkillData() {
    // The order is the priority: a normal attack is offered only when no Skill or Buff is usable.
    for (const auto type : {SkillType::Skill, SkillType::Buff, SkillType::Normal})
        if (SkillPtr skill = GetAbleSkillData(type)) return skill;
    return nullptr;
}

void ActorSkillBase::StartSkill(int inSkillID, int inBuildUpCount) {
    const SkillPtr skill = FindSKillData(inSkillID);
    if (!skill) return Log::Missing("{}", inSkillID);
    // Must run before StartCoolTime, because it zeroes the time to which the reduction is then
    // added.
    PayForSkill(skill, inBuildUpCount);
    StartCoolTime(skill);
}

void ActorSkillBase::PayForSkill(const SkillPtr& inSkill, int inBuildUpCount) {
    // Skills of other types leave currentSkill as it was.
    if (inSkill->skillType == SkillType::Skill || inSkill->skillType == SkillType::Normal) currentSkill = inSkill;
    inSkill->skillUpCount = inBuildUpCount;
    inSkill->currentCoolTime = 0;
    currentStemina -= inSkill->needStemina;
}

void ActorSkillBase::StartCoolTime(const SkillPtr& inSkill) {
    // The reduction is a head start: 0.2 on a cooldown of 10 starts it at 2 and leaves 8 to wait.
    inSkill->currentCoolTime += unitActor->unitStat.ReduceCoolTime() * inSkill->coolTime;
    coolTimeSkills.push_back(inSkill);
    GameSceneManager::Instance().StartSkill(unitActor, inSkill);
}

SkillPtr ActorSkillBase::StartNoramlSkill() {
    const std::vector<SkillPtr>& combo = skillDic[SkillType::Normal];
    if (combo.empty()) return nullptr;

    currentSkill = combo.at(currentNormalAttackCount);
    currentSkill->skillUpCount = 0;
    // With three attacks the index runs 0, 1, 2 and then back to 0.
    currentNormalAttackCount = (currentNormalAttackCount + 1) % int(combo.size());
    GameSceneManager::Instance().StartSkill(unitActor, currentSkill);
    return currentSkill;
}

void ActorSkillBase::StartSpecialSkill() {
    for (const SkillPtr& skill : skillDic[SkillType::Special]) {
        // Special skills charge from zero here, with no stamina cost and no head start.
        skill->currentCoolTime = 0;
        coolTimeSkills.push_back(skill);
    }
}

void ActorSkillBase::ReduceCooltime(float inTime) {
    // Skills carried past their full time stay on the list until UpdateActorSkill removes them.
    for (const SkillPtr& skill : coolTimeSkills) skill->currentCoolTime += inTime;
}

void ActorSkillBase::RecoveryStemina(float inValue) {
    // Recovery is capped at maxStemina: 95 plus 10 with a maximum of 100 gives 100.
    currentStemina = std::min(currentStemina + inValue, maxStemina);
}
