/*
 * Registers the show model, which takes its parts from the model name in loadUnit.
 */
#include "actors/cast/LoadByNameActor.h"

REGISTER_COMPONENT(LoadByNameActor)
