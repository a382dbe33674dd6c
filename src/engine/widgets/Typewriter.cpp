#include "engine/widgets/Typewriter.h"

#include "engine/core/Time.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(Typewriter)

void Typewriter::OnFrame() {
    if (!isTyping) return;
    const Ref<Label> label = Object().Get<Label>();
    typed += lettersPerSecond * (realTime ? Time::FrameSeconds : Time::Delta());
    label->shownLetters = int(typed);
    if (label->shownLetters >= label->LetterCount()) Finish();
}

void Typewriter::Restart() {
    typed = 0;
    isTyping = true;
    Ref<Label>(Object().Get<Label>())->shownLetters = 0;
}

void Typewriter::Finish() {
    isTyping = false;
    Ref<Label>(Object().Get<Label>())->shownLetters = -1;
}
