#pragma once

#include <gtest/gtest.h>

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/Application.h"

/// A first launch in an empty world, with the log kept for inspection.
class GameDataFixture : public testing::Test {
protected:
    void SetUp() override {
        oldListener = Log::SetListener([this](Log::Level inLevel, const std::string& inText) {
            if (inLevel >= Log::Level::Missing) errors.push_back(inText);
        });
        Files::Delete(AccountFile());
        Random::Seed(1);
        Launch();
    }

    void TearDown() override {
        Engine::Reset();
        Files::Delete(AccountFile());
        Log::SetListener(oldListener);
    }

    static void Launch() {
        Engine::Reset();
        LocalPlayer::Instance().InitData();
    }

    static std::string AccountFile() { return Application::DataFolder() + "/Account.txt"; }

    /// Swaps a shipped table for a tiny one; only for tables from which no index is derived.
    template <class Row>
    static void UseTable(const CsvTable<Row>& inTable, const std::string& inHeader, const std::string& inRows) {
        auto& table = const_cast<CsvTable<Row>&>(inTable) = CsvTable<Row>("Tiny", inHeader + "\n#\n" + inRows);
        table.AfterParse();
    }

    static void StepSeconds(float inSeconds) {
        for (int frame = 0; frame < RoundToInt(inSeconds * 60); ++frame) Engine::Step();
    }

    std::vector<std::string> errors;

private:
    Log::Listener oldListener;
};
