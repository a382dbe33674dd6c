#pragma once

#include "data/GameDefine.h"
#include "stages/theater/BubblePool.h"

class Sprite;

/// One emotion icon.
class UIEmotionSlot final : public BubbleSlot {
public:
    void SetEmotion(Camera* inWorldCamera, const AActorBase& inActor, GameDefine::Emotion inEmotion);

private:
    Ref<ClipPlayer> emotionAnim;
    Ref<Sprite> emotionSprite;

    COMPONENT(UIEmotionSlot, BubbleSlot, emotionAnim, emotionSprite)
};

/// The emotion icons of a scene.
class UIEmotion final : public BubblePool {
public:
    void SetInit() { emotionPrefab->Hide(); }
    /// Replaces the actor's icon. Does nothing for Normal or without an actor.
    void SetEmotion(Camera* inWorldCamera, const AActorBase* inActor, GameDefine::Emotion inEmotion);

private:
    Ref<SceneObject> emotionPrefab;

    COMPONENT(UIEmotion, BubblePool, emotionPrefab)
};
