#include "ui/ingame/floating/UIHealHud.h"

#include <algorithm>
#include <vector>

#include "actors/AActorBase.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/floating/UIDamageHudPool.h"

REGISTER_COMPONENT(UIHealHud)

namespace {

// Kept between the heal and a number over the same actor: both swell and rise after it is placed in a frame.
constexpr float NumberRoom = 6;

}  // namespace

void UIHealHud::ShowHealHud(UIDamageHudPool& inPool, const AActorBase& inActor, int inHeal) {
    idx = inActor.actorIdx;
    healLabel->SetText(std::to_string(inHeal));
    PlaceOver(Object(), inActor.hudTransform->Position());
    RestartRoutine(&UIHealHud::Cor_HealDirection, &inPool);
}

Routine UIHealHud::Cor_HealDirection(Ref<UIDamageHudPool> inPool) {
    constexpr float ClipSpeed = 0.5f;
    anim->State(anim->clip->name)->speed = ClipSpeed;
    // It stays where it was put, but, frame by frame, rises over the damage number shown over the same actor, which
    // comes and goes, and keeps beside the hero's figure and the boss's face while they stand in its way.
    // Once risen it stays as high, so that it does not drop back under the number as the two move on their ways.
    const Vec3 put = Object().LocalPosition();
    float lift = 0;
    aside = 0;
    for (float left = anim->clip->length / ClipSpeed; left > 0; left -= Time::Delta()) {
        Object().SetLocalPosition(put + Axis::Up * lift);
        KeepAside(Object(), aside, idx);
        std::vector<Rect> numbers = NumbersOver(Object(), idx, true);
        // Never under it, where the number would rise into it: each reaches down to the point that both are put over.
        for (Rect& number : numbers)
            number = {Vec2{number.min.x, std::min(number.min.y, put.y)} - Vec2{NumberRoom},
                      number.max + Vec2{NumberRoom}};
        // Nor on the others' numbers, as a pack beside its actor is struck: over them as well.
        for (const Rect& number : NumbersOver(Object(), idx, false))
            numbers.emplace_back(number.min - Vec2{NumberRoom}, number.max + Vec2{NumberRoom});
        RiseClearOf(Object(), aside, idx, numbers);
        lift = std::max(lift, Object().LocalPosition().y - put.y);
        // And off the goddess's face, as she floats by, clear of those numbers still and of the others' words.
        keptNumbers = std::move(numbers);
        if (HerFaceShown(Object())) KeepOffHerFace(Object(), idx, KeptOffHer());
        isKept = true;
        co_await NextFrame();
    }
    isKept = false;
    inPool->DeactiveHealHud(*this);
}

std::vector<Rect> UIHealHud::KeptOffHer() const {
    // A little apart from the words and numbers over every actor as they are drawn now, its own among them, which
    // move too after it was placed: a heal that reaches one reads as one figure with it.
    std::vector<Rect> kept = keptNumbers;
    for (const Rect& box : WordsOverOthersNow(Object(), NoActor))
        kept.emplace_back(box.min - Vec2{NumberRoom}, box.max + Vec2{NumberRoom});
    return kept;
}

void UIHealHud::OnAfterAnimation() {
    if (!isKept || !Object().IsShown()) return;
    // Its clip lifts it after it was placed, and the counts of the loot he takes rise and move on, as she floats on:
    // aside of them and off her face as all are drawn now.
    if (const std::optional<Rect> loot = LootShown(Object()), shown = WordBox(Object());
        loot && shown && !loot->Intersection(*shown).IsEmpty())
        KeepAside(Object(), aside, idx);
    KeepOffOthersNumbers(Object(), idx);
    if (HerFaceShown(Object())) KeepOffHerFace(Object(), idx, KeptOffHer());
}
