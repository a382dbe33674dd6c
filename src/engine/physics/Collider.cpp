/*
 * Keeps the live colliders in a list sorted by session number. Enabling takes the next number from
 * a counter and appends, so the list needs no sorting and Unlist can find its entry by binary
 * search.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PlacedShape.h"

namespace {

// Never destroyed: colliders that outlive main() still unlist themselves.
std::vector<Collider*>& LiveColliders() {
    static auto* colliders = new std::vector<Collider*>;
    return *colliders;
}

}  // namespace

REGISTER_COMPONENT(Collider)
REGISTER_COMPONENT(BoxCollider)
REGISTER_COMPONENT(SphereCollider)
REGISTER_COMPONENT(CapsuleCollider)
REGISTER_COMPONENT(MeshCollider)

const std::vector<Collider*>& Collider::All() {
    return LiveColliders();
}

Collider::~Collider() {
    Unlist();
}

void Collider::OnEnable() {
    static uint64_t lastSession = 0;
    Unlist();
    session = ++lastSession;
    LiveColliders().push_back(this);
}

void Collider::OnDisable() {
    Unlist();
}

void Collider::Unlist() {
    // Zero means unlisted, so the destructor after OnDisable erases nothing more.
    if (session == 0) return;
    LiveColliders().erase(std::ranges::lower_bound(LiveColliders(), session, {}, &Collider::session));
    session = 0;
}

Bounds Collider::WorldBounds() const {
    return PlacedShape::Of(*this).bounds;
}
