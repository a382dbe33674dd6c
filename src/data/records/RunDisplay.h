#pragma once

/// Tells the hero and the battle screen that the run has changed. Without them, each does nothing.
namespace RunDisplay {

void UpdateWallet();
void UpdatePotion();
void ShowPassivePoint();
/// Recomputes the hero's stats and shows them.
void UpdateHero();

}  // namespace RunDisplay
