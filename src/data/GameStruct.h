#pragma once

// The records that combat passes around.
#include "data/combat/DropItemData.h"
#include "data/combat/HitData.h"
#include "data/combat/SkillData.h"
#include "data/combat/UnitStat.h"
