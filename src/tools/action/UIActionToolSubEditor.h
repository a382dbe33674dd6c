#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Button;

/// The panel that edits one kind of event.
class UIActionToolSubEditor : public Component {
public:
    void ShowEdit(const std::string& inEventText);
    void DisableEdit() { root->Hide(); }
    /// The JSON text of the event that the widgets describe. Throws DataError for a text that cannot be read.
    virtual std::string Edited(float inTime) const = 0;

protected:
    virtual void SetData(const std::string& inEventText) = 0;
    /// Makes a button flip a mark, which stands for a truth value.
    static void BindToggle(Button& ioButton, Ref<SceneObject> inMark, bool inValue);

private:
    Ref<SceneObject> root;

    COMPONENT(UIActionToolSubEditor, Component, root)
};
