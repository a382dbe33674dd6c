#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class UIActionToolEditEvent;

/// The panel that edits one kind of event.
class UIActionToolSubEditor : public Component {
public:
    void SetInit(UIActionToolEditEvent* inEventSender);
    void ShowEdit(AnimationClip* inClip, int inEventIndex);
    void DisableEdit() { root->Hide(); }
    /// Hands the edited record to the window; false, with the event unchanged, when a field cannot be read.
    bool OnChangeBtn();

protected:
    /// Wires the panel's own widgets.
    virtual void BindWidgets() {}
    virtual void SetData(const std::string& inEventText) = 0;
    /// The JSON text of the event that the widgets describe. Throws DataError for a text that cannot be read.
    virtual std::string Edited(float inTime) const = 0;
    /// Shows a truth value on its mark.
    static void ShowMark(SceneObject& ioMark, bool inValue) { ioMark.SetActive(inValue); }

private:
    Ref<SceneObject> root;

    Ref<UIActionToolEditEvent> eventSender;
    AnimationClip* animClip = nullptr;
    int eventIndex = 0;

    COMPONENT(UIActionToolSubEditor, Component, root)
};
