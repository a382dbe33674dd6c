#include "ui/ingame/RunningStage.h"

#include "actors/AActorBase.h"
#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/services/LocaleManager.h"
#include "data/tables/TStage.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "stages/theater/BubblePool.h"
#include "stages/theater/TheaterManager.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/bars/UIActorHpHud.h"
#include "ui/ingame/floating/UIDamageHud.h"
#include "ui/ingame/floating/UIInGameStateHudPool.h"

namespace {

constexpr float AsideGap = 12;  // between a widget moved aside and the hero's figure, or a word lifted over another
constexpr int LiftTries = 4;    // words passed over, one above another, before it settles

/// The box of what a widget shows, in another object's units: the letters of its labels and its sprites.
std::optional<Rect> ShownBox(const SceneObject& inWidget, const SceneObject& inSpace) {
    std::optional<Rect> around;
    for (Widget* widget : inWidget.GetAllInChildren<Widget>()) {
        if (!widget->Object().IsShown() || widget->Alpha() <= 0) continue;
        Rect box = widget->RectIn(inSpace);
        if (auto* label = dynamic_cast<Label*>(widget)) {
            if (label->PlainText().empty() || label->shownLetters == 0) continue;
            const Vec2 scale{widget->size.x > 0 ? box.Size().x / widget->size.x : 1,
                             widget->size.y > 0 ? box.Size().y / widget->size.y : 1};
            const Vec2 half = label->PrintedSize() * scale / 2.0f;
            box = {box.Center() - half, box.Center() + half};
        } else if (!dynamic_cast<Sprite*>(widget)) {
            continue;
        }
        around = around ? Rect{glm::min(around->min, box.min), glm::max(around->max, box.max)} : box;
    }
    return around;
}

}  // namespace

AHeroActor& StageHero() {
    return *GameSceneManager::Instance().heroActor;
}

GameDefine::StageType StageKind() {
    return GameSceneManager::Instance().stageTable->stageType;
}

bool IsBackKeyLocked() {
    return GameSceneManager::Instance().disableBackKey;
}

void Say(AActorBase* inSpeaker, const std::string& inText) {
    if (inSpeaker)
        TheaterManager::Instance().SimpleConversation(Camera::Main(), inSpeaker,
                                                      LocalPlayer::LocaleManager().TranslateText(inText));
}

void PlaceOver(SceneObject& ioWidget, const Vec3& inWorldPos, float inLift) {
    if (StaticFunction::GetWorldToUILocation(Camera::Main(), UIInGameManager::Instance().uiCamera, inWorldPos,
                                             &ioWidget))
        ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Up * inLift);
}

void KeepAsideOfHero(SceneObject& ioWidget, int& ioAside) {
    const Camera* uiCamera = UIInGameManager::Instance().uiCamera;
    if (!GameSceneManager::IsInit() || !GameSceneManager::Instance().heroActor || !Camera::Main() || !uiCamera ||
        !ioWidget.Parent())
        return;
    const std::optional<Rect> figure = FigureOnScreen(StageHero(), *Camera::Main(), *uiCamera, *ioWidget.Parent());
    const std::optional<Rect> shown = ShownBox(ioWidget, *ioWidget.Parent());
    if (!figure || !shown) return;
    const Rect crossed = figure->Intersection(*shown);
    if (crossed.IsEmpty()) {
        ioAside = 0;
        return;
    }
    const float toLeft = std::floor(figure->min.x - AsideGap - shown->max.x);
    const float toRight = std::ceil(figure->max.x + AsideGap - shown->min.x);
    const bool isLeft = ioAside != 0 ? ioAside < 0 : -toLeft <= toRight;
    ioAside = isLeft ? -1 : 1;
    ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Right * (isLeft ? toLeft : toRight));
}

float LiftClearOfOthers(SceneObject& ioWidget, int64_t inActor, int& ioAside) {
    ioAside = 0;
    if (!ioWidget.Parent()) return 0;
    const SceneObject& space = *ioWidget.Parent();
    std::vector<Rect> others;
    const auto add = [&](const SceneObject& inOther, int64_t inOthers) {
        if (&inOther == &ioWidget || !inOther.IsShown() || (inOthers == inActor && inActor != NoActor)) return;
        if (const std::optional<Rect> box = ShownBox(inOther, space)) others.push_back(*box);
    };
    for (const UIDamageHud* number : World::FindAll<UIDamageHud>()) add(number->Object(), number->idx);
    for (const UIInGameStateHud* word : World::FindAll<UIInGameStateHud>()) add(word->Object(), NoActor);
    for (const UIActorHpHud* bar : World::FindAll<UIActorHpHud>()) add(bar->Object(), bar->actorIdx);
    for (const BubbleSlot* bubble : World::FindAll<BubbleSlot>()) add(bubble->Object(), bubble->idx);

    // On either side of him, the one where it goes the least way from where it was put.
    const Vec3 put = ioWidget.LocalPosition();
    float lift = 0, least = std::numeric_limits<float>::max();
    int side = 0;
    for (const int first : {-1, 1}) {
        float tried = 0;
        int aside = first;
        for (int tries = 0; tries < LiftTries; ++tries) {
            ioWidget.SetLocalPosition(put + Axis::Up * tried);
            aside = first;
            KeepAsideOfHero(ioWidget, aside);
            const std::optional<Rect> shown = ShownBox(ioWidget, space);
            if (!shown) break;
            const auto crossed = std::find_if(others.begin(), others.end(), [&](const Rect& inOther) {
                return !inOther.Intersection(*shown).IsEmpty();
            });
            if (crossed == others.end()) break;
            tried += crossed->max.y + AsideGap - shown->min.y;
        }
        const float way = std::abs(ioWidget.LocalPosition().x - put.x) + tried;
        if (way < least) least = way, lift = tried, side = aside;
    }
    ioWidget.SetLocalPosition(put + Axis::Up * lift);
    ioAside = side;
    return lift;
}
