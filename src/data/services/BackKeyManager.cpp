/*
 * Keeps the open windows as a stack and hands Escape to the top one, first dropping entries at the
 * top whose window is gone.
 */
#include "data/services/BackKeyManager.h"

#include <algorithm>

#include "engine/input/Input.h"

REGISTER_COMPONENT(BackKeyManager)

void BackKeyManager::OnFrame() {
    if (Input::WasKeyPressed("Escape")) BackKeyResponse();
}

void BackKeyManager::PushPopup(IBackKeyPopUp* backKeyObject) {
    // Walks down past the boxes on top: with A and a box open, pushing scene window B gives A, B,
    // box.
    auto at = popups.end();
    if (!backKeyObject->IsOverTheScene())
        while (at != popups.begin() && *(at - 1) && dynamic_cast<IBackKeyPopUp&>(**(at - 1)).IsOverTheScene()) --at;
    popups.insert(at, dynamic_cast<Component*>(backKeyObject));
}

void BackKeyManager::RemovePopup(IBackKeyPopUp* backKeyObject) {
    // Finds the lowest entry of a window pushed twice; an absent one is ignored.
    const auto entry = std::ranges::find(popups, dynamic_cast<Component*>(backKeyObject), &Ref<Component>::Get);
    if (entry != popups.end()) popups.erase(entry);
}

void BackKeyManager::BackKeyResponse() {
    while (!popups.empty() && !popups.back()) popups.pop_back();
    if (!popups.empty()) dynamic_cast<IBackKeyPopUp&>(*popups.back()).BackKeyResponse();
}
