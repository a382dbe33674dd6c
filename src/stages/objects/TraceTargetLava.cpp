/*
 * Closes a tenth of the gap to the target's offset position each frame: 10 units become 9, then
 * 8.1.
 */
#include "stages/objects/TraceTargetLava.h"

REGISTER_COMPONENT(TraceTargetLava)

void TraceTargetLava::OnFrame() {
    constexpr float SharePerFrame = 0.1f;
    if (target) Object().SetPosition(Lerp(Object().Position(), target->Position() + offset, SharePerFrame));
}
