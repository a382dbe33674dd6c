/*
 * Helpers shared by the engine tests: they build an object from YAML text, step the engine and
 * gather logged errors.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/ObjectTemplate.h"

inline SceneObject& MakeFromYaml(const std::string& inYaml) {
    return ObjectTemplate::Parse(Value::FromYaml(inYaml, "inline.yaml"), "Root").Instantiate();
}

inline void RunFrames(int inCount) {
    while (inCount-- > 0) Engine::Step();
}

/// Gathers the errors that are logged while it lives.
struct LoggedErrors {
    ~LoggedErrors() { Log::SetListener(former); }

    std::string text;
    // Declared after text, so the string exists before a line can arrive.
    Log::Listener former = Log::SetListener([this](Log::Level inLevel, const std::string& inLine) {
        if (inLevel >= Log::Level::Missing) text += inLine + "\n";
    });
};
