#pragma once

#include <gtest/gtest.h>

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "actors/combat/BulletTimer.h"
#include "data/LocalPlayer.h"
#include "data/records/GamePlayInfo.h"
#include "data/tables/TWeapon.h"
#include "engine/Engine.h"
#include "engine/animation/StateMachine.h"
#include "engine/scene/ObjectTemplate.h"
#include "stages/GameSceneManager.h"
#include "stages/InGameCamera.h"
#include "stages/StageBuilder.h"

/// The stage of a test: it makes the scene's hero, who makes his entrance, and the battle screen.
class HeroOnStage final : public GameSceneManager {
public:
    void SetInitStage() override {
        CreateHero();
        ApplyCarriedCondition();
        ShowUpHero();
        SetUI();
    }
};

/// A hero that has made its entrance on a floor of 80 x 80, with the stage camera and slow motion of a stage.
class ActorYard : public testing::Test {
protected:
    void TearDown() override { Engine::Reset(); }

    /// Starts afresh; the hero stands at the centre, facing +z. More children of the yard, such as walls, may be given
    /// in its template's words; the hero may enter with another default weapon, as the lobby lets him.
    void Enter(const std::string& inMore = "", int inDefaultWeaponID = 0) {
        Engine::Reset();
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        Step(30);
        GamePlayInfo& play = LocalPlayer::GamePlayInfo();
        for (const std::shared_ptr<WeaponData>& weapon : play.defaultWeaponData)
            if (weapon->weaponTable->id == inDefaultWeaponID) play.unitData->weaponData = weapon;
        LocalPlayer::GamePlayInfo().loadStageID = 10000;
        LocalPlayer::Run().DungeonStart();
        const std::string yard = R"(
            with: {NavSurface: {floors: Floor, walls: Wall}}
            children:
              - {name: Floor, layer: Floor, position: [0, -0.5, 0], with: {BoxCollider: {size: [80, 1, 80]}}})" +
                                 inMore;
        ObjectTemplate::Parse(Value::FromYaml(yard, "yard"), "Yard").Instantiate();
        SceneObject& eye = ObjectTemplate::Load("InGameObject/StageCamera")->Instantiate();
        ObjectTemplate::Load("UIPrefab/Theater")->Instantiate();
        hero = ObjectTemplate::Load("Character/Hero")->Instantiate().Get<AHeroActor>();
        SceneObject& stage = SceneObject::Create("Stage");
        auto& manager = stage.Add<HeroOnStage>();
        manager.bulletTimer = &stage.Add<BulletTimer>();
        manager.heroActor = hero;
        manager.inGameCamera = eye.Get<InGameCamera>();
        Step(240);
        ASSERT_EQ(hero->aiController->StateName(), "Idle");
        hero->Object().SetPosition({0, 0, 0});
        hero->Object().SetRotation(NoRotation);
    }

    /// A training dummy that stands where it is put, facing the hero, and outlasts any beating.
    static AMonsterActor& PlaceDummy(const Vec3& inPosition) {
        AMonsterActor& dummy = *StageBuilder::Instance().CreateMonsterActor(inPosition, DummyUnit);
        dummy.CurrentHp() = dummy.unitStat.totalHp = 1'000'000;
        dummy.Object().SetRotation(Euler(0, 180, 0));
        return dummy;
    }

    static void Step(int inFrames) {
        for (int frame = 0; frame < inFrames; ++frame) Engine::Step();
    }

    static constexpr int DummyUnit = 5;

    Ref<AHeroActor> hero;
};
