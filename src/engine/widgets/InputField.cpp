/*
 * Keeps the text of a field and its focus, which one shared reference holds, so focusing a field
 * takes the focus from the previous one. Edits change `value` first and then redraw the label,
 * whose cursor and highlight depend on the focus.
 */
#include "engine/widgets/InputField.h"

#include "engine/core/Callback.h"

REGISTER_COMPONENT(InputField)

namespace {

constexpr size_t LongestInput = 200;

Ref<InputField> focusedField;

}  // namespace

InputField* InputField::Focused() {
    return focusedField;
}

void InputField::OnCreate() {
    MakeTouchable(Object());
    ShowValue();
}

void InputField::OnDisable() {
    if (focusedField != this) return;
    focusedField = nullptr;
    ShowValue();
}

void InputField::OnClick() {
    if (!IsEnabled()) return;
    // A second click drops the highlight, so typing then appends.
    isAllSelected = focusedField != this;
    focusedField = this;
    ShowValue();
}

void InputField::SetValue(std::string inValue) {
    value = std::move(inValue);
    ShowValue();
}

void InputField::Type(const std::string& inText) {
    if (std::exchange(isAllSelected, false)) value.clear();
    if (value.size() < LongestInput) SetValue(value + inText);
    Fire(onChange);
}

void InputField::Erase() {
    if (std::exchange(isAllSelected, false)) value.clear();
    while (!value.empty() && (value.back() & 0xc0) == 0x80) value.pop_back();  // the tail of a long letter
    // In UTF-8 an e with an acute accent is C3 A9: the loop drops A9, and this line the C3.
    if (!value.empty()) value.pop_back();
    ShowValue();
    Fire(onChange);
}

void InputField::Submit() {
    OnDisable();
    Fire(onSubmit);
}

void InputField::ShowValue() {
    label->SetText(focusedField != this ? value : isAllSelected ? "[7fd0ff]" + value + "[-]|" : value + "|");
}
