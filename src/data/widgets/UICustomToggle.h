#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Button;

/// A row of buttons of which exactly one shows its check mark.
class UICustomToggle final : public Component {
public:
    void OnFirstFrame() override;
    void OnSelect(int inIndex);

    int selectIndex = 0;

private:
    std::vector<Ref<Button>> toggleButtons;
    std::vector<Ref<SceneObject>> checkMark;

    COMPONENT(UICustomToggle, Component, toggleButtons, checkMark)
};
