#pragma once

#include <string>

#include "stages/theater/BubblePool.h"

class Label;
class Widget;

/// One speech bubble.
class UISimpleConversationSlot final : public BubbleSlot {
public:
    void SimpleConversation(Camera* inWorldCamera, const AActorBase& inActor, const std::string& inText);

private:
    Ref<ClipPlayer> simpleConversationAnim;
    Ref<Label> simpleConversationLabel;
    Ref<Widget> background;  // fitted to the text
    Vec2 padding{0};

    COMPONENT(UISimpleConversationSlot, BubbleSlot, simpleConversationAnim, simpleConversationLabel, background,
              padding)
};

/// The speech bubbles of a scene.
class UISimpleConversation final : public BubblePool {
public:
    void SetInit() { conversationPrefab->Hide(); }
    /// Replaces what the actor is saying, in the account's language. Does nothing without an actor.
    void SimpleConversation(Camera* inWorldCamera, const AActorBase* inActor, const std::string& inText);

private:
    Ref<SceneObject> conversationPrefab;

    COMPONENT(UISimpleConversation, BubblePool, conversationPrefab)
};
