/*
 * Holds the constants and enumerations that tables, saves, combat and interface share, with no
 * logic of its own. An enumerator without a written number takes the one before it plus 1, so
 * inserting or removing a name shifts all that follow it, up to the next written number. The
 * enumerations are described to Boost, which lets code list them and turn names into values at run
 * time; renaming an enumerator therefore changes its text as well. Where an enumeration ends in
 * Max, that entry is a bound and not a choice.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

/// The game's vocabulary. Tables and saved accounts may hold an enumerator's number, so the numbers never change.
namespace GameDefine {

// Ids
inline constexpr int InvalidID = 0;
// A UID has 64 bits, unlike the plain ids around it, so keeping one in an int can cut it off.
inline constexpr int64_t InvalidUID = 0;
inline constexpr int CustomModelID = 2;
inline constexpr int AvoidSkillID = 1000001;
inline constexpr int DefaultAccID = 1021;
inline constexpr int CraftStageID = 100000;

// Resource names
inline constexpr const char* GameSceneName = "GameScene";
// The compiler cannot tell whether a resource of this name exists. When one is renamed, its text
// here has to follow.
inline constexpr const char* IntroSceneName = "Intro";
inline constexpr const char* HitEffectName = "SwordHitYellow";
inline constexpr const char* HitEffectName_Hero = "SoftFightAction2";
inline constexpr const char* EngageSkillEffect_1 = "MagicEnchantGreen";
inline constexpr const char* EngageSkillEffect_2 = "StarVortex_yellow";
inline constexpr const char* EngageSkillEffect_3 = "StarVortex_red";
inline constexpr const char* ItemGetEffectName = "SoulMuzzleOrange";
// This path and the next two share the part before the slash, so a change to that part has to be
// made in all three.
inline constexpr const char* HeroDirObjectName = "InGameObject/Direction_Hero";
inline constexpr const char* EliteDirObjectName = "InGameObject/Direction_Elite";
inline constexpr const char* BossDirObjectName = "InGameObject/Direction_Boss";
inline constexpr const char* defaultConversation = "custom";
inline constexpr const char* GoldImgName = "Item_gold";
inline constexpr const char* CustomPartsName = "CustomParts";

// Motions and AI states
inline constexpr const char* AvoidSkillName_1 = "Avoid_Dash";
// These constants are plain character pointers, so == between two of them compares addresses. Put
// one side in a std::string or std::string_view to compare the text.
inline constexpr const char* AvoidSkillName_2 = "Avoid_1";
inline constexpr const char* HitStateName_1 = "Hit";
// The text equals that of HitAnimName_1, but this one names a state and the other a motion;
// changing one leaves the other as it was.
inline constexpr const char* HitStateName_2 = "Hit_1";
// This is a word, neither a null pointer nor an empty string, so a test for null or for emptiness
// does not find it.
inline constexpr const char* HitAnimName_None = "None";
inline constexpr const char* HitAnimName_1 = "Hit_1";
inline constexpr const char* HitAnimName_2 = "Hit_2";
inline constexpr const char* HitAnimName_3 = "Hit_3";
// The axe trap's blow uses this motion.
inline constexpr const char* HitAnimName_4 = "Hit_4";
inline constexpr const char* HitAnimName_5 = "Hit_5";
inline constexpr const char* HitAnimName_6 = "Hit_6";
inline constexpr const char* HitAnimName_7 = "Hit_7";
inline constexpr const char* HitAnimName_8 = "Hit_8";
inline constexpr const char* HitAnimName_9 = "Hit_9";
// The spike trap's blow uses this motion.
inline constexpr const char* HitAnimName_Fall = "Hit_Fall";
inline constexpr const char* HitAnimName_Back = "Hit_Back";
inline constexpr const char* HitAnimName_Stun = "Hit_Stun";
// The mace trap's blow uses this motion.
inline constexpr const char* HitAnimName_Down = "Hit_Down";
// The text says LookBack where the constant says LookDown, so look for the motion by its text.
inline constexpr const char* HitAnimName_LookDown = "Hit_LookBack";
inline constexpr const char* ShowUpAnimName = "ShowUp_Common";

// Combat
inline constexpr float MinDamageRate = 0.9f;
// Taken as factors, the two bounds spread a damage of 200 over 180 to 220.
inline constexpr float MaxDamageRate = 1.1f;
inline constexpr float MaxStemina = 25;
inline constexpr float AddDefaultRedBlueSkillPer = 0.1f;
// A factor is undone by dividing: 1.4 / 1.4 is 1 again, while multiplying by 0.6 would leave 0.84.
inline constexpr float SizeChangeRate = 1.4f;  // body scale factor of the size relics
inline constexpr float DetectEnemyDistance = 20;
// The standard trigonometric functions take radians, where this is about 1.571.
inline constexpr float DetectEenemyAngle = 90;  // degrees
// With a maximum of 500 hit points, one potion gives back 500 * 0.6 = 300.
inline constexpr float PotionHealValue = 0.6f;  // share of the maximum hit points
// Without bonuses, two potions are worth 2 * 0.6 = 1.2 times the maximum, more than one full bar.
inline constexpr int PotionDefaultMaxCount = 2;
inline constexpr float MoveDefaultSpeed = 5;
inline constexpr int DiffiCultyValue = 100;

// Progress
inline constexpr int MaxHeroLevel = 50;
// Twice the hero's limit, so a list sized by MaxHeroLevel is too short for monsters.
inline constexpr int MaxMonsterLevel = 100;
inline constexpr int MaxMindStoneLevel = 20;
// The 49 steps from level 1 to level 50 bring 49 points at this rate.
inline constexpr int LevelUpPassivePoint = 1;
inline constexpr int DefaultPassivePoint = 0;
inline constexpr int MaxWeaponSlotCount = 3;
inline constexpr float WeaponCollectRewardValue = 0.01f;  // per collection level
// At the highest level the reward is 10 * 0.01 = 0.1, a tenth.
inline constexpr int MaxWeaponCollectionRewardLevel = 10;

// Tickets and the buff stone; times are in clock ticks of 100 ns
inline constexpr int EnterTicketCount = 5;
// A full stock is four times EnterTicketCount: 20 / 5 = 4.
inline constexpr int maxTicketCount = 20;
// 6,000,000,000 * 100 ns is 600 seconds, or ten minutes. The number is too large for a 32-bit
// integer, so sums with it have to stay in 64 bits.
inline constexpr int64_t UpTicketTime = 6'000'000'000;
// 1,800,000,000 * 100 ns is 180 seconds, or three minutes.
inline constexpr int64_t InGameBuffTime = 1'800'000'000;
inline constexpr float InGameExpGoldBuffAdPer = 0.5f;

// Accessories; every value is per owned piece
inline constexpr int MaxAccCount = 5;
// MaxAccCount pieces give 5 * 0.01 = 0.05, so 1000 gold become 1050.
inline constexpr float AccBonusValue = 0.01f;  // extra gold and experience
// Five pieces give 5 * 0.05 = 0.25.
inline constexpr float accAttackSpeedValue = 0.05f;
// Five pieces give 5 * 0.06 = 0.3.
inline constexpr float accAttackRangeValue = 0.06f;
// Five pieces give 5 * 100 = 500.
inline constexpr float accHpValue = 100;
inline constexpr float accMoveSpeedValue = 0.6f;
// Five pieces give 5 * 0.05 = 0.25.
inline constexpr float accCoolTimeValue = 0.05f;

// Interface; the colours are tags to put before a label's text
inline constexpr int ScreenX = 1280;
// Start-up asks for a picture of 1280 by 720, which is 16 to 9; changing just one of the two
// numbers changes that shape.
inline constexpr int ScreenY = 720;
// The six digits are red, green and blue in hexadecimal: D1, 00 and FF are 209, 0 and 255, a
// purple. A label for 250 points reads "[D100FF]250".
inline constexpr const char* CriticalDamageColor = "[D100FF]";
inline constexpr const char* NormalDamageColor = "[FFFFFF]";
inline constexpr const char* yellowHexColor = "[FCFF00]";

// clang-format off

// Actors and models
BOOST_DEFINE_ENUM_CLASS(EActorType, Hero, Monster, Elite, Boss, Trap, Curse)
BOOST_DEFINE_ENUM_CLASS(EActorAIType, Manual, Auto)
BOOST_DEFINE_ENUM_CLASS(EPartsType, Body, Head, LeftArm, RightArm, LeftLeg, RightLeg, MAX)
BOOST_DEFINE_ENUM_CLASS(EBuildType, None, Create, Erase)
enum class NavPriority { BossNormal = 30, BossSkill = 30, EnemyNormal = 45, EnemySkill = 40, HeroNoraml = 50, HeroSkill
    = 40 };
// BossNormal and BossSkill are both 30, EnemySkill and HeroSkill both 40. A number therefore does
// not tell which of the two was meant, and a switch cannot have a case for each of them.
BOOST_DESCRIBE_ENUM(NavPriority, BossNormal, BossSkill, EnemyNormal, EnemySkill, HeroNoraml, HeroSkill)
BOOST_DEFINE_ENUM_CLASS(TrapType, Axe, Mace, Spike)

// Skills and hits
BOOST_DEFINE_ENUM_CLASS(SkillType, Skill, Normal, Buff, Special, Avoid)
BOOST_DEFINE_ENUM_CLASS(SkillColor, Red, Blue, None)
BOOST_DEFINE_ENUM_CLASS(SkillSlot, Skill_1, Skill_2, Skill_3, Avoid, Max)
BOOST_DEFINE_ENUM_CLASS(AttackType, None, Melee, Range, Trap, Max)
BOOST_DEFINE_ENUM_CLASS(Damage, Normal, Cri, Burn, ElecticShock, Addiction)
BOOST_DEFINE_ENUM_CLASS(StateHudType, IMMUNE, ChainSkill, Miss, Resist)
BOOST_DEFINE_ENUM_CLASS(EnableSkillHudType, None, Disable, DisableNormal)
BOOST_DEFINE_ENUM_CLASS(Buff, None, AttackUp_1, ArmorUp_1, AttackSpeedUp_1, CriUp_1, DebuffImmune, AttackDown_1,
    ArmorDown_1, FrostBite_1, CriDown_1, Burn_1, ElectricShock_1, Addiction_1, AttackUp_2, ArmorUp_2, AttackSpeedUp_2,
    CriUp_2, DebuffImmune_2, MoveSpeed_1, MoveSpeed_2, Max)

// Motions
enum class AnimType { Idle = 1, Run, Attack, Skill };
// Numbering starts at 1, so a zero-initialised AnimType matches none of the four. An enumerator
// added above has to be added to this list by hand, or Boost does not know it.
BOOST_DESCRIBE_ENUM(AnimType, Idle, Run, Attack, Skill)
BOOST_DEFINE_ENUM_CLASS(AnimEventType, Attack, Effect, Trigger, Sound)
BOOST_DEFINE_ENUM_CLASS(AnimAttackType, Circle, Box)
BOOST_DEFINE_ENUM_CLASS(AnimTriggerType, RootMotion, ImmuneDamage, AvoidObstacle, EndureLevel_1, EndureLevel_2,
    EndureLevel_3, EndureLevel_Minus1, EnableAvoidSkill, EnableSkillDirection, EnableSkillCancel, Dash)

// What a hero grows and carries
BOOST_DEFINE_ENUM_CLASS(PassiveType, AttackSpeed, AttackPower, Armor, MoveSpeed, CriPer, CriPower, SteminaRecovery, Hp,
    ResistDebuff, DrainDeathHp, CoolTimeDown, SteminaMaxUp, Evoid, Max)
BOOST_DEFINE_ENUM_CLASS(GrowthType, AttackPowerPer, AttackSpeed, CriPer, Armor, Hp, MoveSpeed, CoolTime, Max)
BOOST_DEFINE_ENUM_CLASS(WeaponType, Sword, Dagger, GreateSword, Bow, GreateAxe, Staff)
BOOST_DEFINE_ENUM_CLASS(WeaponRewardType, SwordAttack, SwordRange, GreateSwordAttack, GreateSwordAttackSpeed,
    BowAttackRange, BowAttackSpeed, TwoAxeAttackRange, TwoAxeAttackSpeed, DaggerAttack, DaggerAttackRange, StaffAttack,
    StaffAttackRange, Max)
BOOST_DEFINE_ENUM_CLASS(Grade, Normal, Magic, Hero, Legend)
BOOST_DEFINE_ENUM_CLASS(WeaponCube, Merchant, Carrier, Novice, Expert, Warrior_1, Warrior_2, Warrior_3, Scout_1,
    Scout_2, Scout_3, Berserker, Ninja, Gambler, Pickpocket, Priest_1, Priest_2, Priest_3, FireWizard, ElecWizard,
    IceWizard, Guardian, Boxer, Necromancer, Shaman_1, Shaman_2, Shaman_3, Rogue_1, Rogue_2, Rogue_3, Alchemist, Monk,
    Trapper, WeaponTrainee, WeaponMaster, Max)
BOOST_DEFINE_ENUM_CLASS(WeaponCubeSlot, Slot1, Slot2, Slot3, Max)
enum class RelicItem { RecoveryHp = 3, ReduceSkillUpTime, AvoidImmuneTimeUp, AvoidCoolTimeDown, AvoidStemina, EndureHit,
    // Counting on from RecoveryHp at 3, this line starts at 9.
    DoubleHitCount, PotionPlus_1, PotionPowerUp, Dagger, OneHandSword, TwoHandSword, Bow, TwoHandAxe, Staff, AvoidTrap,
    // This line starts at 19.
    RevengeCritical, SaleShop, HitReduceCoolTime, SizeUp, SizeDown, DamageUpButCoolTimUp, EvoidAttackSpeed,
    // This line starts at 26.
    HealAtStageStart, EvoidAndImmune, AllBuffPotion, ArmorUpByDamage, EvoidUp, MoveUp, SkillUpPlusOne, DamageLimit,
    // This line starts at 34, which puts Max at 38.
    AllCriUp, BuffOnSkillStart, DoubleDamage, EnableEvoidAnything, Max };
// The numbers run from 3 to 37, so there are 35 relics although Max is 38. An array indexed by
// relic needs Max entries, and its first three stay unused.
BOOST_DESCRIBE_ENUM(RelicItem, RecoveryHp, ReduceSkillUpTime, AvoidImmuneTimeUp, AvoidCoolTimeDown, AvoidStemina,
    EndureHit, DoubleHitCount, PotionPlus_1, PotionPowerUp, Dagger, OneHandSword, TwoHandSword, Bow, TwoHandAxe, Staff,
    AvoidTrap, RevengeCritical, SaleShop, HitReduceCoolTime, SizeUp, SizeDown, DamageUpButCoolTimUp, EvoidAttackSpeed,
    HealAtStageStart, EvoidAndImmune, AllBuffPotion, ArmorUpByDamage, EvoidUp, MoveUp, SkillUpPlusOne, DamageLimit,
    AllCriUp, BuffOnSkillStart, DoubleDamage, EnableEvoidAnything, Max)
BOOST_DEFINE_ENUM_CLASS(MindStone, Red, Blue, Max)
BOOST_DEFINE_ENUM_CLASS(ItemType, Gold, Model, ChestKey, SilverCube, GoldCube, Weapon, Skill, RandomWeapon, RandomSkill,
    Potion, MindStone, Relic, Stone, Ticket, CubeAccBox, StoneAccBox, WeaponCube, Package, AccTicket)
BOOST_DEFINE_ENUM_CLASS(AccType, Head, Head2, Body, Hand, Effect, Max)
BOOST_DEFINE_ENUM_CLASS(AccAbility, AttackSpeed, AttackRange, Hp, MoveSpeed, CoolTime, Max)

// Shop, stages and story
BOOST_DEFINE_ENUM_CLASS(ShopType, Stone, Acc, Cube, Ticket, Ad, Package, Max)
enum class ShopBuyType { Stone = 0, SliverCube = 1, GoldCube = 2, Time = 4, AccTicket = 5, Max = 6 };
// No enumerator has the number 3, so a loop from 0 up to Max meets a value without a name. Max is
// 6 for five ways to pay.
BOOST_DESCRIBE_ENUM(ShopBuyType, Stone, SliverCube, GoldCube, Time, AccTicket, Max)
BOOST_DEFINE_ENUM_CLASS(StageType, Normal, Boss, Craft, Tutorial)
BOOST_DEFINE_ENUM_CLASS(GameDifficulty, Normal, Hard, Hell)
BOOST_DEFINE_ENUM_CLASS(Teleport, Portal, Shop, Chest, MindStone)
BOOST_DEFINE_ENUM_CLASS(Theater, FirstLobby, Tutorial, FirstDie, Craft, BuffStone, Max)
BOOST_DEFINE_ENUM_CLASS(TheaterEvent, Tutorial, LobbyStart, Lobby, DungeonEnter, BossAdvent, AllyDie, FirstDie, Craft,
    BuffStone, Max)
BOOST_DEFINE_ENUM_CLASS(TheaterDirection, Black, FadeOut, FadeIn, Shake, None)
BOOST_DEFINE_ENUM_CLASS(Emotion, Angry, Bigsmile, Cool, Cry, Disappoint, Drool, Happy, Kiss, Sad, Shocked, Sick, Silly,
    Normal)
BOOST_DEFINE_ENUM_CLASS(HelpPage, Lobby, SelectModel, CustomModel, Weapon, Skill, EnterDungeon, HeroGrowth, PassiveTree,
    InGame, InGameWeapon, InGameSkill, InGameMindStone, Acc, Max)
BOOST_DEFINE_ENUM_CLASS(Locale, KR, EN, Max)

// clang-format on

}  // namespace GameDefine
