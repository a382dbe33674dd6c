#pragma once

#include <fmt/core.h>

#include <deque>
#include <functional>
#include <string>

/// Lines for developers. An error fails a play script; so does a Missing line.
namespace Log {

enum class Level { Info, Warning, Missing, Error };
using Listener = std::function<void(Level, const std::string&)>;

void Write(Level inLevel, const std::string& inText);
/// The listener gets every line in place of the terminal. Returns the one it replaces.
Listener SetListener(Listener inListener);
/// The latest lines, oldest first.
const std::deque<std::string>& Recent();

template <class... Args>
void Info(fmt::format_string<Args...> inFormat, Args&&... inArgs) {
    Write(Level::Info, fmt::format(inFormat, std::forward<Args>(inArgs)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> inFormat, Args&&... inArgs) {
    Write(Level::Warning, fmt::format(inFormat, std::forward<Args>(inArgs)...));
}
/// A resource, table id, sprite or glyph that was asked for is not there; the game goes on without it.
template <class... Args>
void Missing(fmt::format_string<Args...> inFormat, Args&&... inArgs) {
    Write(Level::Missing, fmt::format(inFormat, std::forward<Args>(inArgs)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> inFormat, Args&&... inArgs) {
    Write(Level::Error, fmt::format(inFormat, std::forward<Args>(inArgs)...));
}

}  // namespace Log
