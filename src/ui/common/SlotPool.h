#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

/// Widgets copied from a hidden template, and kept for reuse when they are done.
template <class T>
class SlotPool {
public:
    /// The first idle widget, else a new copy; shown either way.
    T& Take(const SceneObject& inPrefab, SceneObject& inParent) {
        Ref<T> slot;
        if (deactiveList.empty()) {
            slot = inPrefab.Clone(&inParent).template Get<T>();
        } else {
            slot = deactiveList.front();
            deactiveList.erase(deactiveList.begin());
        }
        activeList.push_back(slot);
        slot->Object().Show();
        return *slot;
    }

    void Release(T& ioSlot) {
        if (std::erase(activeList, &ioSlot) == 0) return;
        deactiveList.push_back(&ioSlot);
        ioSlot.Object().Hide();
    }

    void ReleaseAll() {
        while (!activeList.empty()) Release(*activeList.front());
    }

    /// The first widget in use whose field has that value, or null.
    template <class Field, class Key>
    T* Find(Field T::*inField, const Key& inKey) const {
        for (T* slot : activeList)
            if (slot->*inField == inKey) return slot;
        return nullptr;
    }

    /// In the order they were taken.
    const std::vector<Ref<T>>& Active() const { return activeList; }

private:
    std::vector<Ref<T>> activeList;
    std::vector<Ref<T>> deactiveList;
};
