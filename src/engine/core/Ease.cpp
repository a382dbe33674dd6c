/*
 * Maps progress to a blend value with one formula per curve. Input at or beyond either end is
 * settled first, so each curve gives exactly 0 at the start and 1 at the end.
 */
#include "engine/core/Ease.h"

#include "engine/core/Math.h"

namespace {

/// A fall and three ever smaller hops.
float Bounce(float inT) {
    // 7.5625 is 2.75 squared, so each parabola reaches 1 where the next begins: at 2 / 2.75 the
    // second gives 0.25 + 0.75.
    const auto hop = [inT](float inMiddle, float inPeak) {
        const float fromMiddle = inT - inMiddle / 2.75f;
        return 7.5625f * fromMiddle * fromMiddle + inPeak;
    };
    if (inT < 1 / 2.75f) return hop(0, 0);
    if (inT < 2 / 2.75f) return hop(1.5f, 0.75f);
    if (inT < 2.5f / 2.75f) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease inEase, float inT) {
    if (inT <= 0) return 0;
    if (inT >= 1) return 1;
    const float left = 1 - inT;
    switch (inEase) {
        case Ease::Linear: return inT;
        case Ease::In: return inT * inT;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return inT * inT * (3 - 2 * inT);
        case Ease::BounceIn: return Bounce(inT);
        case Ease::BounceOut: return 1 - Bounce(left);
        // Halfway, left is 0.5 and the result is 1 + 0.25 * 0.35 = 1.0875, past the target.
        case Ease::Back: return 1 - left * left * (2.7f * left - 1.7f);
        case Ease::Step: return 0;
    }
    return inT;
}
