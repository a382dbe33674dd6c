#include "data/helpers/TextFunctions.h"

#include "data/LocalPlayer.h"
#include "engine/core/Text.h"

namespace {

struct BuffTexts {
    const char* icon = "";
    const char* name = "없음";
    const char* description = "없음";
};

BuffTexts TextsOf(GameDefine::Buff inBuff) {
    using enum GameDefine::Buff;
    switch (inBuff) {
        case AttackUp_1:
        case AttackUp_2: return {"FlatIcon_2", "공격력 업", "공격력이 30% 상승합니다"};
        case ArmorUp_1:
        case ArmorUp_2: return {"FlatIcon_6", "방어 업", "방어력이 50% 상승합니다"};
        case AttackSpeedUp_1:
        case AttackSpeedUp_2: return {"FlatIcon_3", "공격속도 업", "공격속도가 30% 상승합니다"};
        case CriUp_1:
        case CriUp_2: return {"FlatIcon_77", "크리티컬 업", "크리티컬 확률이 50% 상승합니다"};
        case DebuffImmune:
        case DebuffImmune_2: return {"FlatIcon_159", "디버프 저항", "디버프에 면역이 됩니다"};
        case MoveSpeed_1:
        case MoveSpeed_2: return {"FlatIcon_26", "이동속도 업", "이동속도가 50% 상승합니다"};
        case AttackDown_1: return {"FlatIcon_31", "공격력 다운", "공격력이 30% 낮아집니다"};
        case ArmorDown_1: return {"FlatIcon_7", "방어 다운", "방어력이 50% 낮아집니다"};
        case FrostBite_1: return {"FlatIcon_111", "동상", "이동속도와 공격속도가 40% 느려집니다"};
        case CriDown_1: return {"FlatIcon_71", "크리티컬 다운", "크리티컬 확률이 50% 낮아집니다"};
        case Burn_1: return {"FlatIcon_18", "화상", "공격을 받을 시 10%의 화상데미지를 받습니다"};
        case ElectricShock_1: return {"FlatIcon_93", "감전", "공격을 할 때마다\n공격력의 10%의 감전데미지를 받습니다"};
        case Addiction_1: return {"FlatIcon_44", "중독", "초당 최대HP 의 1%의 중독 데미지를 받습니다"};
        default: return {};
    }
}

std::string WholePercent(float inShare) {
    return fmt::format("+{}%", RoundToInt(inShare * 100));
}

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
        case SteminaRecovery: return "초당 +" + Text::FromFloat(inValue);
        case DrainDeathHp: return "+" + Text::FromFloat(RoundToInt(inValue * 1000) * 0.1f) + "%";
        default: return "";
    }
}

}  // namespace

std::string StaticFunction::GetBuffImgName(GameDefine::Buff inBuff) {
    return TextsOf(inBuff).icon;
}

std::string StaticFunction::GetBuffName(GameDefine::Buff inBuff) {
    return TextsOf(inBuff).name;
}

std::string StaticFunction::GetBuffDesc(GameDefine::Buff inBuff) {
    return TextsOf(inBuff).description;
}

std::string StaticFunction::GetWeaponTypeName(GameDefine::WeaponType inWeaponType) {
    using enum GameDefine::WeaponType;
    constexpr std::pair<GameDefine::WeaponType, int> NameIDs[] = {
        {Sword, 158}, {GreateSword, 159}, {Dagger, 160}, {Bow, 161}, {GreateAxe, 162}, {Staff, 163},
    };
    for (const auto& [weaponType, nameID] : NameIDs)
        if (weaponType == inWeaponType) return LocalPlayer::LocaleManager().GetLocaleString(nameID);
    return "";
}

std::string StaticFunction::GetStateName(GameDefine::StateHudType inStateHud) {
    switch (inStateHud) {
        case GameDefine::StateHudType::IMMUNE: return "IMMUNE";
        case GameDefine::StateHudType::ChainSkill: return "ChainSkill";
        case GameDefine::StateHudType::Miss: return "MISS";
        case GameDefine::StateHudType::Resist: return "RESIST";
    }
    return "";
}

std::string StaticFunction::GetSkillAttackTypeName(GameDefine::AttackType inAttackType) {
    switch (inAttackType) {
        case GameDefine::AttackType::Melee: return "근접";
        case GameDefine::AttackType::Range: return "원거리";
        case GameDefine::AttackType::Trap: return "트랩";
        default: return "";
    }
}

std::string StaticFunction::GetPassiveValueText(GameDefine::PassiveType inPassiveType,
                                                const TPassiveLevelUp* inLevelTable) {
    const int nameID = LocalPlayer::TableManager().passiveData.at(inPassiveType)->passiveName;
    return LocalPlayer::LocaleManager().GetLocaleString(nameID) + "\n" +
           PassiveGain(inPassiveType, inLevelTable->value);
}

std::string StaticFunction::GetHeroGrowthValueText(GameDefine::GrowthType inGrowthType, float value) {
    return inGrowthType < GameDefine::GrowthType::Max ? WholePercent(value) : "";
}
