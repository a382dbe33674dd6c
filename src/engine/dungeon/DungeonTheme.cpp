/*
 * Registers the theme as a component; its data is declared in the header.
 */
#include "engine/dungeon/DungeonTheme.h"

REGISTER_COMPONENT(DungeonTheme)
