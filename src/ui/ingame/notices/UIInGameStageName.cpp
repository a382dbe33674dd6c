/*
 * Plays the stage's title once, for normal and craft stages alone, and tells others where it lies.
 * SetInit fills the label and starts the routine, which is what puts the band on screen and takes
 * it down; BandShown and BandIn read that state from the scene at the moment they are asked, so
 * their answers hold for the current frame only.
 */
#include "ui/ingame/notices/UIInGameStageName.h"

#include "data/tables/TStage.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "stages/GameSceneManager.h"
#include "stages/theater/TheaterManager.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"

REGISTER_COMPONENT(UIInGameStageName)

void UIInGameStageName::SetInit() {
    stageNameAnim->Object().Hide();
    if (StageKind() != GameDefine::StageType::Normal && StageKind() != GameDefine::StageType::Craft) return;
    stageNameLabel->SetText(LocaleText(GameSceneManager::Instance().stageTable->title));
    RestartRoutine(&UIInGameStageName::Cor_ShowStageName);
}

const SceneObject* UIInGameStageName::BandShown() const {
    const SceneObject* band =
        stageNameAnim && stageNameAnim->Object().IsShown() ? stageNameAnim->Object().Find("Body") : nullptr;
    return band && band->IsShown() ? band : nullptr;
}

std::optional<Rect> UIInGameStageName::BandIn(const SceneObject& inSpace) const {
    const SceneObject* band = BandShown();
    if (!band) return std::nullopt;
    // Stays empty when no part of the band is shown, and the result is then none even though the
    // band itself is up.
    std::optional<Rect> drawn;
    for (const Widget* part : band->GetAllInChildren<Widget>()) {
        if (!part->Object().IsShown()) continue;
        const Rect box = part->RectIn(inSpace);
        drawn = drawn ? Rect{glm::min(drawn->min, box.min), glm::max(drawn->max, box.max)} : box;
    }
    const Vec3 swell = band->LocalScale();
    if (!drawn || swell.x <= 0 || swell.y <= 0) return drawn;
    // Dividing by the band's scale gives the settled size about the same centre. A box 400 wide at
    // scale 2 settles to 200, so the drawn box, being larger, is what remains; at scale 0.5 it
    // settles to 800, and that is returned.
    const Vec2 half = drawn->Size() / Vec2{swell} / 2.0f;
    return Rect{glm::min(drawn->min, drawn->Center() - half), glm::max(drawn->max, drawn->Center() + half)};
}

Routine UIInGameStageName::Cor_ShowStageName() {
    constexpr float Delay = 1;
    // The title stands where a conversation's speakers do: it waits for the talk to end, and one that opens over it
    // takes it down until it can be shown whole again.
    const auto isTalking = [] { return TheaterManager::IsInit() && TheaterManager::Instance().IsTalkOpen(); };
    co_await Seconds(Delay);
    for (;;) {
        if (isTalking()) {
            while (isTalking()) co_await NextFrame();
            co_await Seconds(Delay);
            // Back to the top rather than on to the title, since another talk may have opened
            // during the delay.
            continue;
        }
        stageNameAnim->Object().Show();
        float shown = 0;
        while (shown < stageNameAnim->clip->length && !isTalking()) {
            co_await NextFrame();
            shown += Time::Delta();
        }
        stageNameAnim->Object().Hide();
        // Ends only if no talk is open now; otherwise the loop waits the talk out and plays the
        // title from zero.
        if (!isTalking()) co_return;
    }
}
