#include <map>
#include <set>

#include "actors/colliders/AttackManage.h"
#include "actors/events/AnimEvent.h"
#include "data/StaticFunction.h"
#include "data/combat/HitData.h"
#include "data/combat/SkillData.h"
#include "tests/actors/ActorYard.h"
#include "tests/engine/Inline.h"

namespace {

using GameDefine::Buff;

/// What a skill's card promises, in kind.
struct Card {
    int skillID;
    float distance;                 // from the hero to the standing target, straight ahead
    int hits = 1;                   // separate blows that land on the target at least; 0 for a skill that only helps
    Buff debuff = Buff::None;       // put on the target
    std::vector<Buff> buffs;        // put on the caster
    const char* hitAnim = nullptr;  // the target is thrown, downed or stunned so
    bool untouchable = false;       // the hero takes no harm for a moment
    bool behind = false;            // the hero ends up on the target's far side
    float travels = 0;              // a collider moves at least this far from where it was placed
    float lingers = 0;              // blows still land this many seconds after the cast began
};

/// What one cast did, watched frame by frame.
struct Cast {
    int hits = 0;
    int damage = 0;
    std::set<Buff> debuffs;
    std::set<Buff> buffs;
    std::set<std::string> hitAnims;
    bool untouchable = false;
    float heroEndZ = 0;
    float farthestTravel = 0;
    float lastHitAt = 0;
};

class SkillCards : public ActorYard {
protected:
    Cast Use(const Card& inCard) {
        Enter();
        AMonsterActor& target = PlaceDummy({0, 0, inCard.distance});
        Step(60);

        hero->unitSkill->ChangeActiveSkill({inCard.skillID});
        const SkillPtr skill = hero->unitSkill->FindSKillData(inCard.skillID);
        hero->unitSkill->currentStemina = hero->unitSkill->maxStemina;
        hero->StartPressSkillButton(skill);
        Engine::Step();
        hero->EndPressSkillButton(skill);

        Cast cast;
        std::map<const AttackCollider*, Vec3> placedAt;
        int hpBefore = target.CurrentHp();
        for (int frame = 1; frame <= WatchSeconds * 60; ++frame) {
            Engine::Step();
            if (target.CurrentHp() < hpBefore) {
                ++cast.hits;
                cast.damage += hpBefore - target.CurrentHp();
                cast.lastHitAt = static_cast<float>(frame) / 60;
            }
            hpBefore = target.CurrentHp();
            for (const Buff buff : target.unitBuff.GetCurrentBuff()) cast.debuffs.insert(buff);
            for (const Buff buff : hero->unitBuff.GetCurrentBuff()) cast.buffs.insert(buff);
            cast.untouchable |= hero->isImmune;
            for (const Ref<AttackCollider>& collider : AttackManage::Instance().ActiveColliders()) {
                if (!collider || !collider->hitData || collider->hitData->attackActor != hero.Get()) continue;
                const auto [where, placed] = placedAt.try_emplace(collider.Get(), collider->Object().Position());
                cast.farthestTravel =
                    std::max(cast.farthestTravel, Distance(where->second, collider->Object().Position()));
                if (collider->hitData->attackEvent) cast.hitAnims.insert(collider->hitData->attackEvent->hitAnimName);
            }
            if (frame == 60) cast.heroEndZ = hero->Position().z;
        }
        return cast;
    }

    static constexpr int WatchSeconds = 13;
};

}  // namespace

TEST_F(SkillCards, EveryHeroSkillDoesWhatItsCardSays) {
    using enum Buff;
    const Card cards[] = {
        {.skillID = 10001, .distance = 3, .hits = 3},                                // spins and cuts again
        {.skillID = 10002, .distance = 14, .debuff = Burn_1, .travels = 8},          // a seeking fireball
        {.skillID = 10003, .distance = 6, .hitAnim = GameDefine::HitAnimName_Down},  // leaps and knocks down
        {.skillID = 10004, .distance = 5, .untouchable = true, .behind = true},      // streaks through
        {.skillID = 10005, .distance = 8, .hits = 2, .debuff = Burn_1},              // five meteors
        {.skillID = 10006, .distance = 12, .travels = 8},                            // a flying blade
        {.skillID = 10007, .distance = 3, .hits = 4, .debuff = CriDown_1},           // eight thrusts
        {.skillID = 10008, .distance = 10, .debuff = ArmorDown_1, .travels = 5},     // a thrown bomb
        {.skillID = 10009, .distance = 3, .buffs = {AttackUp_2}},                    // a war cry
        {.skillID = 10010, .distance = 8, .debuff = Burn_1, .lingers = 5},           // a fire turret
        {.skillID = 10011, .distance = 8, .hitAnim = GameDefine::HitAnimName_Fall},  // a line of fangs
        {.skillID = 10012, .distance = 5, .hitAnim = GameDefine::HitAnimName_Down},  // one great blade
        {.skillID = 10013, .distance = 4, .debuff = FrostBite_1, .hitAnim = GameDefine::HitAnimName_Stun},
        {.skillID = 10014, .distance = 10, .debuff = ElectricShock_1},                          // chain lightning
        {.skillID = 10015, .distance = 5, .hits = 2, .debuff = Addiction_1, .lingers = 3},      // a poison cloud
        {.skillID = 10016, .distance = 3, .hits = 2, .lingers = 3},                             // a spike trap
        {.skillID = 10017, .distance = 5, .hits = 2, .debuff = ElectricShock_1, .lingers = 3},  // a storm totem
        {.skillID = 10018, .distance = 8, .hits = 2, .debuff = FrostBite_1, .lingers = 5},      // an ice turret
        {.skillID = 10019, .distance = 6, .hits = 0, .buffs = {ArmorUp_2, DebuffImmune_2}, .untouchable = true},
        {.skillID = 10020, .distance = 8, .buffs = {CriUp_1}, .behind = true},                  // a blink behind
        {.skillID = 10021, .distance = 6, .hits = 0, .buffs = {AttackSpeedUp_2, MoveSpeed_2}},  // a tailwind
        {.skillID = 10022, .distance = 10, .hits = 2, .travels = 5},                            // seeking stars
        {.skillID = 10023, .distance = 6, .debuff = AttackDown_1, .untouchable = true, .travels = 4},
        {.skillID = 10024, .distance = 3, .hitAnim = GameDefine::HitAnimName_Fall},    // a rising cut
        {.skillID = 10025, .distance = 4, .hitAnim = GameDefine::HitAnimName_Fall},    // powder kegs
        {.skillID = 10026, .distance = 6, .hits = 0, .buffs = {CriUp_2, AttackUp_1}},  // a hawk's eye
        {.skillID = 10040, .distance = 3, .hits = 3, .lingers = 3},                    // orbiting blades
    };

    for (const Card& card : cards) {
        SCOPED_TRACE("skill " + std::to_string(card.skillID));
        const LoggedErrors errors;
        const Cast cast = Use(card);
        EXPECT_EQ(errors.text, "");
        if (card.hits > 0) {
            EXPECT_GE(cast.hits, card.hits);
        } else {
            EXPECT_EQ(cast.damage, 0);
        }
        if (card.debuff != None) {
            EXPECT_TRUE(cast.debuffs.contains(card.debuff));
        }
        for (const Buff buff : card.buffs) EXPECT_TRUE(cast.buffs.contains(buff)) << static_cast<int>(buff);
        for (const Buff buff : cast.buffs) EXPECT_TRUE(StaticFunction::IsGoodBuff(buff)) << static_cast<int>(buff);
        if (card.hitAnim) {
            EXPECT_TRUE(cast.hitAnims.contains(card.hitAnim));
        }
        if (card.untouchable) {
            EXPECT_TRUE(cast.untouchable);
        }
        if (card.behind) {
            EXPECT_GT(cast.heroEndZ, card.distance);
        }
        if (card.travels > 0) {
            EXPECT_GE(cast.farthestTravel, card.travels);
        }
        if (card.lingers > 0) {
            EXPECT_GE(cast.lastHitAt, card.lingers);
        }
    }

    std::set<int> covered;
    for (const Card& card : cards) covered.insert(card.skillID);
    for (const auto& row : LocalPlayer::TableManager().skillData.GetAllTable())
        if (row->skillType == GameDefine::SkillType::Skill && row->id > 10000 && row->id < GameDefine::AvoidSkillID) {
            EXPECT_TRUE(covered.contains(row->id)) << "no card checked for skill " << row->id;
        }
}
