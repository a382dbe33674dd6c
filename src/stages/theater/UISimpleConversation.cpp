/*
 * Shows a line of speech over an actor: the pool looks up the slot for that actor, and the slot
 * translates the text, fits its background to it and hands over to Follow.
 */
#include "stages/theater/UISimpleConversation.h"

#include "data/LocalPlayer.h"
#include "data/services/LocaleManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(UISimpleConversationSlot)
REGISTER_COMPONENT(UISimpleConversation)

void UISimpleConversationSlot::SimpleConversation(Camera* inWorldCamera, const AActorBase& inActor,
                                                  const std::string& inText) {
    simpleConversationLabel->SetText(LocalPlayer::LocaleManager().TranslateText(inText));
    // The label must already hold the new text when it is measured. Padding counts on both sides:
    // a text 100 wide with a padding of 8 gives a background 116 wide and a halfWidth of 58.
    background->size = simpleConversationLabel->PrintedSize() + padding * 2.0f;
    halfWidth = background->size.x / 2;
    topReach = background->Object().LocalPosition().y + background->size.y / 2;
    bottomReach = background->Object().LocalPosition().y - background->size.y / 2;
    Follow(inWorldCamera, inActor, *simpleConversationAnim);
}

void UISimpleConversation::SimpleConversation(Camera* inWorldCamera, const AActorBase* inActor,
                                              const std::string& inText) {
    if (!inActor) return;
    SlotFor(*inActor, *conversationPrefab)
        .Get<UISimpleConversationSlot>()
        ->SimpleConversation(inWorldCamera, *inActor, inText);
}
