/*
 * Polls the hero's stamina about ten times a second into a bar and label while he exists; in a
 * Craft stage the bar is hidden and no polling is started.
 */
#include "ui/ingame/bars/UIInGameSteminaHud.h"

#include "actors/AUnitActor.h"
#include "engine/core/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/ingame/RunningStage.h"

REGISTER_COMPONENT(UIInGameSteminaHud)

void UIInGameSteminaHud::SetInit(AUnitActor& inHero) {
    const bool isShown = StageKind() != GameDefine::StageType::Craft;
    steminaBar->Object().SetActive(isShown);
    if (isShown) RestartRoutine(&UIInGameSteminaHud::Cor_CheckStemina, &inHero);
}

Routine UIInGameSteminaHud::Cor_CheckStemina(Ref<AUnitActor> inHero) {
    constexpr float RefreshTime = 0.1f;
    while (inHero) {
        const float current = inHero->unitSkill->currentStemina;
        const float most = inHero->unitSkill->maxStemina;
        steminaBar->SetValue(current / most);
        // The current value drops its fraction, so 7.9 reads as 7 while the bar keeps the exact
        // share.
        steminaLabel->SetText(fmt::format("{}/{}", static_cast<int>(current), Text::FromFloat(most)));
        co_await Seconds(RefreshTime);
    }
}
