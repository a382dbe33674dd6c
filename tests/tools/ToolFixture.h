/*
 * Gives a test its own copy of the assets, loads a scene from it and plays commands to that scene.
 * OpenScene must come before the first Play, and the paths below all lead into the copy.
 */
#pragma once

#include <gtest/gtest.h>
#include <filesystem>

#include "app/Launch.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "tests/play/driver/PlaySteps.h"
#include "tests/play/driver/ScratchFolder.h"

/// A developer tool's scene, working on a copy of the content so that it may save.
class ToolFixture : public testing::Test {
protected:
    void OpenScene(const std::string& inScene) {
        // Copied before the folders are switched, while the source is still the real assets
        // folder.
        std::filesystem::copy(Resources::AssetsFolder(), Assets(), std::filesystem::copy_options::recursive);
        UseFolders({.assetsFolder = Assets(), .dataFolder = Application::DataFolder()});
        World::LoadScene(inScene);
        World::FinishFrame();
        Play("wait 1");
    }

    // Names no assets folder, so the scratch copy is no longer the one in use.
    void TearDown() override { UseFolders({.dataFolder = Application::DataFolder()}); }

    void Play(std::string_view inCommands) { PlaySteps(driver, inCommands); }

    std::string Assets() const { return copy.path + "/Assets"; }
    std::string ModelFolder() const { return Assets() + "/Resources/Table/Model"; }
    std::string ModelFile(const std::string& inName) const { return ModelFolder() + "/" + inName + ".csv"; }

    // Declared before the driver, so it is destroyed after it.
    ScratchFolder copy;
    PlayDriver driver{Application::DataFolder(), 1};
};
