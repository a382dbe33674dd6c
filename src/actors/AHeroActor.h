#pragma once

#include "actors/AAIActor.h"

/// The player's hero: the skill buttons, the charge, and what the run's relics do to it.
class AHeroActor : public AAIActor {
public:
    static constexpr int MaxBuildUpCount = 2;

    void Init_UnitSetting(std::shared_ptr<UnitData> inUnitData) override;
    void After_UnitSetting() override;
    void OnFrame() override { UpdateDeltaTime(Time::Delta()); }
    void UpdateStat() override;
    void TakeHit(const HitPtr& inHitData) override;
    void TakeDamage(int inDamage, GameDefine::Damage inDamageType) override;

    // The buttons. A skill charges while its button is held and starts on release.
    void StartPressSkillButton(const SkillPtr& inSkill);
    void EndPressSkillButton(const SkillPtr& inSkill);
    void StartAvoidSkill(const SkillPtr& inAvoidSkill);
    void OnPressStartNormalHud(int inNormalAttackID);

    int currentPressSkillID = 0;
    float skillUpSpeed = 1;  // charge stages a second
    Layer auraLayer;         // of the aura he wears, which the camera draws behind his figure

private:
    Routine Cor_CheckBuildUpCount();
    void UpdateSkillColorFactors();

    COMPONENT(AHeroActor, AAIActor, auraLayer)
};
