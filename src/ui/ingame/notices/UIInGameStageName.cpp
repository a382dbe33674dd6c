#include "ui/ingame/notices/UIInGameStageName.h"

#include "data/tables/TStage.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Label.h"
#include "stages/GameSceneManager.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"

REGISTER_COMPONENT(UIInGameStageName)

void UIInGameStageName::SetInit() {
    stageNameAnim->Object().Hide();
    if (StageKind() != GameDefine::StageType::Normal && StageKind() != GameDefine::StageType::Craft) return;
    stageNameLabel->SetText(LocaleText(GameSceneManager::Instance().stageTable->title));
    RestartRoutine(&UIInGameStageName::Cor_ShowStageName);
}

Routine UIInGameStageName::Cor_ShowStageName() {
    constexpr float Delay = 1;
    co_await Seconds(Delay);
    stageNameAnim->Object().Show();
    co_await Seconds(stageNameAnim->clip->length);
    stageNameAnim->Object().Hide();
}
