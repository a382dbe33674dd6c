#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Fields.h"

/// One value per enumerator below `E::Max`, indexed by the enumerator or by its number.
template <class E, class T>
struct EnumArray : std::array<T, static_cast<size_t>(E::Max)> {
    constexpr EnumArray() : std::array<T, static_cast<size_t>(E::Max)>{} {}

    constexpr T& operator[](E inKey) { return this->at(static_cast<size_t>(inKey)); }
    constexpr const T& operator[](E inKey) const { return this->at(static_cast<size_t>(inKey)); }
    constexpr T& operator[](size_t inIndex) { return this->at(inIndex); }
    constexpr const T& operator[](size_t inIndex) const { return this->at(inIndex); }
};

template <class E, class T>
struct Codec<EnumArray<E, T>> : SequenceCodec<EnumArray<E, T>> {};
