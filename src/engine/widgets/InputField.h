#pragma once

#include "engine/widgets/Label.h"

/// One line of typed text. A click starts typing, and the first letter replaces what was there; Return or a touch
/// elsewhere ends it.
class InputField final : public Component {
public:
    static InputField* Focused();

    void OnCreate() override;
    void OnDisable() override;
    void OnClick() override;

    const std::string& GetValue() const { return value; }
    /// Reports nothing.
    void SetValue(std::string inValue);

    // From the touch router
    void Type(const std::string& inText);
    void Erase();
    void Submit();

    std::function<void()> onChange;  // after each typed edit
    std::function<void()> onSubmit;

private:
    void ShowValue();

    Ref<Label> label;
    std::string value;
    bool isAllSelected = false;

    COMPONENT(InputField, Component, label, value)
};
