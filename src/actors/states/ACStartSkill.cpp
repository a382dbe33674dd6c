/*
 * Starts the skill held in selectSkill, or a forced one in its place, and raises EndSkill when its
 * clip ends. Enter does the checks and closes the queue, PlaySkill picks the clip by skill type,
 * and Exit opens the queue again. A derived state builds on this through hasStarted and
 * skillLength.
 */
#include "actors/states/ACStartSkill.h"

#include "actors/body/MovementBase.h"
#include "data/helpers/ChanceFunctions.h"

REGISTER_COMPONENT(ACStartSkill)

namespace {
constexpr float EarlyReserveTime = 0.1f;
}  // namespace

void ACStartSkill::Initialize(AAIActor* inAiActor) {
    ACStateBase::Initialize(inAiActor);
    avoidSkilName = {GameDefine::AvoidSkillName_1, GameDefine::AvoidSkillName_2};
}

void ACStartSkill::Enter() {
    // Leaving a hit state drops the selection, also when it is a forced skill that cuts the hit short.
    if (aiActor->forcedSkill) Data().selectSkill = std::exchange(aiActor->forcedSkill, nullptr);
    const SkillPtr skill = Data().selectSkill;
    hasStarted = skill && skill->IsAbleSkill();
    if (!hasStarted) return Signal(AiParam::ReturnState);

    const bool isBlow =
        skill->skillType == GameDefine::SkillType::Skill || skill->skillType == GameDefine::SkillType::Normal;
    if (const AActorBase* enemy = aiActor->GetEnemey(); enemy && isBlow && !aiActor->IsHero())
        aiActor->FacePoint(enemy->Position());
    PlaySkill(*skill);

    // Read after PlaySkill, as it measures the clip now playing: a length of 1.2 gives 1.1.
    skillLength = aiActor->GetCurrentAnimLength() - EarlyReserveTime;
    aiActor->myMovement->StartSkillNavPriority();
    aiActor->isEnableSkillCancel = false;
    Data().isEnableReserve = false;
    // Left in place, a queued skill of type Skill would make ACLeaderStartSkill::Update chain out
    // at once.
    Data().reserverSkillID = 0;
    aiActor->SetAnimEndEvent([this] { OnEndAnim(); });
}

void ACStartSkill::PlaySkill(const GameStruct::SkillData& inSkill) {
    using enum GameDefine::SkillType;
    const float attackSpeed = aiActor->unitStat.AttackSpeed();
    if (inSkill.skillType == Normal) {
        // The combo step supplies the clip here, not the selected skill, and the early return
        // keeps the combo count that other skills reset.
        if (const SkillPtr step = Skills().StartNoramlSkill())
            aiActor->PlayAnim(step->actionName, WrapMode::Once, attackSpeed, true);
        return;
    }

    if (inSkill.skillType == Avoid) {
        aiActor->isImmune = true;
        aiActor->PlayAnim(StaticFunction::PickOne(avoidSkilName), WrapMode::Once);
    } else {
        aiActor->PlayAnim(inSkill.actionName, WrapMode::Once, inSkill.skillType == Skill ? attackSpeed : 1);
    }
    Skills().StartSkill(inSkill.skillID, inSkill.skillType == Avoid ? 0 : Data().skillBuildUpCount);
    RestartCombo();
}

void ACStartSkill::OnEndAnim() {
    // Reached only if the clip ends. A chain leaves the state earlier, so the charge it hands over
    // survives for the next skill.
    Data().skillBuildUpCount = 0;
    Signal(AiParam::EndSkill);
}

void ACStartSkill::Exit() {
    Data().isEnableReserve = true;
    aiActor->myMovement->EndSkillNavPriority();
}
