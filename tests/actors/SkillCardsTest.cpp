#include <map>
#include <set>

#include "actors/colliders/AttackManage.h"
#include "actors/events/AnimEvent.h"
#include "actors/events/AnimEventController.h"
#include "data/StaticFunction.h"
#include "data/combat/HitData.h"
#include "data/combat/SkillData.h"
#include "data/tables/TSkill.h"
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

namespace {

/// What a monster's skill must do to a hero who stands before it: hurt, with a debuff or not, or help the caster,
/// or call others to the fight.
struct MonsterCard {
    int skillID;
    Buff debuff = Buff::None;  // on the hero
    Buff buff = Buff::None;    // on the caster; such a skill need not hurt
    bool hurts = true;
    bool summons = false;
    float distance = 0;  // from the caster to the hero; 0 for as far as the skill reaches
};

class MonsterSkillCards : public ActorYard {
protected:
    /// The caster knows this skill alone, so that whatever befalls the hero comes of it.
    struct Outcome {
        int damage = 0;
        std::set<Buff> heroDebuffs, casterBuffs;
        size_t monsters = 0;  // the most alive at once
    };

    Outcome Cast(int inSkillID, float inDistance) {
        Enter();
        hero->CurrentHp() = hero->unitStat.totalHp = 1'000'000;
        const TSkill& row = *LocalPlayer::TableManager().skillData[inSkillID];
        // The chase ends, and the skill starts, as soon as the foe is within the skill's range.
        const float distance = inDistance > 0 ? inDistance : std::max(row.attackRange * 0.9f, 2.5f);
        AMonsterActor& caster = *StageBuilder::Instance().CreateMonsterActor({0, 0, distance}, SwordsmanUnit);
        caster.Object().SetRotation(Euler(0, 180, 0));
        Step(30);

        ActorSkillBase& book = *caster.unitSkill;
        const SkillPtr lastBlow = book.GetAbleSkillData(GameDefine::SkillType::Normal);
        using Kind = GameDefine::SkillType;
        for (const Kind kind : {Kind::Skill, Kind::Normal, Kind::Buff, Kind::Special, Kind::Avoid})
            book.skillDic[kind].clear();
        book.AddSkill(inSkillID);
        caster.animController()->AddAnimBySkillID(inSkillID);
        const SkillPtr skill = book.FindSKillData(inSkillID);
        skill->currentCoolTime = skill->coolTime;
        book.currentStemina = book.maxStemina;
        book.currentSkill = lastBlow;  // a special skill strikes with the weight of the blow before it
        caster.SetPlayAI(true);
        caster.SetTargetEnemy(hero);
        caster.EnforceStartSkill(skill);

        Outcome outcome;
        for (int frame = 0; frame < 10 * 60; ++frame) {
            Step(1);
            for (const Buff buff : hero->unitBuff.GetCurrentBuff()) outcome.heroDebuffs.insert(buff);
            if (!caster.IsDie())
                for (const Buff buff : caster.unitBuff.GetCurrentBuff()) outcome.casterBuffs.insert(buff);
            outcome.monsters = std::max(outcome.monsters, StageBuilder::Instance().activeAnemyActors.size());
        }
        outcome.damage = 1'000'000 - hero->CurrentHp();
        return outcome;
    }

    static constexpr int SwordsmanUnit = 11;
};

}  // namespace

TEST_F(MonsterSkillCards, EveryMonsterSkillDoesWhatItIsFor) {
    using enum Buff;
    std::map<int, MonsterCard> cards;
    for (const int id : {5001, 5002, 5003, 5004, 5006, 5009, 5010, 5011, 5012, 5013, 5014, 5015, 5016, 5017,
                         5019, 5020, 5021, 5022, 5025, 5029, 5031, 5033, 5039, 5040, 5043, 5045, 5046, 5055})
        cards[id] = {.skillID = id};
    const MonsterCard particular[] = {
        {.skillID = 5005, .debuff = CriDown_1},
        {.skillID = 5007, .debuff = FrostBite_1},
        {.skillID = 5008, .debuff = Burn_1},
        {.skillID = 5018, .debuff = FrostBite_1},
        {.skillID = 5023, .debuff = AttackDown_1},
        {.skillID = 5024, .debuff = Addiction_1},
        {.skillID = 5026, .debuff = ArmorDown_1},
        {.skillID = 5027, .debuff = ElectricShock_1},
        {.skillID = 5028, .debuff = Addiction_1},
        {.skillID = 5030, .debuff = FrostBite_1},
        {.skillID = 5032, .debuff = FrostBite_1},
        {.skillID = 5034, .debuff = Burn_1},
        {.skillID = 5035, .debuff = Burn_1},
        {.skillID = 5041, .debuff = Burn_1},
        {.skillID = 5042, .debuff = CriDown_1},
        {.skillID = 5044, .debuff = FrostBite_1},
        {.skillID = 5047, .debuff = Burn_1},
        {.skillID = 5053, .debuff = ArmorDown_1},
        {.skillID = 5054, .debuff = Burn_1},
        {.skillID = 5056, .debuff = ElectricShock_1},
        {.skillID = 5058, .debuff = AttackDown_1},
        {.skillID = 5057, .buff = AttackSpeedUp_1, .distance = 4},  // a roar that throws back those near
        {.skillID = 5048, .buff = MoveSpeed_1, .hurts = false},
        {.skillID = 5049, .buff = AttackUp_1, .hurts = false},
        {.skillID = 5050, .buff = DebuffImmune, .hurts = false},
        {.skillID = 5051, .buff = AttackUp_1, .hurts = false},
        {.skillID = 5052, .buff = ArmorUp_1, .hurts = false},
        {.skillID = 5036, .hurts = false, .summons = true},
        {.skillID = 5037, .hurts = false, .summons = true},
        {.skillID = 5038, .hurts = false, .summons = true},
    };
    for (const MonsterCard& card : particular) cards[card.skillID] = card;

    Enter();  // loads the tables

    // Each cast starts the game afresh, and the tables with it: the rows are looked up before.
    std::vector<std::pair<int, std::string>> rows;
    for (const auto* row : LocalPlayer::TableManager().skillData.GetAllTable())
        if (row->id >= 5001 && row->id <= 9999) rows.emplace_back(row->id, row->actionName);  // the monsters' rows
    for (const auto& [id, actionName] : rows) {
        SCOPED_TRACE("skill " + std::to_string(id) + " " + actionName);
        ASSERT_TRUE(cards.contains(id)) << "no card checked for it";
        const MonsterCard& card = cards.at(id);
        const LoggedErrors errors;
        const Outcome outcome = Cast(card.skillID, card.distance);
        EXPECT_EQ(errors.text, "");
        if (card.hurts) {
            EXPECT_GT(outcome.damage, 0);
        }
        if (card.debuff != None) {
            EXPECT_TRUE(outcome.heroDebuffs.contains(card.debuff));
        }
        if (card.buff != None) {
            EXPECT_TRUE(outcome.casterBuffs.contains(card.buff));
        }
        if (card.summons) {
            EXPECT_GE(outcome.monsters, 6u);
        }
    }
}
