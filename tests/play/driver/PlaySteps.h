#pragma once

#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "tests/play/driver/PlayDriver.h"

/// Commands of a play script, separated by semicolons. One that fails fails the test, and the rest still run.
inline void PlaySteps(PlayDriver& ioDriver, std::string_view inCommands) {
    for (const std::string_view command : Text::Split(inCommands, ';')) {
        SCOPED_TRACE(command);
        EXPECT_NO_THROW(ioDriver.Run(Text::Trim(command)));
    }
}
