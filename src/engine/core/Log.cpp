/*
 * Keeps the latest 100 lines in memory and hands each new line to the listener, or to stderr when
 * none is set.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace {

constexpr size_t RecentLineCount = 100;

Log::Listener logListener;
std::deque<std::string> recentLines;

}  // namespace

void Log::Write(Level inLevel, const std::string& inText) {
    // Indexed by Level, so the order must match the enum. The listener gets the text without this
    // prefix.
    static const char* const prefixes[] = {"", "warning: ", "missing: ", "error: "};
    if (recentLines.size() == RecentLineCount) recentLines.pop_front();
    recentLines.push_back(prefixes[int(inLevel)] + inText);

    if (logListener)
        logListener(inLevel, inText);
    else
        std::fprintf(stderr, "%s\n", recentLines.back().c_str());
}

Log::Listener Log::SetListener(Listener inListener) {
    return std::exchange(logListener, std::move(inListener));
}

const std::deque<std::string>& Log::Recent() {
    return recentLines;
}
