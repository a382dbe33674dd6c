#pragma once

#include "engine/scene/Component.h"

class Camera;
class ModelBuildBase;
class UICustomButton;

/// The touch area of an editor's view. A tap edits, a drag orbits and the wheel zooms; while the lock is held, a
/// press edits in every frame instead.
class UIBuildCameraEvent final : public Component {
public:
    void SetInit(ModelBuildBase& inEditor);

    void OnFrame() override;
    void OnDisable() override;
    void OnPress(bool inDown) override;
    void OnDrag(Vec2 inDelta) override;
    void OnClick() override { OnMouseLeftClick(); }
    /// By the lock button or the left Control key.
    bool IsLocked() const;

private:
    void OnPressStartLock() { SetLock(true); }
    void OnPressEndLock() { SetLock(false); }
    void SetLock(bool inLock);
    void OnMouseLeftClick();
    void OnMouserRightClick();
    /// After a release: a drag keeps its press from counting as a click until the frame ends.
    Routine Cor_CheckPress();
    bool IsMouseOnView() const;

    Ref<SceneObject> rotationRoot;
    Ref<Camera> cameraRoot;
    Ref<SceneObject> lockMark;
    Ref<UICustomButton> lockButton;

    Ref<ModelBuildBase> eventSender;
    bool isLock = false;
    bool isPressed = false;
    bool isDrag = false;        // in this press
    bool currentClick = false;  // the press has been used, by a drag or a click
    Vec2 pressPoint{0};

    COMPONENT(UIBuildCameraEvent, Component, rotationRoot, cameraRoot, lockMark, lockButton)
};
