#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"
#include "engine/widgets/Widget.h"

class AActorBase;
class BubblePool;
class Camera;
class ClipPlayer;
class SceneObject;

/// Where an actor's body and what he holds are seen through the world camera, in the units of an object under the
/// interface camera; none while the camera is among it or nothing of it is shown.
std::optional<Rect> FigureOnScreen(const AActorBase& inActor, const Camera& inWorldCamera, const Camera& inUiCamera,
                                   const SceneObject& inSpace);

/// The same for what is shown under an object: a part of an actor's body, say.
std::optional<Rect> ShownOnScreen(const SceneObject& inBody, const Camera& inWorldCamera, const Camera& inUiCamera,
                                  const SceneObject& inSpace);
/// The same for an actor's head, or his whole figure where he has no head of his own.
std::optional<Rect> HeadOnScreen(const AActorBase& inActor, const Camera& inWorldCamera, const Camera& inUiCamera,
                                 const SceneObject& inSpace);

/// Something that hangs over an actor's head for as long as its clip lasts.
class BubbleSlot : public Component {
public:
    /// Stops following and goes back to the pool.
    void Deactive();

    int64_t idx = 0;  // of the actor

    /// The box of what it shows, whole as it stands once popped up, in another object's units; none while hidden.
    std::optional<Rect> Reach(const SceneObject& inSpace) const;
    /// Whether it waits, not yet shown, for the actor to come into view.
    bool IsWaiting() const { return isWaiting; }
    /// Whether it is the hero's, moved beside his head off the face he fights rather than under his feet.
    bool IsByHead() const { return byHeadSide != 0; }

protected:
    /// Starts the clip, and the lifetime with it, from the beginning.
    void Follow(Camera* inWorldCamera, const AActorBase& inActor, ClipPlayer& inAnim);

    float halfWidth = 0;    // of what is shown, in interface units
    float topReach = 0;     // from the slot's place to the top of what is shown, in interface units
    float bottomReach = 0;  // from the slot's place to the bottom of what is shown, in interface units

private:
    Routine Cor_CheckEndTime(float inLifetime);
    /// Where the figure that the slots keep clear of is seen, with what he says, in the slot's own units; none for
    /// the slot of that figure itself, or while none is kept clear or it is out of sight.
    std::optional<Rect> KeptClear() const;
    /// What the actor says, where it stood as last placed, if it shows.
    std::optional<Rect> WordsOf(const AActorBase& inActor) const;
    /// The face of the boss that the hero's words keep clear of, with room for their swell, in the slot's units.
    std::optional<Rect> FaceKeptClear() const;
    /// How far, in world units, the boss whose face the hero's words keep clear of stands from him; none without one.
    std::optional<float> FaceDistance() const;

    Ref<Camera> uiCamera;
    Ref<BubblePool> eventSender;
    float maxHeight = std::numeric_limits<float>::max();  // in interface units
    Ref<SceneObject> target;
    Ref<Camera> worldCamera;
    int aside = 0;           // -1 or 1: the side of the kept-clear figure it has moved to; 0: where it hangs
    float rise = 0;          // up (down where less than 0) from its height, where it has moved over or under the words
    int byHeadSide = 0;      // -1 or 1: the side of his head the hero's words stand at, off the face he fights; 0: not
    bool wasLifted = false;  // over a panel in its way, the frame before
    std::optional<float> shownAt;    // its height the frame before, while it shows
    float shownX = 0;                // and its place across
    std::optional<Vec2> placeWas;    // its speaker's point on the screen the frame before, that it follows
    std::optional<Vec2> hisHeadWas;  // the middle of the hero's head the frame before, for another's words
    float dropLeft = 0;              // of the way down it has yet to glide, once let go by a panel
    bool wasLowered = false;         // under a panel in its way, the frame before
    bool isRising = false;           // gliding back up to its place, once let go by a panel
    std::optional<bool> wentOver;    // over a banner in its way the frame before, or under it
    int offFaceWay = -1;             // off its speaker's face under a banner: 0 over it, 1 at her left, 2 at her right
    bool isByOwnHead = false;        // beside its speaker's head, away from the hero, where over him it reads as his
    Ref<const AActorBase> speaker;
    Ref<SceneObject> shown;  // what it shows, hidden while it waits
    bool isWaiting = false;  // for the actor to come into view, before it first shows

    COMPONENT(BubbleSlot, Component, uiCamera, eventSender, maxHeight)
};

/// Keeps at most one slot over each actor, and reuses those that have run out.
class BubblePool : public Component {
public:
    void DeactiveSlot(BubbleSlot& inSlot);
    void DeactiveAllList();

    /// While a window holds the right of the screen, every slot keeps to the left of its edge (in interface units),
    /// so that what an actor says beside the window is read whole. No edge: the highest float.
    void KeepLeftOf(float inEdge) { rightEdge = inEdge; }
    float rightEdge = std::numeric_limits<float>::max();

    /// While a bar holds the top of the screen, every slot keeps what it shows below the bar's lower edge (in
    /// interface units), so that it is read whole over the screen. No bar: the highest float.
    void KeepBelow(float inEdge) { topEdge = inEdge; }
    float topEdge = std::numeric_limits<float>::max();

    /// While a panel holds the left of the screen, every slot keeps to the right of its edge (in interface units). No
    /// panel: the lowest float.
    void KeepRightOf(float inEdge) { leftEdge = inEdge; }
    float leftEdge = std::numeric_limits<float>::lowest();

    /// The lower left corner of the panels that hold the top right of the screen, where they are drawn over the
    /// slots (in interface units): a slot whose top reaches above it keeps to its left, so that the panels cut
    /// nothing of what it shows. No panels: the highest floats.
    Vec2 topRightPanels{std::numeric_limits<float>::max()};
    /// The same corner while the relic button under the small map is hidden, where the map and its title alone hold
    /// the top right; and whether that button shows. No corner, or no way to tell: the corner above.
    Vec2 topRightMap{std::numeric_limits<float>::max()};
    std::function<bool()> isRelicsShown;
    /// The corner of the panels that hold the top right as they are shown now.
    Vec2 TopRightPanels() const {
        return isRelicsShown && topRightMap.x != std::numeric_limits<float>::max() && !isRelicsShown() ? topRightMap
                                                                                                       : topRightPanels;
    }

    /// Every other actor's slot that would lie over this actor's figure on the screen moves aside from it, to the
    /// nearer side that has room: the goddess, who trails the hero and often hangs just below him in the picture,
    /// then speaks beside him rather than over his face, and beside what he says. None: nothing is kept clear.
    void KeepClearOf(const AActorBase* inActor) { keptClear = inActor; }
    Ref<const AActorBase> keptClear;

    /// What that actor says moves aside from this actor's head on the screen, to the nearer side that has room: the
    /// hero's shout, as he fights before the boss, beside the boss's face rather than over it. None: nothing is kept.
    void KeepFaceClear(const AActorBase* inActor) { keptFace = inActor; }
    Ref<const AActorBase> keptFace;

    /// While a stage's battle screen is shown: the way up (down where less than 0) that takes a box in a space's units
    /// off the screen's panels, which every slot keeps off; and where the words over the actors but one are shown in
    /// a widget's space, which every other actor's slot moves aside from as it does from the kept-clear figure. None:
    /// nothing is kept off. Over a banner or under it the way `inIsOver` says, where given and there is room.
    std::function<float(const SceneObject& inSpace, const Rect& inBox, std::optional<bool> inIsOver)> wayOffPanels;
    std::function<std::vector<Rect>(const SceneObject& inWidget, int64_t inActor)> wordsOverOthers;
    /// While a stage's battle screen is shown: where every word over the actors is shown in a widget's space, the
    /// hero's own numbers, notices and experience among them, which his words put beside his head keep off. None:
    /// nothing is kept off.
    std::function<std::vector<Rect>(const SceneObject& inWidget)> wordsShown;
    /// Where the loot list over the hero is shown, in a widget's space, which every other actor's slot keeps off too;
    /// none while it shows nothing.
    std::function<std::optional<Rect>(const SceneObject& inWidget)> lootShown;
    /// While a stage's battle screen is shown: the panels that hold the left of the screen, in a space's units, which
    /// neither way up nor down takes a slot off: a slot whose height crosses one keeps to its right. None: nothing.
    std::function<std::vector<Rect>(const SceneObject& inSpace)> sidePanels;

    /// What the actor says now, if anything.
    const BubbleSlot* ShownFor(int64_t inActorIdx) const {
        const auto slot = activeList.find(inActorIdx);
        return slot != activeList.end() && slot->second && slot->second->Object().IsShown() &&
                       !slot->second->IsWaiting()
                   ? slot->second.Get()
                   : nullptr;
    }
    /// Takes down what the actor says now, if anything.
    void EndFor(int64_t inActorIdx) {
        if (const auto slot = activeList.find(inActorIdx); slot != activeList.end() && slot->second)
            slot->second->Deactive();
    }

protected:
    /// The actor's slot, shown. A new one is a copy of the pattern.
    SceneObject& SlotFor(const AActorBase& inActor, const SceneObject& inPattern);

private:
    friend class BubbleSlot;

    std::map<int64_t, Ref<BubbleSlot>> activeList;  // by actorIdx
    std::vector<Ref<BubbleSlot>> deactiveList;

    COMPONENT(BubblePool, Component, topRightPanels, topRightMap)
};
