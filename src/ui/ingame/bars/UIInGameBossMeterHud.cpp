#include "ui/ingame/bars/UIInGameBossMeterHud.h"

#include <limits>

#include "actors/AActorBase.h"
#include "actors/AHeroActor.h"
#include "data/dialog/UIDialog.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Label.h"
#include "stages/theater/BubblePool.h"
#include "stages/theater/TheaterManager.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/UIInGameManager.h"
#include "voxel/volume/Volume.h"

REGISTER_COMPONENT(UIInGameBossMeterHud)

namespace {

constexpr float OverHeadGap = 20;  // between the top of the boss's head and the meter, in interface units: clear of it
constexpr float UnitGap = 2;       // between the number and its unit, in interface units
constexpr float WordGap = 6;       // between it and a word it makes room for, in interface units
constexpr int LowerTries = 4;      // of the ways down beside his head under the words it crosses
constexpr float SweepGap = 8;      // across, in interface units, that his head moves in a frame as he dashes or leaps
constexpr float NearHead = 90;     // from the box of his head, in interface units, beyond which it is not read as his
constexpr float HeldNearHead = 135;  // the same while a notice across the screen holds it off the room next to his head
// Between it and another's number beside it on its line, in interface units, where it finds room so far apart: two
// figures closer than that read as one ("84 7m").
constexpr float NumberApart = 30;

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
        inWorldCamera.WorldToScreen(renderer->mesh->OutlineOf().corners, renderer->Object().WorldMatrix(), corners);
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

/// The weapon in the boss's hand as it is drawn, in a space's units: the edges of its faces, so that a box in the empty
/// room beside a slanted blade is not taken for one on it.
struct WeaponSeen {
    std::vector<Vec2> corners;
    std::vector<std::pair<size_t, size_t>> edges;
    Rect box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};

    /// Whether a box lies on it: crosses or holds one of its edges.
    bool IsUnder(const Rect& inBox) const {
        if (box.Intersection(inBox).IsEmpty()) return false;
        return std::ranges::any_of(edges, [&](const std::pair<size_t, size_t>& inEdge) {
            // The edge clipped to the box's slab on each axis in turn: what is left of it lies in the box.
            const Vec2 from = corners[inEdge.first], way = corners[inEdge.second] - from;
            float enter = 0, leave = 1;
            for (int axis = 0; axis < 2; ++axis) {
                if (std::abs(way[axis]) < 1e-6f) {
                    if (from[axis] < inBox.min[axis] || from[axis] > inBox.max[axis]) return false;
                    continue;
                }
                float near = (inBox.min[axis] - from[axis]) / way[axis],
                      far = (inBox.max[axis] - from[axis]) / way[axis];
                if (near > far) std::swap(near, far);
                enter = std::max(enter, near), leave = std::min(leave, far);
                if (enter > leave) return false;
            }
            return true;
        });
    }
};

/// Where the weapon in the boss's hand is drawn, in a space's units; none while he holds none in view.
std::optional<WeaponSeen> WeaponDrawn(const AActorBase& inBoss, const SceneObject& inSpace) {
    const Camera* uiCamera = UIInGameManager::Instance().uiCamera;
    if (!inBoss.weaponObject || !inBoss.weaponObject->IsShown() || !Camera::Main() || !uiCamera) return std::nullopt;
    // From the screen into the space, which the interface camera maps without bending: by where three points go.
    const Vec2 origin{inSpace.ToLocalPoint(uiCamera->ScreenToWorld({0, 0, 0}))};
    const Vec2 across = Vec2{inSpace.ToLocalPoint(uiCamera->ScreenToWorld({1, 0, 0}))} - origin;
    const Vec2 up = Vec2{inSpace.ToLocalPoint(uiCamera->ScreenToWorld({0, 1, 0}))} - origin;
    WeaponSeen seen;
    for (const MeshRenderer* renderer : inBoss.weaponObject->GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsShown()) continue;
        thread_local std::vector<Vec3> corners;
        const Mesh::Outline& outline = renderer->mesh->OutlineOf();
        Camera::Main()->WorldToScreen(outline.corners, renderer->Object().WorldMatrix(), corners);
        const size_t first = seen.corners.size();
        for (const Vec3& corner : corners) {
            if (corner.z <= 0) return std::nullopt;  // the camera is among it
            const Vec2 at = origin + across * corner.x + up * corner.y;
            seen.corners.push_back(at);
            seen.box.min = glm::min(seen.box.min, at), seen.box.max = glm::max(seen.box.max, at);
        }
        for (const auto& [from, to] : outline.edges) seen.edges.emplace_back(first + size_t(from), first + size_t(to));
    }
    if (seen.edges.empty()) return std::nullopt;
    return seen;
}

/// What the boss says, in a space's units, whole as it stands once popped up: his own words, which the others' leave
/// out.
std::vector<Rect> HisSayingShown(const AActorBase& inBoss, const SceneObject& inSpace) {
    std::vector<Rect> said;
    if (TheaterManager::IsInit())
        for (const BubbleSlot* bubble : TheaterManager::Instance().Object().GetAllInChildren<BubbleSlot>())
            if (bubble->idx == inBoss.actorIdx)
                if (const std::optional<Rect> box = bubble->Reach(inSpace)) said.push_back(*box);
    return said;
}

/// Where the meter may stand by the boss's head, and where his head is drawn, to keep off (none while it is not seen).
struct ByHead {
    struct Place {
        Vec3 at;  // in the meter's parent's units
        bool isBeside = false;
    };
    std::optional<Rect> head;
    std::vector<Place> places;  // the first the best
};

/// The places of the meter, put over the boss's middle, by his head as it is drawn: in a leap his body goes far from
/// the point it is put over, and his middle is his face. Over his head; where the bars at the top of the screen leave
/// no room there, beside his face instead, on the side away from the hero first, so that it still reads as his, then on
/// the other; then beside its top. Held down by the bars under a head that has risen past them, straight under it
/// first: beside a head that it stands below it would hang far from him.
ByHead PlacesByHead(const SceneObject& inMeter, const AActorBase& inBoss) {
    const Camera* uiCamera = UIInGameManager::Instance().uiCamera;
    if (!Camera::Main() || !uiCamera || !inMeter.Parent()) return {};
    const SceneObject& space = *inMeter.Parent();
    ByHead by{HeadDrawn(inBoss, *Camera::Main(), *uiCamera, space), {}};
    const std::optional<Rect> shown = WordBox(inMeter);
    const Vec3 at = inMeter.LocalPosition();
    if (!by.head || !shown) return by;
    const Rect& head = *by.head;
    const auto moved = [&](Vec2 inWay) { return Rect{shown->min + inWay, shown->max + inWay}; };
    const Vec2 over{std::round(head.Center().x - shown->Center().x),
                    std::ceil(head.max.y + OverHeadGap - shown->min.y)};
    // Off the screen's top counts as no room too: his head may rise past it as he leaps. Nor is there room on what he
    // says over his head.
    const std::vector<Rect> said = HisSayingShown(inBoss, space);
    if (moved(over).max.y <= ScreenSize.y / 2 && WayOffPanels(space, moved(over)) == 0 &&
        std::ranges::none_of(said, [&](const Rect& inSaid) { return !inSaid.Intersection(moved(over)).IsEmpty(); })) {
        by.places.push_back({at + Vec3{over, 0}});
        return by;
    }
    const auto heldDown = [&](float inX, float inTop) {
        Vec2 way{inX, std::floor(std::min(inTop, ScreenSize.y / 2) - shown->max.y)};
        way.y += WayOffPanels(space, moved(way));
        return way;
    };
    if (const Vec2 under =
            heldDown(std::clamp(over.x, -ScreenSize.x / 2 - shown->min.x, ScreenSize.x / 2 - shown->max.x), head.max.y);
        moved(under).max.y + OverHeadGap <= head.min.y)
        by.places.push_back({at + Vec3{under, 0}});
    // Beside his face first, not beside the top of his head: that may stand high over him, under the bars, where it
    // reads as one of the hero's own figures. Beside its top where the others' words crowd round his face.
    const float face = head.Center().y + shown->Size().y / 2;
    const float rightX = std::ceil(head.max.x + OverHeadGap - shown->min.x);
    const float leftX = std::floor(head.min.x - OverHeadGap - shown->max.x);
    const Vec2 right = heldDown(rightX, face), left = heldDown(leftX, face);
    const std::optional<Rect> hero = FigureOnScreen(StageHero(), *Camera::Main(), *uiCamera, space);
    const bool isAwayRight = hero ? hero->Center().x <= head.Center().x : true;
    for (const Vec2 way :
         {isAwayRight ? right : left, isAwayRight ? left : right, heldDown(isAwayRight ? rightX : leftX, head.max.y),
          heldDown(isAwayRight ? leftX : rightX, head.max.y)})
        if (moved(way).min.x >= -ScreenSize.x / 2 && moved(way).max.x <= ScreenSize.x / 2)
            by.places.push_back({at + Vec3{way, 0}, true});
    if (by.places.empty()) by.places.push_back({at + Vec3{isAwayRight ? right : left, 0}, true});
    return by;
}

/// The first of the others' words, of what the boss says and of the experience rising over the hero's head, that the
/// meter's box (in its parent's units) crosses: as they stood at the first ask of the frame, or as they stand now
/// (`isNow`). With the others' numbers as wide as a gap on either side (`isApart`).
std::optional<Rect> CrossedWord(const SceneObject& inMeter, const AActorBase& inBoss, const Rect& inShown, bool isNow,
                                bool isApart = false) {
    std::vector<Rect> others =
        isNow ? WordsOverOthersNow(inMeter, inBoss.actorIdx) : WordsOverOthers(inMeter, inBoss.actorIdx);
    std::ranges::copy(HisExperienceShown(inMeter), std::back_inserter(others));
    if (inMeter.Parent()) std::ranges::copy(HisSayingShown(inBoss, *inMeter.Parent()), std::back_inserter(others));
    if (isApart)
        for (const Rect& number : NumbersOver(inMeter, inBoss.actorIdx, false))
            others.push_back({number.min - Vec2{NumberApart, 0}, number.max + Vec2{NumberApart, 0}});
    const auto word =
        std::ranges::find_if(others, [&](const Rect& inWord) { return !inWord.Intersection(inShown).IsEmpty(); });
    return word == others.end() ? std::optional<Rect>{} : *word;
}

/// From one box to another; 0 where they meet.
float Apart(const Rect& inA, const Rect& inB) {
    return glm::length(glm::max(glm::max(inA.min - inB.max, inB.min - inA.max), Vec2{0}));
}

}  // namespace

void UIInGameBossMeterHud::SetInit() {
    root->Hide();
    StopAllRoutines();
    boss = nullptr;
    sweptFrom.reset(), heroFrom.reset();
}

void UIInGameBossMeterHud::ShowBossMeter(const AActorBase& inBoss) {
    root->Show();
    RestartRoutine(&UIInGameBossMeterHud::Cor_TraceBoss, inBoss.centerTransform, StageHero().myTransform, &inBoss);
}

void UIInGameBossMeterHud::OnAfterAnimation() {
    const Camera* uiCamera = UIInGameManager::Instance().uiCamera;
    if (!boss || !root->IsShown() || !Camera::Main() || !uiCamera || !root->Parent()) return;
    // Put before his clips stepped: where a leap has since lifted his head onto it, over his head again, if there is
    // room under the bars.
    const std::optional<Rect> head = HeadDrawn(*boss, *Camera::Main(), *uiCamera, *root->Parent());
    if (const std::optional<Rect> shown = WordBox(*root); head && shown && !head->Intersection(*shown).IsEmpty()) {
        const float rise = std::ceil(head->max.y + OverHeadGap - shown->min.y);
        if (const Rect risen{shown->min + Vec2{0, rise}, shown->max + Vec2{0, rise}};
            risen.max.y <= ScreenSize.y / 2 && WayOffPanels(*root->Parent(), risen) == 0)
            root->SetLocalPosition(root->LocalPosition() + Axis::Up * rise);
    }
    // Put before the others' words moved in the frame: where one has since come onto it, as a foe's number or notice
    // sent aside of the hero or down off a notice across the screen, placed anew among them as they stand now, but
    // only where that finds it a place clear of them all.
    if (const std::optional<Rect> shown = WordBox(*root); bossPos && shown && CrossedWord(*root, *boss, *shown, true)) {
        const Vec3 was = root->LocalPosition();
        const int wasAside = aside;
        if (!Place(*boss, bossPos->Position(), true)) root->SetLocalPosition(was), aside = wasAside;
    }
}

bool UIInGameBossMeterHud::Place(const AActorBase& inBoss, const Vec3& inBossPos, bool isNow) {
    PlaceOver(*root, inBossPos);
    ByHead by = PlacesByHead(*root, inBoss);
    if (by.places.empty()) by.places.push_back({root->LocalPosition()});  // where it was put, his head unseen
    // At the first of its places that, aside of the hero and the others' words, stays off his face, on the
    // screen and near his head, crossing none of the others' words; beside his head, lower along it under the
    // words it crosses too. Else at the first that does all but the last; else at the first as put.
    bool isApart = true;  // from the others' numbers on its line, where it finds room so
    // Off the weapon in his hand too, where it finds room so near him: a blade across its letters hides them.
    std::optional<WeaponSeen> weapon = root->Parent() ? WeaponDrawn(inBoss, *root->Parent()) : std::nullopt;
    bool isBesideNow = false;  // whether the place looked at is beside his face, where the weapon is kept off
    // Nor on the side his head sweeps to as he dashes or leaps, which it would be sent to only to keep off the weapon:
    // his head runs onto it there.
    const float sweep = by.head && sweptFrom ? by.head->Center().x - sweptFrom->Center().x : 0;
    if (!isNow) sweptFrom = by.head;
    // Nor where the hero runs onto it, his figure carried on as far again as it went in the frame before.
    const Camera* uiCamera = UIInGameManager::Instance().uiCamera;
    std::optional<Rect> heroRun = Camera::Main() && uiCamera && root->Parent()
                                      ? FigureOnScreen(StageHero(), *Camera::Main(), *uiCamera, *root->Parent())
                                      : std::nullopt;
    if (heroRun && heroFrom) {
        const Vec2 run = (heroRun->Center() - heroFrom->Center()) * 2.0f;
        heroRun = Rect{glm::min(heroRun->min, heroRun->min + run), glm::max(heroRun->max, heroRun->max + run)};
    }
    if (!isNow)
        heroFrom = Camera::Main() && uiCamera && root->Parent()
                       ? FigureOnScreen(StageHero(), *Camera::Main(), *uiCamera, *root->Parent())
                       : std::nullopt;
    const auto crossed = [&](const Rect& inShown) {
        if (weapon && isBesideNow && heroRun && !heroRun->Intersection(inShown).IsEmpty()) return heroRun;
        if (weapon && isBesideNow && by.head && std::abs(sweep) > SweepGap &&
            (inShown.Center().x > by.head->Center().x) == (sweep > 0))
            return by.head;
        if (weapon && isBesideNow && weapon->IsUnder(inShown)) return std::optional<Rect>{weapon->box};
        return CrossedWord(*root, inBoss, inShown, isNow, isApart);
    };
    // Of the others' words alone, which it is lowered under beside his head: under his weapon it would come down
    // along his face, which his turn or leap swings onto it.
    const auto crossedWord = [&](const Rect& inShown) { return CrossedWord(*root, inBoss, inShown, isNow, isApart); };
    // A notice across the top of the screen, drawn over them all, may hold it off the room next to his head.
    const bool isHeld = UIDialog::IsInit() && !UIDialog::Instance().StageBannersShown().empty();
    const auto lookAt = [&](const Vec3& inPut, int& ioAside, float inNear) {
        root->SetLocalPosition(inPut);
        KeepAside(*root, ioAside, inBoss.actorIdx, true);
        std::optional<Rect> shown = WordBox(*root);
        if (shown && root->LocalPosition() != inPut &&
            ((by.head && !by.head->Intersection(*shown).IsEmpty()) || !IsOnScreen(*shown) ||
             (by.head && Apart(*by.head, *shown) > inNear)))
            root->SetLocalPosition(inPut), ioAside = 0, shown = WordBox(*root);
        return !shown || !crossed(*shown);
    };
    std::optional<Vec3> best, sound;
    int bestAside = 0, soundAside = 0;
    const auto search = [&](float inNear) {
        for (const auto& [place, isBeside] : by.places) {
            Vec3 put = place;
            isBesideNow = isBeside;
            for (int lower = 0; !best && lower < LowerTries; ++lower) {
                // On the side it went to last, then on the other; where it went to neither, on the nearer, then on
                // either: the nearer may take it onto his head.
                const std::vector<int> sides = aside != 0 ? std::vector{aside, -aside} : std::vector{0, -1, 1};
                for (const int side : sides) {
                    int tried = side;
                    const bool isClear = lookAt(put, tried, inNear);
                    if (isClear)
                        best = root->LocalPosition(), bestAside = tried;
                    else if (!sound)
                        sound = root->LocalPosition(), soundAside = tried;
                    if (best) break;
                }
                root->SetLocalPosition(put);
                const std::optional<Rect> shown = WordBox(*root);
                const std::optional<Rect> word = shown ? crossedWord(*shown) : std::nullopt;
                if (best || !isBeside || !by.head || !word) break;
                float down = std::floor(word->min.y - WordGap - shown->max.y);
                Rect lowered{shown->min + Vec2{0, down}, shown->max + Vec2{0, down}};
                // Under a notice across the screen, which held it up over the room beside his head, as low as its
                // foot.
                if (const float under = isHeld ? WayDownOffPanels(*root->Parent(), lowered) : 0; under < 0)
                    down += under, lowered = {shown->min + Vec2{0, down}, shown->max + Vec2{0, down}};
                // No longer beside his head, or under a panel.
                if (lowered.min.y < by.head->min.y || WayOffPanels(*root->Parent(), lowered) != 0) break;
                put.y += down;
            }
            if (best) break;
        }
    };
    search(isHeld ? HeldNearHead : NearHead);
    if (!best && weapon) weapon.reset(), sound.reset(), search(isHeld ? HeldNearHead : NearHead);
    if (!best) isApart = false, search(isHeld ? HeldNearHead : NearHead);
    // Held off the room by his head with no place near it clear, clear of the others' words farther from him
    // rather than on one of them.
    if (!best && isHeld) search(std::numeric_limits<float>::infinity());
    const bool isClear = best.has_value();
    if (!best) best = sound, bestAside = soundAside;
    root->SetLocalPosition(best.value_or(by.places.front().at));
    aside = bestAside;
    return isClear;
}

Routine UIInGameBossMeterHud::Cor_TraceBoss(Ref<SceneObject> inBossPos, Ref<SceneObject> inHeroPos,
                                            Ref<const AActorBase> inBoss) {
    boss = inBoss;
    bossPos = inBossPos;
    aside = 0;
    sweptFrom.reset(), heroFrom.reset();
    // Over the boss's head, but beside the hero, and the words over the foes he calls, while they stand in the way.
    while (inBossPos && inHeroPos && inBoss) {
        Place(*inBoss, inBossPos->Position());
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
