/*
 * Draws one node of the tree and the line to its opener, and hands taps to the window. SetInit
 * binds the button and draws both; UpdateInform can then run alone when level, gold or points
 * change, as the line depends only on the layout.
 */
#include "ui/ingame/passive/UIPassiveSlot.h"

#include "data/LocalPlayer.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/passive/PassiveStanding.h"
#include "ui/ingame/passive/UIHeroPassiveManager.h"

REGISTER_COMPONENT(UIPassiveSlot)

void UIPassiveSlot::SetInit(UIHeroPassiveManager& inEventsender) {
    selectButton->onClick = [this, window = &inEventsender] { window->OnSelectSlot(*this); };
    UpdateInform();
    SetOpenLine(inEventsender);
}

void UIPassiveSlot::UpdateInform() {
    const DungeonData& run = LocalPlayer::Run();
    const PassiveStanding passive(passiveType);
    levelLabel->SetText(LevelText(passive.level));
    passiveImg->SetSprite(passive.table.passiveImg);
    // Gold and points must both suffice, and an exact match is enough; the costs are not asked for
    // at the top level.
    enableLevelUpMark->SetActive(!passive.IsMaxLevel() && run.goldCount >= passive.NeedGold() &&
                                 run.remainPassivePoint >= passive.NeedPoint());
    maxLevelMark->SetActive(passive.IsMaxLevel());
    closeMark->SetActive(passive.IsLocked());
}

void UIPassiveSlot::SetOpenLine(const UIHeroPassiveManager& inWindow) {
    const GameDefine::PassiveType openType = PassiveStanding(passiveType).table.openPassiveType;
    const UIPassiveSlot* opener = inWindow.GetPassiveSlot(openType);
    lineRoot->SetActive(opener != nullptr);
    if (!opener) {
        // Max means that nothing unlocks this node, so having no line is normal; another type
        // without a node is logged.
        if (openType != GameDefine::PassiveType::Max)
            Log::Error("The passive tree lacks {}, which unlocks {}", EnumName(openType), EnumName(passiveType));
        return;
    }

    const Vec3 way = opener->Object().LocalPosition() - Object().LocalPosition();
    // An unturned line points up, so the angle is taken from the y axis: an opener at (100, 100)
    // from here gives -45 degrees and a length of 141.
    lineRoot->SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(-way.x, way.y))));
    openLineImg->size.y = std::trunc(glm::length(way));
}
