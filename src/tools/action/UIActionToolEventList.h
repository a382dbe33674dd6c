#pragma once

#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"
#include "tools/action/UIActionToolEventSlot.h"

class Grid;
class UIActionToolEditEvent;
class UIActionToolManager;

/// The chosen clip's events, one row each.
class UIActionToolEventList final : public Component {
public:
    void SetInit(UIActionToolManager* inEventSender);
    void SetEventList(AnimationClip* inAnimClip);
    void OnSelectEventSlot(int inIndex);
    /// After a retime: rebuilds the rows and opens and marks the selected event again.
    void OnUpdateSlotList();
    /// After an edit: rebuilds the rows and opens the selected event again, with no row marked.
    void OnChangeEvent(int inIndex);

private:
    void CreateEventList();
    void SelectSlot(int inIndex);

    Ref<Grid> grid;
    Ref<UIActionToolEditEvent> editEvent;
    Ref<SceneObject> eventPrefab;

    Ref<UIActionToolManager> eventSender;
    AnimationClip* animClip = nullptr;
    WidgetPool<UIActionToolEventSlot> rows;

    COMPONENT(UIActionToolEventList, Component, grid, editEvent, eventPrefab)
};
