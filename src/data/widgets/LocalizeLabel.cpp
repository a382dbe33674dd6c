/*
 * Sets the label's text once the local player is ready, at once or through a routine that waits
 * frame by frame.
 */
#include "data/widgets/LocalizeLabel.h"

#include "data/LocalPlayer.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(LocalizeLabel)

void LocalizeLabel::OnEnable() {
    if (LocalPlayer::IsReady())
        ChangeLocale(LocalPlayer::Account().locale);
    else
        StartRoutine(&LocalizeLabel::Cor_AwaitStartUp);
}

void LocalizeLabel::ChangeLocale(GameDefine::Locale inLocale) {
    if (!localLabel) localLabel = Object().Get<Label>();
    // A label already in this locale is left alone unless it is empty, so an empty one is filled
    // even for Korean.
    if (localizeID == GameDefine::InvalidID || (inLocale == curLocale && !localLabel->Text().empty())) return;
    localLabel->SetText(LocalPlayer::LocaleManager().GetLocaleString(localizeID));
    curLocale = inLocale;
}

Routine LocalizeLabel::Cor_AwaitStartUp() {
    while (!LocalPlayer::IsReady()) co_await NextFrame();
    ChangeLocale(LocalPlayer::Account().locale);
}
