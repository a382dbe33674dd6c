/*
 * Remembers the atmosphere enabled last and hands it out through Current, which chooses again
 * among the live ones when that one is gone or no longer live.
 */
#include "engine/render/Atmosphere.h"

REGISTER_COMPONENT(Atmosphere)

namespace {

LiveList<Atmosphere> atmospheres;
Ref<Atmosphere> currentAtmosphere;

}  // namespace

const Atmosphere* Atmosphere::Current() {
    if (!currentAtmosphere || !currentAtmosphere->IsLive()) Refresh();
    return currentAtmosphere;
}

void Atmosphere::Refresh() {
    currentAtmosphere = nullptr;
    // Each one visited replaces the one before, so the last of the list stays.
    atmospheres.ForEach([](Atmosphere& inLive) { currentAtmosphere = &inLive; });
}

void Atmosphere::OnEnable() {
    atmospheres.Add(*this);
    currentAtmosphere = this;
}
