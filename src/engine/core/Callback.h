#pragma once

#include <functional>

/// Calls a handler if it is set. It runs on a copy, so it may replace or clear itself.
template <class... Params, class... Args>
void Fire(std::function<void(Params...)> inHandler, Args&&... inArgs) {
    if (inHandler) inHandler(std::forward<Args>(inArgs)...);
}
