/*
 * Copies the figures of a skill's table row into a record and checks its actor's stamina against
 * the cost.
 */
#include "data/combat/SkillData.h"

#include "actors/combat/ActorSkillBase.h"
#include "data/tables/TSkill.h"

// The row's address is kept too, so the row must outlive this record.
GameStruct::SkillData::SkillData(const TSkill* inSkill, ActorSkillBase* inActorSkillBase)
    : actorSkillBase(inActorSkillBase),
      skillID(inSkill->id),
      actionName(inSkill->actionName),
      coolTime(inSkill->coolTime),
      currentCoolTime(inSkill->coolTime),
      attackRange(inSkill->attackRange),
      damagePer(inSkill->damagePer),
      skillType(inSkill->skillType),
      needStemina(inSkill->needStemina),
      skillTable(inSkill) {}

bool GameStruct::SkillData::IsEnoughStemina() const {
    // Having exactly the cost is enough: 10 against 10 passes.
    return actorSkillBase->currentStemina >= needStemina;
}
