/*
 * Puts the run's relics, cubes and stones on top of the shared unit behaviour. UpdateStat gathers
 * the stat sources in order and hands the totals to movement, skills and body scale. A hit enters
 * through TakeHit, while TakeDamage takes off the hit points under the hero's own relic rules. The
 * button methods and the charge coroutine share currentPressSkillID and aiStateData: a press
 * starts the count, a release stops it and reserves the skill, and a normal attack cancels it.
 */
#include "actors/AHeroActor.h"

#include "actors/body/MovementBase.h"
#include "actors/combat/RunPerks.h"
#include "actors/events/AnimEventController.h"
#include "data/LocalPlayer.h"
#include "data/combat/HitData.h"
#include "data/services/EffectManager.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(AHeroActor)

using GameDefine::RelicItem;
using GameDefine::SkillType;

namespace {

constexpr int DamageLimitDivisor = 10;
constexpr float ReviveHpShare = 0.3f;
constexpr float CoolTimeGainPerHit = 1;

float SealStoneSkillFactor(GameDefine::MindStone inStone) {
    const int level = LocalPlayer::Run().mindStoneLevel[inStone];
    // A stone at level 0, or at a level without a row, adds nothing, which leaves the default
    // share alone.
    const TMindStone* row = level > 0 ? LocalPlayer::TableManager().mindStoneData[level] : nullptr;
    return (row ? row->combatAttackPer : 0) + GameDefine::AddDefaultRedBlueSkillPer;
}

}  // namespace

void AHeroActor::Init_UnitSetting(std::shared_ptr<UnitData> inUnitData) {
    AAIActor::Init_UnitSetting(std::move(inUnitData));
    // inUnitData is empty once it has been moved on, so the model ID has to come from the member.
    ChangeParts(unitData->equipModelID);
}

void AHeroActor::After_UnitSetting() {
    AAIActor::After_UnitSetting();
    SpreadLayer();
    // Stays after SpreadLayer, so that auraLayer is the last layer the effect socket is given.
    defaultModel->SetSocketLayer(GameDefine::AccType::Effect, auraLayer);
    // AUnitActor::After_UnitSetting builds a new skill set, so a skill added before the base call
    // would be lost with the old one.
    unitSkill->AddSkill(GameDefine::AvoidSkillID);
    animEventContoller->AddAnim(GameDefine::AvoidSkillName_1);
    animEventContoller->AddAnim(GameDefine::AvoidSkillName_2);
    WearEquippedAcc();
}

void AHeroActor::UpdateStat() {
    unitStat.SetLevelUpPassiveStat();
    AAIActor::UpdateStat();
    unitStat.SetWeaponCubeRelicStat();
    unitStat.SetMindStoneStat();
    unitStat.SetAccStat();
    unitStat.SetHeroGrowthStat();
    // Totals are worked out again here because the sources above were added after the base pass
    // had done its own sum.
    unitStat.AfterSetting();
    UpdateSkillColorFactors();

    // These two copy totals, which have only now become final.
    myMovement->UpdateMoveSpeed();
    unitSkill->UpdateStat();

    // The scale set from the unit's table is the starting point, so the change does not pile up
    // from one update to the next. Holding both relics cancels out.
    if (RunPerks::HasRelic(RelicItem::SizeUp)) unitScale *= GameDefine::SizeChangeRate;
    if (RunPerks::HasRelic(RelicItem::SizeDown)) unitScale /= GameDefine::SizeChangeRate;
    Object().SetLocalScale(Vec3{unitScale});
    skillUpSpeed = RunPerks::HasRelic(RelicItem::ReduceSkillUpTime) ? 2 : 1;
}

void AHeroActor::UpdateSkillColorFactors() {
    unitStat.redSkillDamagePer = SealStoneSkillFactor(GameDefine::MindStone::Red);
    unitStat.blueSkillDamagePer = SealStoneSkillFactor(GameDefine::MindStone::Blue);

    // Works from the table row and not from the skill's current value, so repeated updates do not
    // compound. A row of 2 with a factor of 0.5 gives 2 * 1.5 = 3. Skills of other colours keep
    // what they have.
    for (const SkillPtr& skill : unitSkill->GetSkillDataByType(SkillType::Skill)) {
        const TSkill& row = *skill->skillTable;
        if (row.skillColor == GameDefine::SkillColor::Red)
            skill->damagePer = row.damagePer * (1 + unitStat.redSkillDamagePer);
        else if (row.skillColor == GameDefine::SkillColor::Blue)
            skill->damagePer = row.damagePer * (1 + unitStat.blueSkillDamagePer);
    }
}

void AHeroActor::TakeHit(const HitPtr& inHitData) {
    // Leaving here skips the whole hit: damage, buff, effect and the relic rewards below.
    if (inHitData->attackActor->actorType == GameDefine::EActorType::Trap && RunPerks::HasRelic(RelicItem::AvoidTrap))
        return;
    // Has to be set before the base call, which is what handles the hit.
    if (RunPerks::HasRelic(RelicItem::EndureHit)) inHitData->attackEvent->hitAnimName = GameDefine::HitAnimName_7;

    AAIActor::TakeHit(inHitData);

    EffectManager::Instance().CreateEffectOnWorldPos(GameDefine::HitEffectName_Hero, centerTransform->Position(), 1);
    if (inHitData->isCri && RunPerks::HasRelic(RelicItem::RevengeCritical))
        unitBuff.StartBuff(GameDefine::Buff::CriUp_1);
    if (RunPerks::HasRelic(RelicItem::HitReduceCoolTime)) unitSkill->ReduceCooltime(CoolTimeGainPerHit);
}

void AHeroActor::TakeDamage(int inDamage, GameDefine::Damage inDamageType) {
    if (isDie || isImmune) return;
    // The cap comes before the doubling. With 500 maximum hit points a blow of 80 is cut to 50,
    // and the second relic then makes it 100.
    if (RunPerks::HasRelic(RelicItem::DamageLimit)) inDamage = std::min(inDamage, unitStat.Hp() / DamageLimitDivisor);
    if (RunPerks::HasRelic(RelicItem::DoubleDamage)) inDamage *= 2;

    currentHp -= inDamage;
    if (currentHp <= 0) {
        // Reading the relic also clears it, so it saves him once. Hit points go up to 0 first
        // because the blow may have pushed them below, which would eat into the heal: with a
        // maximum of 500 he comes back at 150. isDie is still false here, or TakeHeal would
        // refuse.
        if (std::exchange(LocalPlayer::Run().relicItems[RelicItem::RecoveryHp], false)) {
            currentHp = 0;
            return TakeHeal(int(float(unitStat.Hp()) * ReviveHpShare));
        }
        DieActor();
    }
    UIInGameManager::Instance().DamageHit(this, inDamage, inDamageType);
}

void AHeroActor::StartPressSkillButton(const SkillPtr& inSkill) {
    if (isDie) return;
    currentPressSkillID = inSkill->skillID;
    // Cleared before the type check, so a skill that does not charge cannot inherit the stage of
    // an earlier one.
    aiStateData.skillBuildUpCount = 0;
    if (inSkill->skillType != SkillType::Skill) return;

    // One charge at a time: two running together would count past the last stage.
    StopRoutine(&AHeroActor::Cor_CheckBuildUpCount);
    if (!isEnableSkillCancel) StartRoutine(&AHeroActor::Cor_CheckBuildUpCount);
}

void AHeroActor::EndPressSkillButton(const SkillPtr& inSkill) {
    // A release counts for the latest press alone. If another button or a normal attack has taken
    // over since, the ID no longer matches and nothing is reserved.
    if (isDie || inSkill->skillID != currentPressSkillID) return;
    aiStateData.reserverSkillID = currentPressSkillID;
    StopRoutine(&AHeroActor::Cor_CheckBuildUpCount);
}

void AHeroActor::StartAvoidSkill(const SkillPtr& inAvoidSkill) {
    if (inAvoidSkill->IsAbleSkill() && !isDie) EnforceStartSkill(inAvoidSkill);
}

void AHeroActor::OnPressStartNormalHud(int inNormalAttackID) {
    if (isDie) return;
    aiStateData.reserverSkillID = inNormalAttackID;
    // Forgetting the held skill makes its later release a no-op.
    currentPressSkillID = 0;
    StopRoutine(&AHeroActor::Cor_CheckBuildUpCount);
    aiStateData.skillBuildUpCount = 0;
}

Routine AHeroActor::Cor_CheckBuildUpCount() {
    int& stage = aiStateData.skillBuildUpCount;
    stage = 0;
    // Fills one stage at a time and shows stage plus fill, so 0.4 into the second stage reads 1.4.
    // At speed 1 both stages take about two seconds, at speed 2 about one.
    for (float fill = 0;; co_await NextFrame()) {
        fill += Time::Delta() * skillUpSpeed;
        UIInGameManager::Instance().SkillBuildUp(currentPressSkillID, fill + float(stage));
        if (fill <= 1) continue;

        // What ran over 1 is dropped, not carried into the next stage.
        fill = 0;
        if (++stage >= MaxBuildUpCount) break;
    }
    // The last value shown may have overshot or fallen back, so the display is settled on the
    // whole stage.
    UIInGameManager::Instance().SkillBuildUp(currentPressSkillID, float(stage));
}
