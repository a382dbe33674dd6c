#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <vector>

/// Something that a Ref can point at: an object or a component.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable();
    ~Referable();

    /// Makes every Ref to this read as null.
    void ClearReferences();

private:
    template <class T>
    friend class Ref;

    static std::vector<uint32_t> generations;  // by slot

    uint32_t slot;
    uint32_t generation;
};

/// Thrown by following a null Ref. The frame loop logs it as an error and goes on with the next callback.
[[noreturn]] void ThrowNullReference();

/// A handle that reads as null once its target is destroyed. It converts to and from T*.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* inTarget) : target(inTarget) {
        if (const Referable* referable = inTarget) slot = referable->slot, generation = referable->generation;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& inOther) : Ref(inOther.Get()) {}

    T* Get() const { return target && Referable::generations[slot] == generation ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        T* alive = Get();
        if (!alive) ThrowNullReference();
        return alive;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};
