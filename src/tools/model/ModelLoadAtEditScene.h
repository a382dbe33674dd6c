#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Fills the body below `root` from a model table, and then takes the game's services out of the scene again.
class ModelLoadAtEditScene final : public Component {
public:
    void OnFirstFrame() override { LoadModel(); }
    void LoadModel() { StartRoutine(&ModelLoadAtEditScene::Cor_LoadModel); }

private:
    Routine Cor_LoadModel();

    Ref<SceneObject> root;
    std::string modelName;

    COMPONENT(ModelLoadAtEditScene, Component, root, modelName)
};
