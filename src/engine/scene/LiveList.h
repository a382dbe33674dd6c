#pragma once

#include "engine/scene/World.h"

/// The live components of one engine class, in the order in which they were enabled. It may change while it is walked.
template <class T>
class LiveList {
public:
    /// From OnEnable. There is no removing: a component drops out when a walk finds it no longer live.
    void Add(T& inComponent) {
        if (std::none_of(entries.begin(), entries.end(),
                         [&](const Ref<T>& inEntry) { return inEntry == &inComponent; }))
            entries.push_back(&inComponent);
    }

    /// Not re-entrant.
    template <class Call>
    void ForEach(Call&& inCall) {
        std::erase_if(entries, [](const Ref<T>& inEntry) { return !inEntry || !inEntry->IsLive(); });
        for (size_t i = 0, count = entries.size(); i < count; ++i)
            if (T* component = entries[i]; component && component->IsLive())
                World::Guarded(*component, [&](Component&) { inCall(*component); });
    }

private:
    std::vector<Ref<T>> entries;
};
