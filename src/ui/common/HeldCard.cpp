/*
 * Binds a button's press to a caller's card function and its release to closing the cards.
 */
#include "ui/common/HeldCard.h"

#include "data/dialog/UIDialog.h"
#include "data/widgets/UICustomButton.h"

void ShowCardWhileHeld(UICustomButton& ioButton, std::function<void(UIDialog&)> inShowCard) {
    ioButton.onStartPressEvent = [showCard = std::move(inShowCard)] { showCard(UIDialog::Instance()); };
    ioButton.onEndPressEvent = [] {
        UIDialog& dialog = UIDialog::Instance();
        // The release handler isn't told which card was opened, so it ends all four kinds.
        dialog.EndSkillInform();
        dialog.EndWeaponInform();
        dialog.EndRelicInform();
        dialog.EndWeaponCubeInform();
    };
}
