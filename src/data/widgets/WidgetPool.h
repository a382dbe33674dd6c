#pragma once

#include <fmt/core.h>

#include <vector>

#include "data/helpers/ObjectFunctions.h"

/// The reusable entries of a list or a kind of notice. A prefab is a hidden SceneObject or an ObjectTemplate.
template <class M>
class WidgetPool {
public:
    /// An entry, shown.
    template <class Prefab>
    M& Take(const Prefab& inPrefab, SceneObject& inParent) {
        M& entry = StaticFunction::SetClassPool(activeList, deactiveList, inPrefab, inParent);
        entry.Object().Show();
        return entry;
    }

    /// The same, named so that a grid sorts it by `inOrder`.
    template <class Prefab>
    M& Take(const Prefab& inPrefab, SceneObject& inParent, int inOrder, int inDigits = 5) {
        M& entry = Take(inPrefab, inParent);
        entry.Object().name = fmt::format("{:0{}}", inOrder, inDigits);
        return entry;
    }

    /// Hides an entry and makes it idle; ignores one that is idle already.
    void Return(M& inEntry) {
        if (!std::erase_if(activeList, [&](const Ref<M>& inActive) { return inActive.Get() == &inEntry; })) return;
        deactiveList.push_back(&inEntry);
        inEntry.Object().Hide();
    }

    void ReturnAll() {
        for (const Ref<M>& entry : std::exchange(activeList, {})) {
            if (!entry) continue;
            deactiveList.push_back(entry);
            entry->Object().Hide();
        }
    }

    const std::vector<Ref<M>>& Active() const { return activeList; }

private:
    std::vector<Ref<M>> activeList;
    std::vector<Ref<M>> deactiveList;
};
