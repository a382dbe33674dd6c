#pragma once

#include "engine/widgets/Label.h"

/// A choice among texts: a click opens the list over everything, and `label` shows the one chosen.
class PopupList final : public Component {
public:
    void OnCreate() override;
    void OnDisable() override { Close(); }
    void OnClick() override;

    const std::string& GetValue() const { return value; }
    /// Reports nothing.
    void SetValue(std::string inValue);

    std::vector<std::string> items;
    std::function<void()> onChange;  // after the player chose

private:
    void Close();

    Ref<Label> label;
    std::string value;
    Ref<SceneObject> openList;

    COMPONENT(PopupList, Component, label, items, value)
};
