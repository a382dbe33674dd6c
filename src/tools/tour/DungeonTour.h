#pragma once

#include "engine/scene/Component.h"

class Button;
class Dungeon;
class Label;
class NavAgent;

/// A fixture for the engine and the themes: builds a dungeon and, at each click, sends a walker to its other end.
class DungeonTour final : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnWalkBtn();

    Ref<Dungeon> dungeon;
    Ref<NavAgent> walker;
    Ref<SceneObject> cameraRig;
    Ref<Button> walkButton;
    Ref<Label> statusLabel;
    Vec3 here{0}, there{0};
    bool isWalking = false;

    COMPONENT(DungeonTour, Component, dungeon, walker, cameraRig, walkButton, statusLabel)
};
