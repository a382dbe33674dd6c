/*
 * Extends the shared skill start for the hero. Enter lets the base class start the skill, then
 * either aids a combo step or announces a skill and limits the buttons. Update opens the queue
 * near the clip's end, turns the hero with the stick and watches for a queued skill, for which
 * Chain ends the running one early.
 */
#include "actors/states/hero/ACLeaderStartSkill.h"

#include "actors/combat/BulletTimer.h"
#include "actors/combat/RunPerks.h"
#include "data/LocalPlayer.h"
#include "data/helpers/ChanceFunctions.h"
#include "data/services/EffectManager.h"
#include "data/services/LocaleManager.h"
#include "data/services/SoundManager.h"
#include "engine/render/Camera.h"
#include "stages/GameSceneManager.h"
#include "stages/theater/TheaterManager.h"

REGISTER_COMPONENT(ACLeaderStartSkill)

namespace {
// A turn of 90 degrees moves 9 in the first frame and 8.1 in the next, slowing as it closes in.
constexpr float SteerShare = 0.1f;  // of the remaining turn, each frame
}  // namespace

void ACLeaderStartSkill::Enter() {
    ACStartSkill::Enter();
    // The base class has already raised ReturnState here, and selectSkill may be null.
    if (!hasStarted) return;

    const SkillPtr skill = Data().selectSkill;
    // Combo steps return before the button change below, so normal attacks are not disabled during
    // a combo.
    if (skill->skillType == GameDefine::SkillType::Normal) return StartComboStep();
    if (skill->skillType == GameDefine::SkillType::Skill) AnnounceSkill(*skill);
    ShowSkillButtons(GameDefine::EnableSkillHudType::DisableNormal);
}

void ACLeaderStartSkill::AnnounceSkill(const GameStruct::SkillData& inSkill) {
    std::string shout = LocalPlayer::LocaleManager().GetLocaleString(inSkill.skillTable->skillName);
    // A count of 2 puts a red x2 before the name.
    if (inSkill.skillUpCount > 0) shout = fmt::format("[FF0000]x{}[-] {}", inSkill.skillUpCount, shout);
    TheaterManager::Instance().SimpleConversation(Camera::Main(), aiActor, shout);

    if (RunPerks::HasRelic(GameDefine::RelicItem::BuffOnSkillStart)) {
        aiActor->StartBuff(StaticFunction::GetGoodBuff());
        aiActor->StartBuff(StaticFunction::GetBadBuff());
    }
}

void ACLeaderStartSkill::StartComboStep() {
    using enum GameDefine::WeaponCube;
    for (const auto cube : {Priest_1, Priest_2, Priest_3}) Skills().RecoveryStemina(RunPerks::CubeValue(cube));

    const GameDefine::WeaponType weapon = aiActor->weaponTable->weaponType;
    // Only bow and staff users are turned to the enemy ahead; with other weapons the hero keeps
    // his facing.
    if (weapon != GameDefine::WeaponType::Bow && weapon != GameDefine::WeaponType::Staff) return;
    if (const AActorBase* target = aiActor->FindInFrontOfTheEnemy()) aiActor->FacePoint(target->Position());
}

void ACLeaderStartSkill::Update() {
    // Enter closed the queue. With a skillLength of 1.1, it opens once the state has run longer
    // than 1.1 seconds.
    if (stateTime > skillLength) Data().isEnableReserve = true;
    if (aiActor->isEnableSkillDirection && Data().IsJoystickHeld()) {
        SceneObject& hero = aiActor->Object();
        hero.SetRotation(Slerp(hero.Rotation(), LookRotation(Data().joystickDir), SteerShare));
    }

    const SkillPtr reserved = Skills().FindSKillData(Data().reserverSkillID);
    // Only the type Skill cuts in. A queued normal attack or dodge waits for the clip to end.
    if (reserved && reserved->skillType == GameDefine::SkillType::Skill) Chain();
}

void ACLeaderStartSkill::Chain() {
    const SkillPtr running = Skills().currentSkill;
    if (running && running->skillType != GameDefine::SkillType::Normal) {
        if (running->skillUpCount > 0) {
            // Set before the state is left: a running count of 2 reaches the next StartSkill call
            // as its charge, unless that skill is a dodge.
            Data().skillBuildUpCount = running->skillUpCount;
            GameSceneManager::Instance().bulletTimer->StartChainSkillBulletTime();
            GameSceneManager::Instance().ShowActorState(aiActor, GameDefine::StateHudType::ChainSkill);
        }
        SoundManager::Instance().PlaySound("Chain_1", 1);
        EffectManager::Instance().CreateEffectOnWorldPos("LightningExplosionBlue", aiActor->centerTransform->Position(),
                                                         3);
    }
    Signal(AiParam::EndSkill);
}
