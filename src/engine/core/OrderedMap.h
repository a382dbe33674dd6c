#pragma once

#include <tsl/ordered_map.h>

/// A map that iterates in insertion order. Iterators give const pairs: write through `it.value()` or `map[key]`.
template <class Key, class Mapped>
using OrderedMap = tsl::ordered_map<Key, Mapped>;
