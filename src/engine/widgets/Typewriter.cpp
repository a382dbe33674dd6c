/*
 * Grows a fractional letter count each frame and shows the label up to it, until the whole text is
 * out.
 */
#include "engine/widgets/Typewriter.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(Typewriter)

void Typewriter::OnFrame() {
    if (!isTyping) return;
    const Ref<Label> label = Object().Get<Label>();
    typed += lettersPerSecond * (realTime ? Time::FrameSeconds : Time::Delta());
    label->shownLetters = std::max(int(typed), 0);
    if (label->shownLetters >= label->LetterCount()) Finish();
}

void Typewriter::Restart(float inHoldSeconds) {
    // At 40 letters a second, a hold of 0.5 starts from -20, which OnFrame shows as 0 letters.
    typed = -lettersPerSecond * inHoldSeconds;
    isTyping = true;
    Ref<Label>(Object().Get<Label>())->shownLetters = 0;
}

void Typewriter::Finish() {
    isTyping = false;
    Ref<Label>(Object().Get<Label>())->shownLetters = -1;
}
