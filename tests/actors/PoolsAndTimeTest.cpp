/*
 * Checks that pooled objects and the time scale come back clean after use. Colliders, effects and
 * monsters are ended and then asked for again, to see that none is handed out twice and that a
 * monster keeps nothing of its last life. The time tests set the scale to zero under flying loot,
 * or destroy the slow motion's owner while it runs. They all start from the yard's idle hero and
 * reach the pools through the managers of the running scene.
 */
#include "actors/colliders/AttackManage.h"
#include "actors/drops/DropItemObjectPool.h"
#include "actors/events/AnimEvent.h"
#include "data/combat/HitData.h"
#include "data/services/EffectChecker.h"
#include "data/services/EffectManager.h"
#include "tests/actors/ActorYard.h"
#include "ui/ingame/UIInGameManager.h"

namespace {

class PoolsAndTime : public ActorYard {
protected:
    void SetUp() override { Enter(); }

    /// A blow of the attacker's that spawns the named collider, hanging on the attacker or not.
    static HitPtr Blow(AUnitActor& inAttacker, const std::string& inPrefab, bool inHangs = false) {
        // A new event is made for each blow, so two blows never share settings.
        auto event = std::make_shared<AnimAttackEvent>();
        event->prefab = inPrefab;
        event->scale = Vec3{1};
        event->parent = inHangs;
        return std::make_shared<GameStruct::HitData>(&inAttacker, event, 1, 0);
    }

    static constexpr int SwordsmanUnit = 11;
};

}  // namespace

TEST_F(PoolsAndTime, AColliderOrEffectEndedTwiceIsHandedOutOnceAgain) {
    AttackManage& colliders = AttackManage::Instance();
    AttackCollider* ended = colliders.AttackToEnemy(Blow(*hero, "CircleTrigger"));
    ASSERT_NE(ended, nullptr);
    // The collider is ended once by itself and once through the manager. Were it put back twice,
    // the next two requests would both receive it.
    ended->DeactiveTrigger();
    colliders.DeactiveAttackTrigger(*ended);
    AttackCollider* first = colliders.AttackToEnemy(Blow(*hero, "CircleTrigger"));
    AttackCollider* second = colliders.AttackToEnemy(Blow(*hero, "CircleTrigger"));
    // Getting the ended collider back shows that the pool was used at all; only then does the
    // second one being different mean something.
    EXPECT_EQ(first, ended);
    EXPECT_NE(second, first);
    EXPECT_EQ(colliders.ActiveColliders().size(), 2u);

    EffectManager& effects = EffectManager::Instance();
    EffectChecker* effect = effects.CreateEffectOnWorldPos("FrostNova", Vec3{0}, 1);
    ASSERT_NE(effect, nullptr);
    effect->DeactiveEffect();
    effects.DeactiveEffect(*effect);
    // Both effects are asked for within one comparison and neither is ended, so equal pointers
    // would mean that one effect was handed out twice.
    EXPECT_NE(effects.CreateEffectOnWorldPos("FrostNova", Vec3{0}, 1),
              effects.CreateEffectOnWorldPos("FrostNova", Vec3{0}, 1));
}

TEST_F(PoolsAndTime, LootStandsStillWhileThePauseHoldsTimeAndThenFliesToTheHero) {
    const int goldBefore = LocalPlayer::Run().goldCount;
    UIInGameManager::Instance().ShowDropItem({.itemType = GameDefine::ItemType::Gold, .itemAmount = 7}, {8, 0, 8});
    DropItemObjectPool& drops = *UIInGameManager::Instance().dropItemPool;
    ASSERT_EQ(drops.activeList.size(), 1u);
    const Ref<DropItemObject> drop = drops.activeList.front();

    Time::SetScale(0);
    const Vec3 pausedAt = drop->Object().Position();
    Step(120);
    // The engine still steps 120 frames at scale zero, and the exact comparison fails on the
    // slightest drift.
    EXPECT_EQ(drop->Object().Position(), pausedAt);

    Time::SetScale(1);
    Step(600);
    EXPECT_TRUE(drops.activeList.empty());
    EXPECT_EQ(LocalPlayer::Run().goldCount, goldBefore + 7);
}

TEST_F(PoolsAndTime, ASlowMotionWhoseSceneEndsLeavesTimeAtFullSpeed) {
    BulletTimer& timer = *GameSceneManager::Instance().bulletTimer;
    timer.StartAllyHitBulletTime();
    Step(1);
    ASSERT_LT(Time::Scale(), 1);
    // The timer sits on the stage object together with the scene manager, so both go. The step
    // that follows gives the engine a frame to carry out the destruction before the scale is read.
    timer.Object().Destroy();
    Step(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PoolsAndTime, AMonsterTakenAgainFromThePoolCarriesNothingOfItsLastLife) {
    StageBuilder& builder = StageBuilder::Instance();
    AMonsterActor& monster = *builder.CreateMonsterActor({0, 0, 6}, SwordsmanUnit);
    Step(30);
    const SceneObject& body = *monster.bodyTransform;
    // The rest pose is copied by value before the flinch, since body refers to the living object
    // and would show later changes.
    const Vec3 restPosition = body.LocalPosition(), restScale = body.LocalScale();

    // Killed in mid-swing: a skill chosen, a foe in sight, immune, a blow and an effect hanging on it, flinching.
    monster.aiStateData.selectSkill = monster.unitSkill->GetAbleSkillData();
    ASSERT_NE(monster.aiStateData.selectSkill, nullptr);
    monster.aiStateData.reserverSkillID = 1;
    monster.SetTargetEnemy(hero);
    monster.isImmune = monster.isDash = true;
    AttackManage::Instance().AttackToEnemy(Blow(monster, "CircleTrigger", true));
    EffectManager::Instance().CreateEffectOnChild("FrostNova", &monster.Object(), 1);
    monster.myActorRecoil->PlayActorRecoil();
    Step(3);
    monster.DieActor();
    Step(30);

    AMonsterActor& again = *builder.CreateMonsterActor({0, 0, 6}, SwordsmanUnit);
    // The checks below only speak of reuse if the pool returned this very monster, hence the fatal
    // assertion.
    ASSERT_EQ(&again, &monster);
    EXPECT_EQ(again.aiStateData.selectSkill, nullptr);
    EXPECT_EQ(again.aiStateData.reserverSkillID, 0);
    EXPECT_EQ(again.GetEnemey(), nullptr);
    EXPECT_FALSE(again.isImmune || again.isDash || again.IsDie());
    EXPECT_TRUE(AttackManage::Instance().ActiveColliders().empty());
    // An effect may stay attached to the monster as long as its object is inactive.
    for (const EffectChecker* effect : again.Object().GetAllInChildren<EffectChecker>())
        EXPECT_FALSE(effect->Object().IsActive()) << effect->EffectName();
    // The pose is compared after another 60 frames, so a flinch that carried on into the new life
    // and shifted the body for good would show.
    Step(60);
    EXPECT_EQ(body.LocalPosition(), restPosition);
    EXPECT_EQ(body.LocalScale(), restScale);
}
