/*
 * Hands each Referable a slot and that slot's current generation. Destruction raises the
 * generation, so old Refs read as null even after the slot is reused.
 */
#include "engine/scene/Ref.h"

namespace {
std::vector<uint32_t> freeSlots;
}

std::vector<uint32_t> Referable::generations;

Referable::Referable() {
    if (freeSlots.empty()) {
        freeSlots.push_back(uint32_t(generations.size()));
        generations.push_back(0);
    }
    slot = freeSlots.back();
    freeSlots.pop_back();
    generation = generations[slot];
}

Referable::~Referable() {
    ClearReferences();
    freeSlots.push_back(slot);
}

void Referable::ClearReferences() {
    // The object keeps its old number, so Refs made to it afterwards read as null too.
    ++generations[slot];
}

void ThrowNullReference() {
    throw std::logic_error("a reference is unset, or its target is destroyed");
}
