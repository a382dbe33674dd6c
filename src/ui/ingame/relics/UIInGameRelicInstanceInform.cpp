/*
 * Lists the run's relics in a panel that is open while its button is held. The text is a snapshot
 * made by UpdateInform, which has to be called again when the relics change.
 */
#include "ui/ingame/relics/UIInGameRelicInstanceInform.h"

#include "data/LocalPlayer.h"
#include "data/widgets/UICustomButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "ui/common/WidgetChores.h"

REGISTER_COMPONENT(UIInGameRelicInstanceInform)

void UIInGameRelicInstanceInform::SetInit() {
    root->Hide();
    customButton->onStartPressEvent = [this] { root->Show(); };
    customButton->onEndPressEvent = [this] { root->Hide(); };
    UpdateInform();
}

void UIInGameRelicInstanceInform::UpdateInform() {
    constexpr float Margins = 28;
    std::string text;
    for (const TRelic* relic : LocalPlayer::TableManager().relicData.GetAllTable()) {
        if (LocalPlayer::Run().relicItems[relic->relicType])
            text += fmt::format("[FFFF00]{}[-]   {}\n", LocaleText(relic->itemName), TranslatedText(relic->itemDesc));
    }
    customButton->Object().SetActive(!text.empty());
    // Hides the panel as well, in case it was open when the last relic went. The return also keeps
    // pop_back below from an empty string.
    if (text.empty()) return root->Hide();

    // Drops the line break after the last relic, which would add an empty line to the measured
    // height.
    text.pop_back();
    informLabel->SetText(std::move(text));
    // Measured after the text is set: a text 100 high gives a backing of 128.
    backing->size.y = informLabel->PrintedSize().y + Margins;
}
