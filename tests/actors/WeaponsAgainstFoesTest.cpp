#include "data/combat/SkillData.h"
#include "data/tables/TUnit.h"
#include "data/tables/TWeapon.h"
#include "tests/actors/ActorYard.h"
#include "tests/engine/Inline.h"
#include "tests/play/driver/FightBot.h"

namespace {

/// A foe of each way of fighting that the monster graphs know, from the dungeons' own rows.
struct Foe {
    int unitID;
    const char* kind;
};

constexpr Foe Foes[] = {
    {101, "melee"},    {103, "skirmisher"}, {104, "ranged"}, {204, "caster"},
    {304, "summoner"}, {105, "elite"},      {106, "cursed"}, {1000001, "boss"},
};

std::string WeaponTypeName(const testing::TestParamInfo<int>& inWeapon) {
    static const char* const types[] = {"Sword", "Dagger", "GreatSword", "Bow", "Axe", "Staff"};
    return types[inWeapon.param / 100 - 1];
}

/// How one fight went.
struct Bout {
    int hurt = 0;  // hit points that the foe's first strikes took, while the hero stood
    bool isFoeDead = false;
    float seconds = 0;  // that the bot fought
    int blows = 0;      // of the hero's, that landed on the foe
    int strokes = 0;    // of those, the weapon's own combo
    int dodges = 0;
};

/// The hero with one of the default weapons against one monster at a time: he lets it strike first, then the fight
/// bot plays him through the battle screen's stick and keys.
class WeaponsAgainstFoes : public ActorYard, public testing::WithParamInterface<int> {
protected:
    Bout Fight(const Foe& inFoe) {
        Enter("", GetParam());
        EXPECT_EQ(hero->weaponTable->id, GetParam());
        // Foes of one size, which a new hero fells in seconds but not before they strike back; a hero who outlasts
        // them all.
        hero->CurrentHp() = hero->unitStat.totalHp = 1'000'000;
        AMonsterActor& foe = *StageBuilder::Instance().CreateMonsterActor({0, 0, 20}, inFoe.unitID);
        foe.CurrentHp() = foe.unitStat.totalHp = FoeHp;
        foe.SetPlayAI(true);
        const Ref<AMonsterActor> watched = &foe;

        Bout bout;
        const int heroHp = hero->CurrentHp();
        for (int frame = 0; frame < StrikeFirstSeconds * 60 && hero->CurrentHp() == heroHp; ++frame) Step(1);
        bout.hurt = heroHp - hero->CurrentHp();

        // Fresh from a run's earlier halls, with stamina for skills.
        hero->unitSkill->currentStemina = hero->unitSkill->maxStemina;
        FightBot bot(*hero, FightBot::Style::Dodging);
        const SkillPtr dodge = hero->unitSkill->FindSKillData(GameDefine::AvoidSkillID);
        int foeHp = foe.CurrentHp();
        bool wasCooling = false;
        for (int frame = 0; frame < FightSeconds * 60 && !bout.isFoeDead; ++frame) {
            bot.Think();
            Step(1);
            bout.dodges += dodge->IsSkillCoolTime() && !wasCooling;
            wasCooling = dodge->IsSkillCoolTime();
            const bool isStruck = watched->CurrentHp() < foeHp;
            const SkillPtr& blow = hero->unitSkill->currentSkill;
            bout.blows += isStruck;
            bout.strokes += isStruck && blow && blow->skillType == GameDefine::SkillType::Normal;
            foeHp = watched->CurrentHp();
            bout.isFoeDead = watched->IsDie();
            bout.seconds = static_cast<float>(frame) / 60;
        }
        bot.Rest();
        return bout;
    }

    static constexpr int FoeHp = 1500;
    static constexpr int StrikeFirstSeconds = 30;
    static constexpr int FightSeconds = 90;
};

}  // namespace

TEST_P(WeaponsAgainstFoes, TheHeroIsHurtByAFoeOfEveryKindAndFellsIt) {
    int dodges = 0;
    for (const Foe& foe : Foes) {
        SCOPED_TRACE(std::string(foe.kind) + " " + std::to_string(foe.unitID));
        const LoggedErrors errors;
        const Bout bout = Fight(foe);
        EXPECT_EQ(errors.text, "");
        EXPECT_GT(bout.hurt, 0);
        EXPECT_TRUE(bout.isFoeDead) << "still standing after " << bout.seconds << " s and " << bout.blows << " blows";
        EXPECT_GT(bout.strokes, 0);
        dodges += bout.dodges;
        std::cout << fmt::format("{} against {}: hurt {}, then {} blows ({} of the combo) and {} dodges in {:.1f} s\n",
                                 GetParam(), foe.kind, bout.hurt, bout.blows, bout.strokes, bout.dodges, bout.seconds);
    }
    // Along the way he dodges what he sees coming.
    EXPECT_GT(dodges, 0);
}

INSTANTIATE_TEST_SUITE_P(EachWeaponType, WeaponsAgainstFoes, testing::Values(109, 209, 309, 409, 509, 609),
                         WeaponTypeName);
