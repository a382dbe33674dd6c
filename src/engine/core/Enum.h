#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <span>
#include <string_view>

template <class E>
struct EnumEntry {
    E value;
    const char* name;
};

/// The values of an enumeration declared with BOOST_DESCRIBE_ENUM, in the order listed there.
template <class E>
std::span<const EnumEntry<E>> EnumEntries() {
    return []<template <class...> class List, class... D>(List<D...>) {
        static constexpr EnumEntry<E> entries[] = {{D::value, D::name}...};
        return std::span<const EnumEntry<E>>(entries);
    }(boost::describe::describe_enumerators<E>());
}

/// Empty for a value without a name.
template <class E>
const char* EnumName(E inValue) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == inValue) return entry.name;
    return "";
}

template <class E>
std::optional<E> ParseEnum(std::string_view inName) {
    for (const auto& entry : EnumEntries<E>())
        if (inName == entry.name) return entry.value;
    return std::nullopt;
}
