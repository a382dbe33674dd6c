#include "stages/theater/BubblePool.h"

#include <algorithm>
#include <array>

#include "actors/AActorBase.h"
#include "data/StaticFunction.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "voxel/volume/Volume.h"

REGISTER_COMPONENT(BubbleSlot)
REGISTER_COMPONENT(BubblePool)

namespace {

constexpr float KeptClearGap = 8;    // between a slot moved aside and the figure, in interface units
constexpr float FlatHeight = 0.1f;   // of a mark on the floor, which covers nothing
constexpr float PopAllowance = 8;    // round a face kept clear of: a slot swells past its size as it pops up
constexpr float FarFromHim = 40;     // aside of a face, beyond which the hero's words are no longer read as his
constexpr float KeptWayGain = 40;    // the farther way a slot goes to stay over, or under, what it went over last
constexpr float HeadsOverlap = 24;   // into the boss's face, by which the hero's head still stands apart from it
constexpr float LowerStep = 4;       // by which the hero's words aside of a face are tried lower, toward him
constexpr float NearBoss = 10;       // in world units, within which the boss's body stands about the hero's head
constexpr float FarBoss = 15;        // in world units, beyond which the boss seen small stands over the hero's head
constexpr float GroundShare = 0.2f;  // of the boss's height, the ground under his feet kept clear of the hero's words
constexpr float OverHisHead = 48;    // the room over the hero's head kept for his words, in interface units
constexpr float DropSpeed = 400;     // in interface units a second, as a slot let go by a panel comes back down
constexpr float RiseSpeed = 400;     // and back up
constexpr float GlideSpeed = 540;    // as another's words make room for the hero moving under them
constexpr float LongestWait = 6;     // in seconds, that words wait for their speaker to come into view

}  // namespace

void BubbleSlot::Follow(Camera* inWorldCamera, const AActorBase& inActor, ClipPlayer& inAnim) {
    idx = inActor.actorIdx;
    byHeadSide = 0;
    isByOwnHead = false;
    target = inActor.hudTransform;
    worldCamera = inWorldCamera;

    speaker = &inActor;
    shown = &inAnim.Object();
    shown->Hide();
    shown->Show();
    isWaiting = false;
    RestartRoutine(&BubbleSlot::Cor_CheckEndTime, inAnim.clip->length);
}

Routine BubbleSlot::Cor_CheckEndTime(float inLifetime) {
    std::optional<Vec2> headWas;  // the middle of the hero's head the frame before, on the screen
    for (float elapsed = 0, waited = 0; elapsed <= inLifetime && worldCamera && target;) {
        const Vec3 onScreen = worldCamera->WorldToScreen(target->Position());
        Object().SetPosition(uiCamera->ScreenToWorld({onScreen.x, onScreen.y, 0}));
        const Vec3 place = glm::round(Object().LocalPosition());
        // Words wait for their speaker to come into view, from beside the screen, under it or from behind a panel
        // that holds a side of it: shown meanwhile, they would stand by nobody, or by another. Not for a speaker high
        // over the screen, whose words are held under its top; nor for ever: a speaker who never comes into view has
        // his say all the same.
        const std::optional<Rect> face =
            speaker ? HeadOnScreen(*speaker, *worldCamera, *uiCamera, *Object().Parent()) : std::nullopt;
        const Vec2 seenAt = face ? face->Center() : Vec2{place};
        const bool isSeen = seenAt.x >= std::max(eventSender->leftEdge, -ScreenSize.x / 2) &&
                            seenAt.x <= std::min(eventSender->rightEdge, ScreenSize.x / 2) &&
                            seenAt.y >= -ScreenSize.y / 2;
        if (shown && !shownAt && !isSeen && waited < LongestWait) {
            if (!std::exchange(isWaiting, true)) shown->Hide();
            waited += Time::Delta();
            co_await NextFrame();
            continue;
        }
        if (std::exchange(isWaiting, false) && shown) shown->Show();  // it pops up now, its clip from the start
        elapsed += Time::Delta();
        float y = std::min({place.y, maxHeight, eventSender->topEdge - topReach});
        const Vec2 corner = eventSender->TopRightPanels();
        // Another's words that the panels at the top right would keep to their left go down under the panels' edge
        // instead, over their speaker's head still, where that keeps off her face: kept left, they leave her as she
        // flies beside the panels, and come over the hero beside her, over what he calls out, where they read as his.
        // Where that would lay them on her face, they are held left of the panels, off her head.
        bool isHeldLeft = false;
        if (face && eventSender->keptClear && eventSender->keptClear->actorIdx != idx && y + topReach > corner.y &&
            std::min(place.x, ScreenSize.x / 2 - halfWidth) + halfWidth > corner.x) {
            if (const float under = std::floor(corner.y - topReach); under + bottomReach >= face->max.y + PopAllowance)
                y = std::min(y, under);
            else
                isHeldLeft = true;
        }
        // Within the screen's own edges too, where no panel holds a side: a way aside of a face near an edge never
        // takes it off the screen.
        const float right =
            std::min(y + topReach > corner.y ? std::min(eventSender->rightEdge, corner.x) : eventSender->rightEdge,
                     ScreenSize.x / 2);
        // Right of a panel that holds the left of the screen wherever its height crosses it, however it swells.
        const std::vector<Rect> sides =
            eventSender->sidePanels ? eventSender->sidePanels(*Object().Parent()) : std::vector<Rect>{};
        const auto leftAt = [&](float inY) {
            float edge = std::max(eventSender->leftEdge, -ScreenSize.x / 2);
            for (const Rect& box : sides)
                if (inY + bottomReach < box.max.y + PopAllowance && inY + topReach > box.min.y - PopAllowance)
                    edge = std::max(edge, std::ceil(box.max.x + KeptClearGap + PopAllowance));
            return edge;
        };
        const float left = leftAt(y);
        const auto within = [&](float inX) { return std::max(std::min(inX, right - halfWidth), left + halfWidth); };
        float x = within(place.x);
        const float ceiling = std::min(maxHeight, eventSender->topEdge - topReach);
        const AActorBase* hero = eventSender->keptClear;
        const bool isHis = hero && hero->actorIdx == idx;
        // His own words stand over his head as it is drawn, not over where he stands: in a leap his body rises far
        // over the point that they follow.
        if (isHis)
            if (const std::optional<Rect> head = HeadOnScreen(*hero, *worldCamera, *uiCamera, *Object().Parent());
                head && x - halfWidth < head->max.x && x + halfWidth > head->min.x)
                y = std::max(y, std::min(std::ceil(head->max.y + KeptClearGap - bottomReach), ceiling));
        // His own words are placed before he steps in the frame: as he dashes or leaps, they keep off where he goes
        // on to as well as where he stands, else they stand on his face as it is drawn.
        const std::optional<Rect> heroHead =
            isHis ? HeadOnScreen(*hero, *worldCamera, *uiCamera, *Object().Parent()) : std::nullopt;
        const Vec2 stepping = heroHead && headWas ? heroHead->Center() - *headWas : Vec2{0};
        headWas = heroHead ? std::optional<Vec2>{heroHead->Center()} : std::nullopt;
        const auto ahead = [&](const Rect& inNow) {
            return Rect{glm::min(inNow.min, inNow.min + stepping), glm::max(inNow.max, inNow.max + stepping)};
        };
        // What the hero says moves with his head after another's words are placed in the frame: in a leap it rises
        // into them a frame later. Another's words keep off where it goes on to as well as where it stands.
        const std::optional<Rect> hisHead =
            hero && !isHis ? HeadOnScreen(*hero, *worldCamera, *uiCamera, *Object().Parent()) : std::nullopt;
        const Vec2 hisStep = hisHead && hisHeadWas ? hisHead->Center() - *hisHeadWas : Vec2{0};
        hisHeadWas = hisHead ? std::optional<Vec2>{hisHead->Center()} : std::nullopt;
        const std::optional<Rect> hisWords = hero && !isHis ? WordsOf(*hero) : std::nullopt;
        std::vector<Rect> kept;
        if (const std::optional<Rect> figure = KeptClear()) {
            kept.push_back(*figure);
            if (hisWords)
                kept.push_back({glm::min(hisWords->min, hisWords->min + hisStep) - Vec2{PopAllowance},
                                glm::max(hisWords->max, hisWords->max + hisStep) + Vec2{PopAllowance}});
            // And the room over his head, where his own words would stand: another's laid across it read as his,
            // however little of it they take.
            if (hero && !isHis)
                if (const std::optional<Rect> head = HeadOnScreen(*hero, *worldCamera, *uiCamera, *Object().Parent()))
                    kept.push_back({Vec2{head->min.x - PopAllowance, head->max.y},
                                    Vec2{head->max.x + PopAllowance, head->max.y + OverHisHead}});
        }
        // His own words keep off his own face too while they make room for the face he fights: moved aside of that
        // face, or lowered toward him, they would lie across his.
        if (heroHead && !kept.empty())
            kept.push_back({ahead(*heroHead).min - Vec2{PopAllowance}, ahead(*heroHead).max + Vec2{PopAllowance}});
        if (!kept.empty() && hero && !isHis && eventSender->wordsOverOthers)
            for (const Rect& word : eventSender->wordsOverOthers(Object(), idx))  // as they rise and move on
                kept.push_back({word.min - Vec2{PopAllowance}, word.max + Vec2{PopAllowance}});
        // And off what the hero takes, rising over his head, wherever it stands: another's words laid on it read as
        // neither's.
        if (hero && !isHis && eventSender->lootShown)
            if (const std::optional<Rect> loot = eventSender->lootShown(Object()))
                kept.push_back({loot->min - Vec2{PopAllowance}, loot->max + Vec2{PopAllowance}});
        const auto coversAt = [&](float inX, float inY, const Rect& inKept) {
            return inX - halfWidth < inKept.max.x && inX + halfWidth > inKept.min.x &&
                   inY + bottomReach < inKept.max.y && inY + topReach > inKept.min.y;
        };
        // Another's words moved aside of the hero keep off their own speaker's face too, beside him as she flies:
        // over her head where they belong they never lie on it.
        const std::optional<Rect> speakerFace =
            speaker && !isHis ? HeadOnScreen(*speaker, *worldCamera, *uiCamera, *Object().Parent()) : std::nullopt;
        if (!kept.empty() && hero && !isHis && speakerFace)
            if (const Rect face{speakerFace->min - Vec2{PopAllowance}, speakerFace->max + Vec2{PopAllowance}};
                !coversAt(x, y, face))
                kept.push_back(face);
        const auto coversAny = [&](float inX, float inY) {
            return std::ranges::any_of(kept, [&](const Rect& inKept) { return coversAt(inX, inY, inKept); });
        };
        // Its height once off the screen's panels, which it keeps off wherever it goes: over a banner or under it as
        // it went the frame before, while it stays off one that way, so that it never flits from one side to the
        // other as its speaker bobs a point up and down about the middle.
        const auto settled = [&](float inX, float inY, std::optional<bool> inIsOver = std::nullopt) {
            return eventSender->wayOffPanels
                       ? inY + eventSender->wayOffPanels(
                                   *Object().Parent(),
                                   {Vec2{inX - halfWidth, inY + bottomReach}, Vec2{inX + halfWidth, inY + topReach}},
                                   inIsOver ? inIsOver : wentOver)
                       : inY;
        };
        const float natural = y;
        y = settled(x, natural);
        const bool isLifted = y > natural;   // over a panel in its way
        const bool isLowered = y < natural;  // or under one
        // Taken down off a banner over his head, what he says would lie across his face: beside his head then, as it
        // goes aside of a face it keeps clear of.
        if (isHis)
            if (const std::optional<Rect> head = HeadOnScreen(*hero, *worldCamera, *uiCamera, *Object().Parent()))
                if (const Rect face{head->min - Vec2{PopAllowance}, head->max + Vec2{PopAllowance}};
                    y < natural && coversAt(x, y, face))
                    kept.push_back(face);
        // Another's words that make room for the hero never cross to his far side from where their speaker stands
        // aside of him: beside his head there, they read as his.
        const std::optional<Rect> heroFigure =
            hero && !isHis ? FigureOnScreen(*hero, *worldCamera, *uiCamera, *Object().Parent()) : std::nullopt;
        const auto isPastHim = [&](float inX) {
            if (!heroFigure || (place.x >= heroFigure->min.x && place.x <= heroFigure->max.x)) return false;
            const float middle = heroFigure->Center().x;
            return (place.x < middle) != (inX < middle);
        };
        if (kept.empty() || !coversAny(x, y)) {
            aside = 0, rise = 0, byHeadSide = 0, isByOwnHead = false;
        } else {
            // The side it went to last while they stand in its way, else the nearer: it never flits from side to
            // side as they move.
            std::optional<Vec2> side;
            const auto better = [&](float inX) {
                if (!side) return true;
                const bool isKept = aside != 0 && (inX < x) == (aside < 0);
                const bool wasKept = aside != 0 && (side->x < x) == (aside < 0);
                if (isKept != wasKept) return isKept;
                return std::abs(inX - x) < std::abs(side->x - x);
            };
            const auto trySide = [&](float inX, const Rect* inOnly) {
                if (isPastHim(inX)) return;
                const float atY = settled(inX, natural);
                if (!(inOnly ? coversAt(inX, atY, *inOnly) : coversAny(inX, atY)) && better(inX)) side = Vec2{inX, atY};
            };
            for (const Rect& box : kept) {
                trySide(within(std::floor(box.min.x - KeptClearGap - halfWidth)), nullptr);
                trySide(within(std::ceil(box.max.x + KeptClearGap + halfWidth)), nullptr);
            }
            std::optional<Vec2> moved;   // over or under what stands in its way
            std::optional<Vec2> byHead;  // his, beside his head, where it would go under his feet
            if (isHis) {
                // What he says stays by him: aside of the face he fights, as low as beside his head where the face
                // leaves room there; where it leaves room only far aside, under his feet.
                std::optional<Rect> his = FigureOnScreen(*hero, *worldCamera, *uiCamera, *Object().Parent());
                if (his) his = ahead(*his);
                if (his && side) {
                    const float besideHead = std::floor(his->max.y - (topReach + bottomReach) / 2);
                    for (float atY = std::min(besideHead, side->y); atY < side->y; atY += LowerStep)
                        if (!coversAny(side->x, atY) && settled(side->x, atY) == atY) {
                            side->y = atY;
                            break;
                        }
                }
                const auto gap = [&](float inFrom, float inTo, float inLow, float inHigh) {
                    return std::max({inLow - inTo, inFrom - inHigh, 0.0f});
                };
                const float farAside =
                    !his   ? 0
                    : side ? std::hypot(gap(side->x - halfWidth, side->x + halfWidth, his->min.x, his->max.x),
                                        gap(side->y + bottomReach, side->y + topReach, his->min.y, his->max.y))
                           : std::numeric_limits<float>::max();
                std::optional<Vec2> under;
                if (his && (rise != 0 || farAside > FarFromHim)) {
                    Vec2 at{within(std::clamp(x, his->min.x, his->max.x)),
                            std::floor(his->min.y - KeptClearGap - topReach)};
                    if (coversAny(at.x, at.y))  // and under the face
                        at.y = std::floor(kept[0].min.y - KeptClearGap - topReach);
                    // Under his feet already, it stays there while the way aside is not much nearer: it never flits
                    // between the two as his figure sways wider and narrower with his blows.
                    const float keptGain = rise < 0 ? KeptWayGain : 0;
                    if (!coversAny(at.x, at.y) && settled(at.x, at.y) == at.y &&
                        his->min.y - (at.y + topReach) < farAside + keptGain)
                        under = at;
                }
                // Where the face he fights close by leaves room aside only far from him and it would go under his
                // feet, where it reads as nobody's, while his head stands apart from that face: beside his head yet,
                // clear of his face, the boss's and the words shown there, read as his over the boss's body. Beside his
                // head already, it stays there, at the same side, while it finds room: it never flits between the two
                // as his head and the face sway nearer and farther.
                const std::optional<float> apart = FaceDistance();
                const std::optional<Rect> head = his && (under || byHeadSide != 0) && apart && *apart < NearBoss
                                                     ? HeadOnScreen(*hero, *worldCamera, *uiCamera, *Object().Parent())
                                                     : std::nullopt;
                const std::optional<Rect> bossFace = head ? FaceKeptClear() : std::nullopt;
                if (head && bossFace &&
                    Rect{bossFace->min + Vec2{PopAllowance + HeadsOverlap},
                         bossFace->max - Vec2{PopAllowance + HeadsOverlap}}
                        .Intersection(*head)
                        .IsEmpty()) {
                    // Off his head where it goes on to in this frame as well as where it stands: placed beside
                    // it as it is, they stand on his face once he has dashed on a step.
                    const Rect face{ahead(*head).min - Vec2{PopAllowance}, ahead(*head).max + Vec2{PopAllowance}};
                    // As high as his head's middle, else lower while its middle stays by his head: the boss's
                    // face, worn with its headdress, may reach down about his.
                    const float middle = (topReach + bottomReach) / 2;
                    float atY = std::floor(head->Center().y - middle);
                    // And of the words shown there: the boss's numbers rising over him, and his own numbers,
                    // notices and experience, which rise by his head too.
                    std::vector<Rect> others;
                    if (eventSender->wordsShown)
                        for (const Rect& word : eventSender->wordsShown(Object()))
                            others.push_back({word.min - Vec2{PopAllowance}, word.max + Vec2{PopAllowance}});
                    const auto isClear = [&](float inX) {
                        return !coversAt(inX, atY, face) && !coversAt(inX, atY, *bossFace) &&
                               std::ranges::none_of(others,
                                                    [&](const Rect& inWord) { return coversAt(inX, atY, inWord); }) &&
                               settled(inX, atY) == atY;
                    };
                    const float toLeft = within(std::floor(face.min.x - KeptClearGap - halfWidth));
                    const float toRight = within(std::ceil(face.max.x + KeptClearGap + halfWidth));
                    // The side it stood at last, else the one away from the boss's face.
                    const bool isLeftFirst = byHeadSide != 0 ? byHeadSide < 0 : bossFace->Center().x > head->Center().x;
                    for (; !byHead && atY + middle >= std::min(head->min.y, his->Center().y); atY -= LowerStep)
                        for (const float atX : isLeftFirst ? std::array{toLeft, toRight} : std::array{toRight, toLeft})
                            if (isClear(atX)) {
                                byHead = Vec2{atX, atY};
                                break;
                            }
                }
                byHeadSide = !byHead ? 0 : byHead->x < head->Center().x ? -1 : 1;
                moved = under;
            } else if (!side) {
                // No side clear of all at its height: over or under the words in its way too, by the least way, and
                // to the same side of them as before while it can; never over the hero, though, over his head and
                // what he calls out there, where they read as his: beside their speaker's head then, at the side away
                // from him, where it leaves room. Over him already, let go by a panel, say, they stay: going beside
                // her head they would drop at once; not where the panels at the top right hold them there, off her
                // head, which keeps them over him for as long as she flies by those panels.
                std::optional<Rect> overHim;
                if (heroFigure) {
                    overHim = Rect{Vec2{heroFigure->min.x, heroFigure->max.y},
                                   Vec2{heroFigure->max.x, std::numeric_limits<float>::max()}};
                    if (hisWords)
                        overHim = Rect{Vec2{std::min(overHim->min.x, hisWords->min.x), overHim->min.y},
                                       Vec2{std::max(overHim->max.x, hisWords->max.x), overHim->max.y}};
                }
                std::vector<float> xs{x}, ys;
                for (const Rect& box : kept) {
                    xs.push_back(within(std::floor(box.min.x - KeptClearGap - halfWidth)));
                    xs.push_back(within(std::ceil(box.max.x + KeptClearGap + halfWidth)));
                    ys.push_back(std::ceil(box.max.y + KeptClearGap - bottomReach));
                    ys.push_back(std::floor(box.min.y - KeptClearGap - topReach));
                }
                float least = std::numeric_limits<float>::max();
                for (const float atY : ys) {
                    if (atY > ceiling) continue;
                    const bool isKeptWay = rise != 0 && (atY > natural) == (rise > 0);
                    for (const float atX : xs) {
                        if (atX != x && isPastHim(atX)) continue;
                        const float way = std::abs(atX - x) + std::abs(atY - natural) - (isKeptWay ? KeptWayGain : 0);
                        if (way >= least) continue;
                        const float shown = settled(atX, atY);
                        if (!coversAny(atX, shown)) least = way, moved = Vec2{atX, shown};
                    }
                }
                const bool wasByOwnHead = std::exchange(isByOwnHead, false);
                if (overHim && speakerFace && (isHeldLeft || !(shownAt && coversAt(shownX, *shownAt, *overHim))) &&
                    (wasByOwnHead || (moved && coversAt(moved->x, moved->y, *overHim)))) {
                    const Rect face{speakerFace->min - Vec2{PopAllowance}, speakerFace->max + Vec2{PopAllowance}};
                    // Within the edges at the height it goes to, clear of her face and of all it keeps clear of.
                    const auto clear = [&](float inX, float inY) -> std::optional<Vec2> {
                        const float rightAt =
                            std::min(inY + topReach > corner.y ? std::min(eventSender->rightEdge, corner.x)
                                                               : eventSender->rightEdge,
                                     ScreenSize.x / 2);
                        const float atX = std::max(std::min(inX, rightAt - halfWidth), leftAt(inY) + halfWidth);
                        const float atY = settled(atX, inY);
                        if (atY > ceiling || coversAt(atX, atY, face) || coversAny(atX, atY) || isPastHim(atX) ||
                            coversAt(atX, atY, *overHim))
                            return std::nullopt;
                        return Vec2{atX, atY};
                    };
                    // Else, where the screen's edge and the panels at the top right leave no room there, under her
                    // chin: by her still.
                    const bool isRight = face.Center().x >= heroFigure->Center().x;
                    if (const std::optional<Vec2> hers =
                            clear(isRight ? std::ceil(face.max.x + KeptClearGap + halfWidth)
                                          : std::floor(face.min.x - KeptClearGap - halfWidth),
                                  std::floor(face.Center().y - (topReach + bottomReach) / 2)))
                        moved = hers, isByOwnHead = true;
                    else if (const std::optional<Vec2> under =
                                 clear(std::round(face.Center().x), std::floor(face.min.y - KeptClearGap - topReach)))
                        moved = under, isByOwnHead = true;
                }
            }
            if (moved) {
                rise = isByOwnHead ? 0 : moved->y - natural;
                x = moved->x, y = moved->y;
            } else {
                rise = 0, isByOwnHead = false;
                if (!side) {  // a side clear of the figure at least
                    trySide(within(std::floor(kept[0].min.x - KeptClearGap - halfWidth)), &kept[0]);
                    trySide(within(std::ceil(kept[0].max.x + KeptClearGap + halfWidth)), &kept[0]);
                }
                if (side) {
                    aside = side->x < x ? -1 : 1;
                    x = side->x, y = side->y;
                }
            }
            // Beside his head, it goes on from there as it would have from under his feet: the way it stood aside,
            // or under, is kept for when it leaves.
            if (byHead) x = byHead->x, y = byHead->y;
        }
        // Off the panels up or down may have taken it beside one at the left, or under one it stood clear of: to its
        // right then, and off the others again.
        for (int tries = 0; tries < 3 && x - halfWidth < leftAt(y); ++tries) {
            x = std::min(leftAt(y) + halfWidth, right - halfWidth);
            y = settled(x, y);
        }
        // Taken down under a banner over its speaker's head, it would lie on her own face: beside her head then, under
        // the band still, or over the band, whichever is nearer and covers no face, nor lies on a panel or what it
        // keeps clear of; the way found is held while it stays clear, so that it never flits between them.
        const std::optional<Rect> ownHead = speaker && !isHis && y < natural
                                                ? HeadOnScreen(*speaker, *worldCamera, *uiCamera, *Object().Parent())
                                                : std::nullopt;
        const std::optional<Rect> ownFace =
            ownHead ? std::optional<Rect>{{ownHead->min - Vec2{PopAllowance}, ownHead->max + Vec2{PopAllowance}}}
                    : std::nullopt;
        if (ownFace && coversAt(x, y, *ownFace)) {
            const auto isClear = [&](float inX, float inY) {
                return !coversAt(inX, inY, *ownFace) && !coversAny(inX, inY) && inX - halfWidth >= leftAt(inY) &&
                       inX + halfWidth <= right && !isPastHim(inX);
            };
            std::array<std::optional<Vec2>, 3> ways;  // over the band, beside her head at the left, at the right
            if (const float over = settled(x, natural, true); over > natural && isClear(x, over))
                ways[0] = Vec2{x, over};
            for (const int side : {1, 2}) {
                const float atX = side == 1 ? std::floor(ownFace->min.x - KeptClearGap - halfWidth)
                                            : std::ceil(ownFace->max.x + KeptClearGap + halfWidth);
                if (const float atY = settled(atX, natural, false); atY <= natural && isClear(atX, atY))
                    ways[side] = Vec2{atX, atY};
            }
            int best = offFaceWay >= 0 && ways[offFaceWay] ? offFaceWay : -1;
            if (best < 0)
                for (int way = 0; way < 3; ++way)
                    if (ways[way] &&
                        (best < 0 || glm::distance(*ways[way], Vec2{x, y}) < glm::distance(*ways[best], Vec2{x, y})))
                        best = way;
            offFaceWay = best;
            if (best >= 0) x = ways[best]->x, y = ways[best]->y;
        } else {
            offFaceWay = -1;
        }
        wentOver = offFaceWay == 0               ? std::optional{true}
                   : offFaceWay > 0 || isLowered ? std::optional{false}
                   : isLifted                    ? std::optional{true}
                                                 : std::nullopt;
        // Lifted over a panel that has gone (the floor's title, say), it comes back down to its place over the head
        // at a glide rather than at once, while the way keeps off what it keeps clear of: over its place, never on
        // the face under it.
        if (wasLifted && !isLifted && shownAt && *shownAt > y) dropLeft = *shownAt - y;
        if (isLifted) dropLeft = 0;
        if (dropLeft > 0) {
            dropLeft = std::max(dropLeft - DropSpeed * Time::Delta(), 0.0f);
            const float held = y + dropLeft;
            if (held <= ceiling && !coversAny(x, held) && settled(x, held) == held)
                y = held;
            else
                dropLeft = 0;
        }
        // Taken down under a panel that has gone (a notice at the top, say), it goes back up to its place over the
        // head at a glide too, and across to it where it stood aside, off the panels, and never onto what it keeps
        // clear of nor its speaker's face where it did not lie as it stood the frame before: taken down, it may have
        // lain on them, and going up it leaves them; straight up first where the way across would take it onto one.
        // Not over a panel that has just come: on the way up it would lie under it, hidden, and so it stands clear at
        // once. Nor the hero's own words, which stand by his head as it moves and turns: on the way they would cross
        // his face.
        if (wasLowered && !isLowered && shownAt && *shownAt < y && !isHis) isRising = true;
        if (isLowered || isLifted || !shownAt) isRising = false;
        if (isRising) {
            const float step = RiseSpeed * Time::Delta();
            std::vector<Rect> faces = kept;
            if (const std::optional<Rect> face =
                    speaker ? HeadOnScreen(*speaker, *worldCamera, *uiCamera, *Object().Parent()) : std::nullopt)
                faces.push_back({face->min - Vec2{PopAllowance}, face->max + Vec2{PopAllowance}});
            const auto isClear = [&](float inX, float inY) {
                return settled(inX, inY) == inY && std::ranges::none_of(faces, [&](const Rect& inFace) {
                           return coversAt(inX, inY, inFace) && !coversAt(shownX, *shownAt, inFace);
                       });
            };
            const float heldY = std::min(y, *shownAt + step);
            const float heldX = shownX + std::clamp(x - shownX, -step, step);
            if (heldY >= y && heldX == x)
                isRising = false;
            else if (isClear(heldX, heldY))
                x = heldX, y = heldY;
            else if (isClear(shownX, heldY))
                x = shownX, y = heldY;
            else
                isRising = false;
        }
        // Another's words that make room for the hero go there at a glide as his figure comes up under them and goes
        // down again, in a leap, say, rather than jump over or under it from one frame to the next: on from where
        // they stood, as their speaker moves, by a step toward their place, while the step keeps off the panels and
        // within the screen's edges (fitted to them by a step at most), off the faces, hers and his where it goes on
        // to as well as where it stands, and off the words and loot shown by him; else held where they stood a
        // moment, while that is clear; else by a longer step, or held clear of those as they are drawn. Where none
        // is, at once, as where a panel has just come or gone.
        const Vec2 placeNow{place};
        if (!isHis && hero && shownAt && placeWas && dropLeft == 0 && !isRising && isLifted == wasLifted &&
            isLowered == wasLowered) {
            const Vec2 from = glm::round(Vec2{shownX, *shownAt} + (placeNow - *placeWas));
            const Vec2 way = Vec2{x, y} - from;
            const float step = GlideSpeed * Time::Delta();
            if (std::max(std::abs(way.x), std::abs(way.y)) > step) {
                std::vector<Rect> shunned;
                if (speakerFace)
                    shunned.push_back({speakerFace->min - Vec2{PopAllowance}, speakerFace->max + Vec2{PopAllowance}});
                if (const std::optional<Rect> head = HeadOnScreen(*hero, *worldCamera, *uiCamera, *Object().Parent())) {
                    shunned.push_back({head->min - Vec2{PopAllowance}, head->max + Vec2{PopAllowance}});
                    // Going beside her own head, away from over his head and what he calls out there, they are
                    // never held over him on the way, nor led across: there they read as his.
                    if (isByOwnHead)
                        shunned.push_back(
                            {Vec2{std::min(head->min.x, hisWords ? hisWords->min.x : head->min.x), head->max.y},
                             Vec2{std::max(head->max.x, hisWords ? hisWords->max.x : head->max.x),
                                  std::numeric_limits<float>::max()}});
                }
                if (hisWords)
                    shunned.push_back({glm::min(hisWords->min, hisWords->min + hisStep) - Vec2{PopAllowance},
                                       glm::max(hisWords->max, hisWords->max + hisStep) + Vec2{PopAllowance}});
                if (eventSender->wordsOverOthers)
                    for (const Rect& word : eventSender->wordsOverOthers(Object(), idx))
                        shunned.push_back({word.min - Vec2{PopAllowance}, word.max + Vec2{PopAllowance}});
                if (eventSender->lootShown)
                    if (const std::optional<Rect> loot = eventSender->lootShown(Object()))
                        shunned.push_back({loot->min - Vec2{PopAllowance}, loot->max + Vec2{PopAllowance}});
                const auto rightAt = [&](float inY) {
                    return std::min(
                        inY + topReach > corner.y ? std::min(eventSender->rightEdge, corner.x) : eventSender->rightEdge,
                        ScreenSize.x / 2);
                };
                // Off the panels and within the edges by a step at most: under the panels at the top right, where
                // its speaker rises so that it would reach beside them, or across; and off what it shuns, by so much
                // room about it.
                const auto fitted = [&](Vec2 inAt, float inRoom) -> std::optional<Vec2> {
                    if (const float off = settled(inAt.x, inAt.y); std::abs(off - inAt.y) <= step)
                        inAt.y = off;
                    else
                        return std::nullopt;
                    if (inAt.x + halfWidth > rightAt(inAt.y)) {
                        if (const float under = std::floor(corner.y - topReach); inAt.y - under <= step &&
                                                                                 inAt.x + halfWidth <= rightAt(under) &&
                                                                                 settled(inAt.x, under) == under)
                            inAt.y = under;
                        else if (inAt.x + halfWidth - rightAt(inAt.y) <= step)
                            inAt.x = rightAt(inAt.y) - halfWidth;
                        else
                            return std::nullopt;
                    }
                    if (const float edge = leftAt(inAt.y) + halfWidth; inAt.x < edge) {
                        if (edge - inAt.x > step) return std::nullopt;
                        inAt.x = edge;
                    }
                    if (inAt.y > ceiling || settled(inAt.x, inAt.y) != inAt.y || isPastHim(inAt.x) ||
                        std::ranges::any_of(shunned, [&](const Rect& inBox) {
                            const Vec2 less{PopAllowance - inRoom};
                            return coversAt(inAt.x, inAt.y, {inBox.min + less, inBox.max - less});
                        }))
                        return std::nullopt;
                    return inAt;
                };
                // A step straight toward its place, else up or down alone, or across alone, else held; else a step
                // twice as long, as his head comes down beside them faster than they glide; else held while they
                // keep off what they shun as it is drawn, his words rising under them, say, if not as it swells.
                const auto toward = [&](Vec2 inWay, float inStep) {
                    return glm::round(from + glm::clamp(inWay, Vec2{-inStep}, Vec2{inStep}));
                };
                const std::array<std::pair<Vec2, float>, 8> steps{{
                    {toward(way, step), PopAllowance},
                    {toward({0, way.y}, step), PopAllowance},
                    {toward({way.x, 0}, step), PopAllowance},
                    {from, PopAllowance},
                    {toward(way, 2 * step), PopAllowance},
                    {toward({0, way.y}, 2 * step), PopAllowance},
                    {toward({way.x, 0}, 2 * step), PopAllowance},
                    {from, 0},
                }};
                for (const auto& [held, room] : steps)
                    if (const std::optional<Vec2> at = fitted(held, room)) {
                        x = at->x, y = at->y;
                        break;
                    }
            }
        }
        placeWas = placeNow;
        wasLifted = isLifted;
        wasLowered = isLowered;
        shownAt = y, shownX = x;
        Object().SetLocalPosition({x, y, 0});
        co_await NextFrame();
    }
    Deactive();
}

std::optional<Rect> ShownOnScreen(const SceneObject& inBody, const Camera& inWorldCamera, const Camera& inUiCamera,
                                  const SceneObject& inSpace) {
    Rect seen{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const MeshRenderer* renderer : inBody.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsShown()) continue;
        const Bounds box = renderer->mesh->bounds.Transformed(renderer->Object().WorldMatrix());
        if (box.Size().y < FlatHeight) continue;  // a mark on the floor
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 onScreen =
                inWorldCamera.WorldToScreen({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                             corner & 4 ? box.max.z : box.min.z});
            if (onScreen.z <= 0) return std::nullopt;  // the camera is among it
            const Vec2 local{inSpace.ToLocalPoint(inUiCamera.ScreenToWorld({onScreen.x, onScreen.y, 0}))};
            seen.min = glm::min(seen.min, local), seen.max = glm::max(seen.max, local);
        }
    }
    if (seen.min.x > seen.max.x) return std::nullopt;
    return seen;
}

std::optional<Rect> FigureOnScreen(const AActorBase& inActor, const Camera& inWorldCamera, const Camera& inUiCamera,
                                   const SceneObject& inSpace) {
    // His body and what he holds; not the effects about him.
    return ShownOnScreen(inActor.bodyTransform ? *inActor.bodyTransform : inActor.Object(), inWorldCamera, inUiCamera,
                         inSpace);
}

std::optional<Rect> HeadOnScreen(const AActorBase& inActor, const Camera& inWorldCamera, const Camera& inUiCamera,
                                 const SceneObject& inSpace) {
    constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
    if (inActor.parts.size() > Head && inActor.parts[Head])
        if (const auto head = ShownOnScreen(inActor.parts[Head]->Object(), inWorldCamera, inUiCamera, inSpace))
            return head;
    return FigureOnScreen(inActor, inWorldCamera, inUiCamera, inSpace);
}

std::optional<Rect> BubbleSlot::KeptClear() const {
    const AActorBase* figure = eventSender->keptClear;
    if (!figure) return std::nullopt;
    // His own words keep clear of the face he fights.
    if (figure->actorIdx == idx) {
        const AActorBase* face = eventSender->keptFace;
        if (!face || face->IsDie() || !face->Object().IsShown()) return std::nullopt;
        const std::optional<Rect> head = HeadOnScreen(*face, *worldCamera, *uiCamera, *Object().Parent());
        if (!head) return std::nullopt;
        // And, from afar, of his whole figure, down to the ground at his feet where the hero's skills burst on him:
        // seen small there, the boss stands right over the hero's head, and words laid there read as the boss's. Not
        // close by, where his figure fills the room about the hero and they would stray far from him.
        Rect kept{head->min, head->max};
        if (const std::optional<Rect> figure = FigureOnScreen(*face, *worldCamera, *uiCamera, *Object().Parent());
            figure && FaceDistance() > FarBoss)
            kept = Rect{glm::min(kept.min, figure->min - Vec2{0, GroundShare * figure->Size().y}),
                        glm::max(kept.max, figure->max)};
        return Rect{kept.min - Vec2{PopAllowance}, kept.max + Vec2{PopAllowance}};
    }
    std::optional<Rect> kept = FigureOnScreen(*figure, *worldCamera, *uiCamera, *Object().Parent());
    // And what he says over his head, which the others' words make room for.
    if (const std::optional<Rect> words = kept ? WordsOf(*figure) : std::nullopt)
        kept = Rect{glm::min(kept->min, words->min), glm::max(kept->max, words->max)};
    return kept;
}

std::optional<Rect> BubbleSlot::WordsOf(const AActorBase& inActor) const {
    const auto his = eventSender->activeList.find(inActor.actorIdx);
    if (his == eventSender->activeList.end() || !his->second || !his->second->Object().IsShown() ||
        his->second->isWaiting)
        return std::nullopt;
    const BubbleSlot& slot = *his->second;
    const Vec2 at{slot.Object().LocalPosition()};
    return Rect{at + Vec2{-slot.halfWidth, slot.bottomReach}, at + Vec2{slot.halfWidth, slot.topReach}};
}

std::optional<float> BubbleSlot::FaceDistance() const {
    const AActorBase* face = eventSender->keptFace;
    const AActorBase* hero = eventSender->keptClear;
    if (!face || !hero) return std::nullopt;
    return Distance(Flat(face->Position()), Flat(hero->Position()));
}

std::optional<Rect> BubbleSlot::FaceKeptClear() const {
    const AActorBase* face = eventSender->keptFace;
    if (!face || face->IsDie() || !face->Object().IsShown()) return std::nullopt;
    const std::optional<Rect> head = HeadOnScreen(*face, *worldCamera, *uiCamera, *Object().Parent());
    if (!head) return std::nullopt;
    return Rect{head->min - Vec2{PopAllowance}, head->max + Vec2{PopAllowance}};
}

std::optional<Rect> BubbleSlot::Reach(const SceneObject& inSpace) const {
    if (!Object().IsShown() || isWaiting || !Object().Parent()) return std::nullopt;
    const SceneObject& parent = *Object().Parent();
    const Vec3 at = Object().LocalPosition();
    const Vec2 low{inSpace.ToLocalPoint(parent.ToWorldPoint(at + Vec3{-halfWidth, bottomReach, 0}))};
    const Vec2 high{inSpace.ToLocalPoint(parent.ToWorldPoint(at + Vec3{halfWidth, topReach, 0}))};
    return Rect{glm::min(low, high), glm::max(low, high)};
}

void BubbleSlot::Deactive() {
    StopAllRoutines();
    wasLifted = false, wasLowered = false, shownAt.reset(), dropLeft = 0, isRising = false, isWaiting = false;
    wentOver.reset(), offFaceWay = -1, placeWas.reset(), hisHeadWas.reset();
    if (shown) shown->Show();
    eventSender->DeactiveSlot(*this);
}

SceneObject& BubblePool::SlotFor(const AActorBase& inActor, const SceneObject& inPattern) {
    Ref<BubbleSlot>& slot = activeList[inActor.actorIdx];
    if (!slot) {
        if (deactiveList.empty()) deactiveList.push_back(inPattern.Clone(&Object()).Get<BubbleSlot>());
        slot = deactiveList.front();
        deactiveList.erase(deactiveList.begin());
        slot->Object().Show();
    }
    return slot->Object();
}

void BubblePool::DeactiveSlot(BubbleSlot& inSlot) {
    inSlot.Object().Hide();
    activeList.erase(inSlot.idx);
    deactiveList.push_back(&inSlot);
}

void BubblePool::DeactiveAllList() {
    for (const auto& [index, slot] : std::exchange(activeList, {})) slot->Deactive();
}
