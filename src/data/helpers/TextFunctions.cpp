/*
 * Turns game enums and values into the strings that the interface shows. Buffs go through one
 * table of icon and text ids, which three getters read a column each. Other names come from a text
 * id, from Korean text handed to the translator, or from fixed words. Values without a case mostly
 * give an empty string, while an unlisted buff gets the default texts.
 */
#include "data/helpers/TextFunctions.h"

#include "data/LocalPlayer.h"
#include "engine/core/Text.h"

namespace {

struct BuffTexts {
    const char* icon = "";
    int name = 920067;  // text ids; "없음"
    int description = 920067;
};

// The numbered variants of a buff share one row, so they look and read alike. A new buff needs a
// case here, or it shows no icon and the default name for both texts.
BuffTexts TextsOf(GameDefine::Buff inBuff) {
    using enum GameDefine::Buff;
    switch (inBuff) {
        case AttackUp_1:
        case AttackUp_2: return {"FlatIcon_2", 952600, 952601};
        case ArmorUp_1:
        case ArmorUp_2: return {"FlatIcon_6", 952602, 952603};
        case AttackSpeedUp_1:
        case AttackSpeedUp_2: return {"FlatIcon_3", 952604, 952605};
        case CriUp_1:
        case CriUp_2: return {"FlatIcon_77", 952606, 952607};
        case DebuffImmune:
        case DebuffImmune_2: return {"FlatIcon_159", 952608, 952609};
        case MoveSpeed_1:
        case MoveSpeed_2: return {"FlatIcon_26", 952610, 952611};
        case AttackDown_1: return {"FlatIcon_31", 952612, 952613};
        case ArmorDown_1: return {"FlatIcon_7", 952614, 952615};
        case FrostBite_1: return {"FlatIcon_111", 952616, 952617};
        case CriDown_1: return {"FlatIcon_71", 952618, 952619};
        case Burn_1: return {"FlatIcon_18", 952620, 952621};
        case ElectricShock_1: return {"FlatIcon_93", 952622, 952623};
        case Addiction_1: return {"FlatIcon_44", 952624, 952625};
        default: return {};
    }
}

// Takes a share, not a percentage: 0.25 becomes "+25%".
std::string WholePercent(float inShare) {
    return fmt::format("+{}%", RoundToInt(inShare * 100));
}

// The unit depends on the passive: shares become whole percentages, flat amounts are printed as
// they are, and recovery is worded per second. Passives without a case give an empty string.
std::string PassiveGain(GameDefine::PassiveType inPassiveType, float inValue) {
    using enum GameDefine::PassiveType;
    switch (inPassiveType) {
        case AttackSpeed:
        case CriPer:
        case CriPower:
        case ResistDebuff:
        case CoolTimeDown:
        case Evoid: return WholePercent(inValue);
        case AttackPower:
        case Armor:
        case MoveSpeed:
        case Hp:
        case SteminaMaxUp: return "+" + Text::FromFloat(inValue);
        case SteminaRecovery:
            // The pattern is only known at run time, so fmt cannot check it while compiling. A
            // translation may use no argument but {0}, or formatting throws.
            return fmt::format(fmt::runtime(LocalPlayer::LocaleManager().TranslateText("초당 +{0}")),
                               Text::FromFloat(inValue));
        // Keeps one decimal of the percentage: 0.012 becomes 12 after rounding, then 1.2.
        case DrainDeathHp: return "+" + Text::FromFloat(RoundToInt(inValue * 1000) * 0.1f) + "%";
        default: return "";
    }
}

}  // namespace

std::string StaticFunction::GetBuffImgName(GameDefine::Buff inBuff) {
    return TextsOf(inBuff).icon;
}

std::string StaticFunction::GetBuffName(GameDefine::Buff inBuff) {
    return LocalPlayer::LocaleManager().GetLocaleString(TextsOf(inBuff).name);
}

std::string StaticFunction::GetBuffDesc(GameDefine::Buff inBuff) {
    return LocalPlayer::LocaleManager().GetLocaleString(TextsOf(inBuff).description);
}

std::string StaticFunction::GetWeaponTypeName(GameDefine::WeaponType inWeaponType) {
    using enum GameDefine::WeaponType;
    constexpr std::pair<GameDefine::WeaponType, int> NameIDs[] = {
        {Sword, 158}, {GreateSword, 159}, {Dagger, 160}, {Bow, 161}, {GreateAxe, 162}, {Staff, 163},
    };
    // A type that is not listed falls through to the empty string.
    for (const auto& [weaponType, nameID] : NameIDs)
        if (weaponType == inWeaponType) return LocalPlayer::LocaleManager().GetLocaleString(nameID);
    return "";
}

std::string StaticFunction::GetStateName(GameDefine::StateHudType inStateHud) {
    // These words are fixed and do not pass through the locale, unlike the other names here.
    switch (inStateHud) {
        case GameDefine::StateHudType::IMMUNE: return "IMMUNE";
        case GameDefine::StateHudType::ChainSkill: return "ChainSkill";
        case GameDefine::StateHudType::Miss: return "MISS";
        case GameDefine::StateHudType::Resist: return "RESIST";
    }
    return "";
}

std::string StaticFunction::GetSkillAttackTypeName(GameDefine::AttackType inAttackType) {
    // The Korean word is the text to be translated, so changing it here also changes what
    // TranslateText is asked for. Other attack types hand over an empty string.
    const auto korean = [&]() -> std::string {
        switch (inAttackType) {
            case GameDefine::AttackType::Melee: return "근접";
            case GameDefine::AttackType::Range: return "원거리";
            case GameDefine::AttackType::Trap: return "트랩";
            default: return "";
        }
    };
    return LocalPlayer::LocaleManager().TranslateText(korean());
}

std::string StaticFunction::GetPassiveValueText(GameDefine::PassiveType inPassiveType,
                                                const TPassiveLevelUp* inLevelTable) {
    // The passive must have a table row, and inLevelTable must not be null, as neither is checked.
    const int nameID = LocalPlayer::TableManager().passiveData.at(inPassiveType)->passiveName;
    return LocalPlayer::LocaleManager().GetLocaleString(nameID) + "\n" +
           PassiveGain(inPassiveType, inLevelTable->value);
}

std::string StaticFunction::GetHeroGrowthValueText(GameDefine::GrowthType inGrowthType, float value) {
    // Max and anything above it give an empty string.
    return inGrowthType < GameDefine::GrowthType::Max ? WholePercent(value) : "";
}
