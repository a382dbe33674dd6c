/*
 * Answers overlap and ray queries by going through the live colliders, and turns touching pairs
 * into trigger calls. Each StepContacts builds the sorted contact list anew and compares it with
 * the previous step's: pairs that are gone become exits, new ones enters. Shapes are placed afresh
 * from their objects for each query or step, so nothing has to report that it moved.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <utility>

#include "engine/physics/PlacedShape.h"
#include "engine/scene/World.h"

namespace Physics {
namespace {

constexpr int MaxLayers = 32;

/// Two colliders that touch, for as long as neither has been switched off.
struct Contact {
    std::pair<uint64_t, uint64_t> sessions;  // the lower first
    Ref<Collider> first, second;

    // The numbers catch a collider that was switched off and on between two steps: its session has
    // changed, so the old contact ends unreported and the new one counts as an enter.
    bool IsCurrent() const {
        return first && second && first->Session() == sessions.first && second->Session() == sessions.second;
    }
    bool operator<(const Contact& inOther) const { return sessions < inOther.sessions; }
};

struct PlacedCollider {
    Collider* collider;
    PlacedShape shape;
};

std::vector<Collider*> Overlap(const PlacedShape& inShape, LayerMask inMask) {
    std::vector<Collider*> found;
    for (Collider* collider : Collider::All())
        if (inMask.Has(collider->Object().layer) && inShape.Overlaps(PlacedShape::Of(*collider)))
            found.push_back(collider);
    return found;
}

std::vector<Contact> FindContacts() {
    LayerMask used, withTriggers;
    for (const Collider* collider : Collider::All()) {
        const LayerMask layer = LayerMask::Of(collider->Object().layer);
        used = used | layer;
        if (collider->trigger) withTriggers = withTriggers | layer;
    }

    // Only colliders on layers that can meet are worth placing.
    std::vector<std::pair<Layer, Layer>> meetings;
    LayerMask wanted;
    for (Layer a; a.index < MaxLayers; ++a.index) {
        for (Layer b; withTriggers.Has(a) && b.index < MaxLayers; ++b.index) {
            // With triggers on layer 3 alone and other colliders on layer 5, this gives (3, 3) and
            // (3, 5) if those layers touch, but not (5, 3), as the first of a pair has to hold a
            // trigger.
            if (!used.Has(b) || !a.Touches(b)) continue;
            meetings.emplace_back(a, b);
            wanted = wanted | LayerMask::Of(a) | LayerMask::Of(b);
        }
    }
    std::array<std::vector<PlacedCollider>, MaxLayers> byLayer;
    for (Collider* collider : Collider::All())
        if (const Layer layer = collider->Object().layer; wanted.Has(layer))
            byLayer[layer.index].push_back({collider, PlacedShape::Of(*collider)});

    std::vector<Contact> contacts;
    for (const auto& [triggerLayer, otherLayer] : meetings) {
        for (const auto& [trigger, triggerShape] : byLayer[triggerLayer.index]) {
            if (!trigger->trigger) continue;
            for (const auto& [other, otherShape] : byLayer[otherLayer.index]) {
                const bool isEarlier = trigger->Session() < other->Session();
                // Two triggers come up once from each side, and the pass from the lower session is
                // kept: of sessions 4 and 9, the one with 9 as the trigger is skipped. A trigger
                // met with itself drops out here too.
                if (other->trigger && !isEarlier) continue;  // found from the other side
                if (&other->Object() == &trigger->Object() || !triggerShape.Overlaps(otherShape)) continue;
                Collider* first = isEarlier ? trigger : other;
                Collider* second = isEarlier ? other : trigger;
                contacts.push_back({{first->Session(), second->Session()}, first, second});
            }
        }
    }
    // ReportDifference searches these lists by bisection, which needs this order.
    std::sort(contacts.begin(), contacts.end());
    return contacts;
}

using ContactCallback = void (Component::*)(Collider&);

void Tell(Collider& inOwn, Collider& inOther, ContactCallback inCallback) {
    // Read before any handler runs, so that one which changes this object's layer does not cut the
    // climb to the ancestors short.
    const Layer layer = inOwn.Object().layer;
    for (SceneObject* object = &inOwn.Object(); object && object->layer == layer;) {
        SceneObject* next = inOwn.trigger ? object->Parent() : nullptr;  // a handler may move the object to a pool
        World::Send(*object, [&](Component& inComponent) { (inComponent.*inCallback)(inOther); });
        object = next;
    }
}

/// Reports the contacts of one list that the other lacks.
void ReportDifference(const std::vector<Contact>& inList, const std::vector<Contact>& inOther,
                      ContactCallback inCallback) {
    for (const Contact& contact : inList) {
        // Checked contact by contact, because a handler called for an earlier one may have
        // switched a collider off.
        if (std::binary_search(inOther.begin(), inOther.end(), contact) || !contact.IsCurrent()) continue;
        Collider& first = *contact.first;
        Collider& second = *contact.second;
        Tell(first, second, inCallback);
        Tell(second, first, inCallback);
    }
}

}  // namespace

std::vector<Collider*> OverlapSphere(const Vec3& inCenter, float inRadius, LayerMask inMask) {
    // With no length between its caps a capsule is a sphere, and its rotation makes no difference.
    return Overlap(PlacedShape::Capsule(inCenter, inRadius, 0, NoRotation), inMask);
}

std::vector<Collider*> OverlapBox(const Vec3& inCenter, const Vec3& inHalfSize, const Quat& inRotation,
                                  LayerMask inMask) {
    return Overlap(PlacedShape::Box(inCenter, inHalfSize, inRotation), inMask);
}

std::optional<RayHit> Raycast(const Ray& inRay, float inMaxDistance, LayerMask inMask) {
    // A unit direction makes the distances along the ray world distances, comparable from one
    // collider to the next.
    const Ray ray{inRay.origin, Normalized(inRay.direction)};
    std::optional<RayHit> nearest;
    for (Collider* collider : Collider::All()) {
        if (!inMask.Has(collider->Object().layer)) continue;
        // Each hit shortens the reach for the colliders after it, so the last one accepted is the
        // nearest.
        if (const auto hit = PlacedShape::Of(*collider).Cast(ray, nearest ? nearest->distance : inMaxDistance))
            nearest = RayHit{collider, ray.At(hit->distance), hit->normal, hit->distance};
    }
    return nearest;
}

void StepContacts() {
    static std::vector<Contact> touching;
    // The list lasts from step to step. It starts empty, so whatever touches at the first call
    // enters.
    const std::vector<Contact> before = std::exchange(touching, FindContacts());
    ReportDifference(before, touching, &Component::OnTriggerExit);
    ReportDifference(touching, before, &Component::OnTriggerEnter);
}

}  // namespace Physics
