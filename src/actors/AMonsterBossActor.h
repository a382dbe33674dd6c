#pragma once

#include "actors/AMonsterActor.h"

/// A monster that a template marks as a boss. It fights and dies as any other does.
class AMonsterBossActor final : public AMonsterActor {
    COMPONENT(AMonsterBossActor, AMonsterActor)
};
