#include "ui/ingame/bars/UIInGameBossMeterHud.h"

#include <limits>

#include "actors/AActorBase.h"
#include "actors/AHeroActor.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Label.h"
#include "stages/theater/BubblePool.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/UIInGameManager.h"
#include "voxel/volume/Volume.h"

REGISTER_COMPONENT(UIInGameBossMeterHud)

namespace {

constexpr float OverHeadGap = 20;  // between the top of the boss's head and the meter, in interface units: clear of it
constexpr float UnitGap = 2;       // between the number and its unit, in interface units

bool IsOnScreen(const Rect& inBox) {
    return inBox.min.x >= -ScreenSize.x / 2 && inBox.max.x <= ScreenSize.x / 2 && inBox.min.y >= -ScreenSize.y / 2 &&
           inBox.max.y <= ScreenSize.y / 2;
}

/// Where the boss's head is drawn, in a space's units: its mesh's corners as seen, a box as tight as its picture,
/// where the box of its bounds would stand far out round a turned head. Or his whole figure where he has no head.
std::optional<Rect> HeadDrawn(const AActorBase& inBoss, const Camera& inWorldCamera, const Camera& inUiCamera,
                              const SceneObject& inSpace) {
    constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
    if (inBoss.parts.size() <= Head || !inBoss.parts[Head])
        return HeadOnScreen(inBoss, inWorldCamera, inUiCamera, inSpace);
    // Bounded on the screen first, every frame over thousands of corners; only the bounds' own corners are carried
    // into the space.
    Rect onScreen{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const MeshRenderer* renderer : inBoss.parts[Head]->Object().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsShown()) continue;
        thread_local std::vector<Vec3> corners;
        inWorldCamera.WorldToScreen(renderer->mesh->vertices, renderer->Object().WorldMatrix(), corners);
        for (const Vec3& seen : corners) {
            if (seen.z <= 0) return std::nullopt;  // the camera is among it
            onScreen.min = glm::min(onScreen.min, Vec2(seen)), onScreen.max = glm::max(onScreen.max, Vec2(seen));
        }
    }
    if (onScreen.min.x > onScreen.max.x) return HeadOnScreen(inBoss, inWorldCamera, inUiCamera, inSpace);
    Rect seen{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const Vec2 corner :
         {onScreen.min, onScreen.max, Vec2{onScreen.min.x, onScreen.max.y}, Vec2{onScreen.max.x, onScreen.min.y}}) {
        const Vec2 local{inSpace.ToLocalPoint(inUiCamera.ScreenToWorld({corner, 0}))};
        seen.min = glm::min(seen.min, local), seen.max = glm::max(seen.max, local);
    }
    return seen;
}

/// Moves the meter, put over the boss's middle, to stand over his head as it is drawn: in a leap his body goes far
/// from the point it is put over, and his middle is his face. Where the bars at the top of the screen leave no room
/// over his head, it stands beside its top instead, on the side away from the hero, so that it still reads as his.
/// Where his head is drawn, to keep off; none while it is not seen.
std::optional<Rect> RaiseOverHead(SceneObject& ioMeter, const AActorBase& inBoss) {
    const Camera* uiCamera = UIInGameManager::Instance().uiCamera;
    if (!Camera::Main() || !uiCamera || !ioMeter.Parent()) return std::nullopt;
    const SceneObject& space = *ioMeter.Parent();
    const std::optional<Rect> head = HeadDrawn(inBoss, *Camera::Main(), *uiCamera, space);
    const std::optional<Rect> shown = WordBox(ioMeter);
    if (!head || !shown) return head;
    const auto moved = [&](Vec2 inWay) { return Rect{shown->min + inWay, shown->max + inWay}; };
    Vec2 way{std::round(head->Center().x - shown->Center().x), std::ceil(head->max.y + OverHeadGap - shown->min.y)};
    // Off the screen's top counts as no room too: his head may rise past it as he leaps.
    const auto isRoom = [&](Vec2 inWay) {
        return moved(inWay).max.y <= ScreenSize.y / 2 && WayOffPanels(space, moved(inWay)) == 0;
    };
    if (!isRoom(way)) {
        const std::optional<Rect> hero = FigureOnScreen(StageHero(), *Camera::Main(), *uiCamera, space);
        const float toRight = std::ceil(head->max.x + OverHeadGap - shown->min.x);
        const float toLeft = std::floor(head->min.x - OverHeadGap - shown->max.x);
        const bool isRight = (hero ? hero->Center().x <= head->Center().x : true)
                                 ? shown->max.x + toRight <= ScreenSize.x / 2
                                 : shown->min.x + toLeft < -ScreenSize.x / 2;
        way = {isRight ? toRight : toLeft, std::floor(std::min(head->max.y, ScreenSize.y / 2) - shown->max.y)};
        way.y += WayOffPanels(space, moved(way));
    }
    ioMeter.SetLocalPosition(ioMeter.LocalPosition() + Vec3{way, 0});
    return head;
}

}  // namespace

void UIInGameBossMeterHud::SetInit() {
    root->Hide();
    StopAllRoutines();
    boss = nullptr;
}

void UIInGameBossMeterHud::ShowBossMeter(const AActorBase& inBoss) {
    root->Show();
    RestartRoutine(&UIInGameBossMeterHud::Cor_TraceBoss, inBoss.centerTransform, StageHero().myTransform, &inBoss);
}

void UIInGameBossMeterHud::OnAfterAnimation() {
    // Put before his clips stepped: where a leap has since lifted his head onto it, over his head again, if there is
    // room under the bars.
    const Camera* uiCamera = UIInGameManager::Instance().uiCamera;
    if (!boss || !root->IsShown() || !Camera::Main() || !uiCamera || !root->Parent()) return;
    const std::optional<Rect> head = HeadDrawn(*boss, *Camera::Main(), *uiCamera, *root->Parent());
    const std::optional<Rect> shown = WordBox(*root);
    if (!head || !shown || head->Intersection(*shown).IsEmpty()) return;
    const float rise = std::ceil(head->max.y + OverHeadGap - shown->min.y);
    if (const Rect risen{shown->min + Vec2{0, rise}, shown->max + Vec2{0, rise}};
        risen.max.y <= ScreenSize.y / 2 && WayOffPanels(*root->Parent(), risen) == 0)
        root->SetLocalPosition(root->LocalPosition() + Axis::Up * rise);
}

Routine UIInGameBossMeterHud::Cor_TraceBoss(Ref<SceneObject> inBossPos, Ref<SceneObject> inHeroPos,
                                            Ref<const AActorBase> inBoss) {
    boss = inBoss;
    // Over the boss's head, but beside the hero, and the words over the foes he calls, while they stand in the way.
    for (int aside = 0; inBossPos && inHeroPos && inBoss;) {
        PlaceOver(*root, inBossPos->Position());
        const std::optional<Rect> head = RaiseOverHead(*root, *inBoss);
        // Aside of the hero and the others' words, but never back onto his face nor off the screen: there it stays
        // where it was put.
        const Vec3 put = root->LocalPosition();
        KeepAside(*root, aside, inBoss->actorIdx, true);
        if (const std::optional<Rect> shown = WordBox(*root);
            shown && root->LocalPosition() != put &&
            ((head && !head->Intersection(*shown).IsEmpty()) || !IsOnScreen(*shown)))
            root->SetLocalPosition(put);
        meterLabel->SetText(std::to_string(static_cast<int>(Distance(inBossPos->Position(), inHeroPos->Position()))));
        if (unit) {
            const Vec3 numberAt = meterLabel->Object().LocalPosition();
            unit->SetLocalPosition(
                {numberAt.x + meterLabel->PrintedSize().x / 2 + UnitGap, unit->LocalPosition().y, 0});
        }
        co_await NextFrame();
    }
    boss = nullptr;
}
