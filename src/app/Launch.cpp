#include "app/Launch.h"

#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"

void UseFolders(const LaunchOptions& inOptions) {
    Resources::SetFolders(inOptions.assetsFolder.empty() ? ASSETS_DIR : inOptions.assetsFolder, SOUND_DIR);
    Application::SetDataFolder(inOptions.dataFolder);
}

void OpenFirstScene(const LaunchOptions& inOptions) {
    const std::vector<std::string> scenes = World::SceneNames();
    if (std::find(scenes.begin(), scenes.end(), inOptions.scene) == scenes.end())
        throw std::runtime_error("There is no scene called " + inOptions.scene + ".");
    World::LoadScene(inOptions.scene);
    World::FinishFrame();
    if (World::SceneName() != inOptions.scene) throw std::runtime_error("The scene " + inOptions.scene + " is broken.");
}
