/*
 * Plays the component's sound each time it is enabled, provided LocalPlayer exists by then.
 */
#include "data/services/AwakeSoundComponent.h"

#include "data/LocalPlayer.h"
#include "data/services/SoundManager.h"

REGISTER_COMPONENT(AwakeSoundComponent)

void AwakeSoundComponent::OnEnable() {
    if (LocalPlayer::IsInit()) SoundManager::Instance().PlaySound(soundName, soundValume);
}
