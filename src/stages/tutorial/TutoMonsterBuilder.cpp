/*
 * Asks StageBuilder for the spot's monster, then switches its AI on and turns it; if none comes
 * back, nothing happens.
 */
#include "stages/tutorial/TutoMonsterBuilder.h"

#include "actors/AMonsterActor.h"
#include "stages/StageBuilder.h"

REGISTER_COMPONENT(TutoMonsterBuilder)

void TutoMonsterBuilder::CreateMonster() {
    AMonsterActor* monster = StageBuilder::Instance().CreateMonsterActor(Object().Position(), monsterID);
    if (!monster) return;
    monster->SetPlayAI(true);
    monster->Object().SetRotation(Object().Rotation());
}
