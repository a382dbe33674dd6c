#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/GameDefine.h"
#include "data/Singleton.h"
#include "engine/scene/ComponentKind.h"

class AActorBase;
class Camera;
class UIEmotion;
class UIModelDialog;
class UISimpleConversation;
struct TConversation;
struct TTheaterEvent;

/// The story director of a scene: one-time scenes, conversations and bubbles all go through it.
/// Its template, with the three windows, is UIPrefab/Theater.
class BubbleSlot;

class TheaterManager final : public Singleton<TheaterManager> {
public:
    using Lines = std::vector<const TConversation*>;

    /// A group that the table lacks is logged, and has no lines.
    static Lines GroupLines(int inGroupID);

    void OnFirstFrame() override;
    void OnFrame() override;
    /// A talk broken off by the scene's end gives the battle screen, which goes on into the next, its controls back.
    void OnDestroy() override;

    /// Plays what belongs to the event, unless the account has seen it.
    void CheckTheater(GameDefine::TheaterEvent inEvent);

    /// Replaces a running conversation and its callback. The callback runs once, at the end or on a skip.
    void SetModelDialog(const Lines& inLines, bool isSkip, std::function<void()> inEndCall);
    void OnEndModelDialog();
    /// Tells the scene that the window's speakers have changed, or gone with the window.
    void OnSpeakersChanged();
    /// True while a speaker in the window is built as the figure is.
    bool IsInTalk(const AActorBase& inFigure) const;
    /// True while a conversation's window is open.
    bool IsTalkOpen() const;

    // The camera is the one through which the actor is seen.
    void SimpleConversation(Camera* inWorldCamera, AActorBase* inActor, const std::string& inText);
    /// Takes down every speech bubble at once.
    void EndBubbles();
    /// Takes down what the actor says now, if anything.
    void EndBubbleOf(int64_t inActorIdx);
    void SetEmotion(Camera* inWorldCamera, AActorBase* inActor, GameDefine::Emotion inEmotion);
    /// Takes down every emotion icon at once: those of a conversation go with it when it ends or is skipped.
    void EndEmotions();
    /// Keeps the speech bubbles left of a window's edge, in interface units, while it is open; a window that closes
    /// gives the highest float.
    void KeepBubblesLeftOf(float inEdge);

    /// Keeps the speech bubbles below a bar's lower edge, in interface units, while it is shown; a bar that goes
    /// gives the highest float.
    void KeepBubblesBelow(float inEdge);

    /// Keeps the speech bubbles right of a panel's edge, in interface units, while it is shown; a panel that goes
    /// gives the lowest float.
    void KeepBubblesRightOf(float inEdge);

    /// Freezes or releases everyone who is driven by a state graph.
    static void SetEnableActor(bool isActive);
    /// Holds the fight still, as the pause window does, until the conversation that is started next ends or is
    /// skipped: no foe strikes while its lines are read, and a stick or key held as it opens walks no one on.
    void HoldStage() { HoldStage(true); }

    /// The bubble of what the actor says now, if any.
    const BubbleSlot* BubbleOf(int64_t inActorIdx) const;

private:
    /// Runs before the first use, since a scene's hub may start before this does.
    void SetUp();
    /// Starts the window's conversation, with the fight's controls out of its picture until it ends.
    void OpenTalk(const Lines& inLines, bool isSkip);
    void DrawFightControls(bool isDrawn);
    Routine Cor_Start();
    Routine Cor_TutoStart();
    Routine Cor_CheckBossAdventTheater();
    void EndBossDialog();
    void HoldStage(bool isHeld);

    Ref<Camera> uiCamera;
    Ref<UISimpleConversation> conversation;
    Ref<UIEmotion> emotion;
    Ref<UIModelDialog> modelDialog;
    std::function<void()> endModelDialogCallBack;
    std::map<GameDefine::TheaterEvent, std::vector<const TTheaterEvent*>> eventDatas;
    bool isSetUp = false;
    /// A story scene met in the middle of a run holds the fight still, as the pause window does, until it ends.
    bool isStageHeld = false;
    bool isControlsPutAway = false;  // out of a talk's picture

    COMPONENT(TheaterManager, Component, uiCamera, conversation, emotion, modelDialog)
};
