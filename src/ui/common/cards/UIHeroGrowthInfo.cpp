/*
 * Shows the hero's growth level and, in a panel opened by a button, the value and level of seven
 * kinds of growth. The levels come from the account and the values from the growth tables.
 */
#include "ui/common/cards/UIHeroGrowthInfo.h"

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/common/WidgetChores.h"

REGISTER_COMPONENT(UIHeroGrowthInfo)

void UIHeroGrowthInfo::OnCreate() {
    fullRoot->Hide();
    showButton->onClick = [this] { OnShowRoot(); };
    disableButton->onClick = [this] { OnDisableRoot(); };
}

void UIHeroGrowthInfo::SetInform() {
    using enum GameDefine::GrowthType;
    // Each row ties two labels to the growth type that indexes the account's levels and the growth
    // table.
    const struct {
        Label* value;
        Label* level;
        GameDefine::GrowthType type;
    } lines[] = {
        {attackLabel, attackLevel, AttackPowerPer},
        {attackSpeedLabel, attackSpeedLevel, AttackSpeed},
        {criticalLabel, criticalLevel, CriPer},
        {moveLabel, moveLevel, MoveSpeed},
        {hpLabel, hpLevel, Hp},
        {armorLabel, armorLevel, Armor},
        {steLabel, steLevel, CoolTime},
    };

    levelLabel->SetText(std::to_string(StaticFunction::GetHeroGrowthLevel()));
    for (const auto& [value, level, type] : lines) {
        const int byCubes = LocalPlayer::Account().cubeGrowthLevel[type];
        const int byStones = LocalPlayer::Account().stoneGrowthLevel[type];
        const auto& values = LocalPlayer::TableManager().growthData.at(type)->levelUpValue;
        // Cubes and stones are looked up separately and then added: levels 3 and 2 show
        // values.at(3) + values.at(2) beside "Lv.5", not values.at(5).
        value->SetText(StaticFunction::GetHeroGrowthValueText(type, values.at(byCubes) + values.at(byStones)));
        level->SetText(LevelText(byCubes + byStones));
    }
}
