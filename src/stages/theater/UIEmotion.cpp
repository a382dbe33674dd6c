/*
 * Puts an emotion icon over an actor: the pool supplies that actor's slot, which sets its sprite
 * and then follows him while the clip plays.
 */
#include "stages/theater/UIEmotion.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Text.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(UIEmotionSlot)
REGISTER_COMPONENT(UIEmotion)

void UIEmotionSlot::SetEmotion(Camera* inWorldCamera, const AActorBase& inActor, GameDefine::Emotion inEmotion) {
    // The sprite is found by the enum value's own name in lower case, so the two must change
    // together.
    emotionSprite->SetSprite("Icon_" + Text::Lower(EnumName(inEmotion)));
    Follow(inWorldCamera, inActor, *emotionAnim);
}

void UIEmotion::SetEmotion(Camera* inWorldCamera, const AActorBase* inActor, GameDefine::Emotion inEmotion) {
    if (!inActor || inEmotion == GameDefine::Emotion::Normal) return;
    SlotFor(*inActor, *emotionPrefab).Get<UIEmotionSlot>()->SetEmotion(inWorldCamera, *inActor, inEmotion);
}
