/*
 * Fills a help page with one entry for each buff in a fixed list, copying a template slot and
 * letting the copy look up its own icon and texts.
 */
#include "ui/lobby/help/UIHelpPageBuffManager.h"

#include <fmt/core.h>

#include "data/StaticFunction.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"

REGISTER_COMPONENT(UIHelpPageBuffManager)
REGISTER_COMPONENT(HelpPageBuffSlot)

namespace {

using enum GameDefine::Buff;
// The order here is the order of the entries, which are named 00001 to 00013; a buff added here
// needs no other change in the list code.
constexpr GameDefine::Buff ListedBuffs[] = {AttackUp_1,   ArmorUp_1,       CriUp_1,     AttackSpeedUp_1, MoveSpeed_1,
                                            DebuffImmune, AttackDown_1,    ArmorDown_1, CriDown_1,       FrostBite_1,
                                            Burn_1,       ElectricShock_1, Addiction_1};

}  // namespace

void HelpPageBuffSlot::SetInit(GameDefine::Buff inBuff) {
    buffImg->SetSprite(StaticFunction::GetBuffImgName(inBuff));
    // The name stands on the first line and the description on the second, after a dash.
    descLabel->SetText(
        fmt::format("{}\n - {}", StaticFunction::GetBuffName(inBuff), StaticFunction::GetBuffDesc(inBuff)));
}

void UIHelpPageBuffManager::OnCreate() {
    // The template itself is never filled in; it is hidden, and each copy is shown explicitly.
    buffSlot->Object().Hide();
    for (size_t i = 0; i < std::size(ListedBuffs); ++i) {
        SceneObject& entry = StaticFunction::AddChild(buffSlot->Object(), grid->Object());
        entry.name = fmt::format("{:05}", i + 1);
        entry.Show();
        entry.Get<HelpPageBuffSlot>()->SetInit(ListedBuffs[i]);
    }
    LayOutList(*grid, *scrollview);
}
