#pragma once

#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"
#include "tools/action/UIActionToolAnimListSlot.h"

class Button;
class Grid;
class Label;
class ScrollView;
class UIActionToolManager;

/// Chooses a clip, from the skill clips or from all the others.
class UIActionToolAnimList final : public Component {
public:
    /// Which clips the list shows; only `Skill` and `Max` (all the others) are used.
    enum class ActionType { Attack, Skill, Idle, Run, Other, Max };

    void SetInit(UIActionToolManager* inEventSender, std::vector<std::string> inAnimFileNames);
    void OnSelectAction(int inIndex);

private:
    void OnOpenActionList();
    void OnOpenSkillList();
    void OnCloseActionList();
    void CreateList();
    void DeactiveList();

    Ref<Button> openActionButton;
    Ref<Button> skillOpenButton;
    Ref<Button> closeActionButton;
    Ref<Label> selectActionLabel;
    Ref<SceneObject> actionListRoot;
    Ref<SceneObject> animPrefab;
    Ref<ScrollView> scrollView;
    Ref<Grid> grid;

    Ref<UIActionToolManager> eventSender;
    std::vector<std::string> animFileNames;
    WidgetPool<UIActionToolAnimListSlot> rows;
    ActionType actionType = ActionType::Skill;

    COMPONENT(UIActionToolAnimList, Component, openActionButton, skillOpenButton, closeActionButton, selectActionLabel,
              actionListRoot, animPrefab, scrollView, grid)
};
