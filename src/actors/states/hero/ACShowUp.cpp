/*
 * Plays a randomly picked entrance clip with the hero immune, and raises NextState at its end.
 */
#include "actors/states/hero/ACShowUp.h"

#include "actors/combat/RunPerks.h"
#include "data/LocalPlayer.h"
#include "data/helpers/ChanceFunctions.h"

REGISTER_COMPONENT(ACShowUp)

void ACShowUp::Enter() {
    // The repeated name takes three of the five entries, which weights the pick towards it.
    static constexpr std::array clips{"ShowUp_Hero3", "ShowUp_Hero2", "ShowUp_Hero", "ShowUp_Hero", "ShowUp_Hero"};
    aiActor->PlayAnim(StaticFunction::PickOne(clips), WrapMode::Once, 1, true);
    aiActor->isImmune = true;
    SignalAtClipEnd(AiParam::NextState);
}

void ACShowUp::Exit() {
    // With the relic, 12 dead monsters in the run give a heal of 12.
    if (RunPerks::HasRelic(GameDefine::RelicItem::HealAtStageStart))
        aiActor->TakeHeal(LocalPlayer::Run().deadMonsterCount);
}
