#pragma once

// Every family of stateless helpers.
#include "data/helpers/AccFunctions.h"
#include "data/helpers/ChanceFunctions.h"
#include "data/helpers/ColorFunctions.h"
#include "data/helpers/DamageFunctions.h"
#include "data/helpers/DropFunctions.h"
#include "data/helpers/LevelFunctions.h"
#include "data/helpers/ObjectFunctions.h"
#include "data/helpers/TextFunctions.h"
#include "data/helpers/VoxelKeyFunctions.h"
