#include "ui/ingame/RunningStage.h"

#include "actors/AActorBase.h"
#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/services/LocaleManager.h"
#include "data/tables/TStage.h"
#include "engine/core/Time.h"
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
constexpr float FarthestReach = 400;  // of what a word or a bar shows, from its place, in interface units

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

/// The hero's figure in a space's units, as `FigureOnScreen` finds it, worked out once a frame for each space that
/// asks: every bar over a foe asks each frame.
std::optional<Rect> HeroFigureIn(const SceneObject& inSpace, const Camera& inWorldCamera, const Camera& inUiCamera) {
    struct Seen {
        const SceneObject* space;
        const AActorBase* hero;
        std::optional<Rect> figure;
    };
    static int64_t frame = -1;
    static std::vector<Seen> seen;
    if (frame != Time::FrameCount()) frame = Time::FrameCount(), seen.clear();
    const AActorBase* hero = &StageHero();
    for (const Seen& entry : seen)
        if (entry.space == &inSpace && entry.hero == hero) return entry.figure;
    return seen.emplace_back(&inSpace, hero, FigureOnScreen(*hero, inWorldCamera, inUiCamera, inSpace)).figure;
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
    const std::optional<Rect> figure = HeroFigureIn(*ioWidget.Parent(), *Camera::Main(), *uiCamera);
    const Vec2 at{ioWidget.LocalPosition()};
    if (!figure || at.x < figure->min.x - FarthestReach || at.x > figure->max.x + FarthestReach ||
        at.y < figure->min.y - FarthestReach || at.y > figure->max.y + FarthestReach) {
        ioAside = 0;  // nowhere near him
        return;
    }
    const std::optional<Rect> shown = ShownBox(ioWidget, *ioWidget.Parent());
    if (!shown) return;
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
