#pragma once

#include <memory>
#include <vector>

#include "data/GameDefine.h"
#include "data/combat/SkillData.h"
#include "engine/core/OrderedMap.h"

class AUnitActor;

using SkillPtr = std::shared_ptr<GameStruct::SkillData>;

/// A unit's skill book: its skills by kind, their cool-downs, its stamina and the step of its combo.
class ActorSkillBase {
public:
    virtual ~ActorSkillBase() = default;

    void SetInit(AUnitActor* inUnitActor, const std::vector<int>& inSkillIDs);
    void UpdateActorSkill(float inDelta);
    void UpdateStat();

    // Id 0 is an empty slot and is passed over.
    void AddSkill(int inSkillID);
    void AddSkill(const std::vector<int>& inSkillIDs);
    void RemoveSkill(int inSkillID);
    /// Replaces every skill of the kind Skill, and refreshes the unit's stats for them.
    void ChangeActiveSkill(const std::vector<int>& inSkillIDs);

    const std::vector<SkillPtr>& GetSkillDataByType(GameDefine::SkillType inType) { return skillDic[inType]; }
    SkillPtr FindSKillData(int inSkillID) const;
    /// A usable skill of that kind, drawn at random.
    SkillPtr GetAbleSkillData(GameDefine::SkillType inType);
    /// A usable skill, else a buff, else a normal attack.
    SkillPtr GetAbleSkillData();

    virtual void StartSkill(int inSkillID, int inBuildUpCount);
    /// Starts the next step of the combo; null when there is no combo.
    virtual SkillPtr StartNoramlSkill();
    /// The special skills share their cool-down: using one restarts them all.
    void StartSpecialSkill();

    void ReduceCooltime(float inTime);
    void RecoveryStemina(float inValue);

    AUnitActor* unitActor = nullptr;  // owns the book
    OrderedMap<GameDefine::SkillType, std::vector<SkillPtr>> skillDic;
    std::vector<SkillPtr> coolTimeSkills;
    SkillPtr currentSkill;  // gives attack events their damage factor and charge
    int currentNormalAttackCount = 0;
    float currentStemina = 0;
    float recoveryStemina = 0;  // a second
    float maxStemina = 50;

protected:
    /// Makes it the current skill if it is one that deals blows, pays for it and empties its cool-down.
    void PayForSkill(const SkillPtr& inSkill, int inBuildUpCount);
    void StartCoolTime(const SkillPtr& inSkill);

private:
    /// The index is the skill's place in coolTimeSkills.
    void EndCoolTime(size_t inIndex);
};
