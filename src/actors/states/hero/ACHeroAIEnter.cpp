/*
 * Registers a state without steps; ACStateBase::OnStateEnter does the clearing.
 */
#include "actors/states/hero/ACHeroAIEnter.h"

REGISTER_COMPONENT(ACHeroAIEnter)
