#pragma once

#include <vector>

#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class UIInGameSkillChange;
class AHeroActor;
class Button;
class Grid;
class Label;
class ScrollView;
class UICustomButton;
class UISkillInform;

/// One skill of the list.
class UIInGameSkillChangeSlot final : public Component {
public:
    void SetInit(UIInGameSkillChange& inEventsender, int inSkillID);
    void SetSelectMark(bool isActive) { selectMark->SetActive(isActive); }
    /// An index past the slots says that the skill is not equipped.
    void SetSlotIndex(int inSlotIndex);

    int skillID = 0;

private:
    Ref<UICustomButton> selectButton;
    Ref<SceneObject> selectMark;
    Ref<UISkillInform> skillInform;
    Ref<Label> slotIndex;

    COMPONENT(UIInGameSkillChangeSlot, Component, selectButton, selectMark, skillInform, slotIndex)
};

/// The pause window's skill tab: puts any skill of the run into one of the hero's three slots.
class UIInGameSkillChange final : public Component {
public:
    void SetInit(AHeroActor& inTarget);
    void ShowUI();
    void DeactiveUI() { root->Hide(); }
    void OnSelectSkill(int inSkillID);

private:
    void CreateSkillSlot();
    void EditSlot(int inSlotIndex);
    void SetSelectMark();
    void UpdateSkillSlotInform();
    void OnApplySkill();

    Ref<SceneObject> root, selectSlotMark, skillPrefab;
    Ref<ScrollView> scrollView;
    Ref<Grid> grid;
    std::vector<Ref<UICustomButton>> skillSlot;
    std::vector<Ref<UISkillInform>> skillSlotInform;
    Ref<Button> applyButton;
    WidgetPool<UIInGameSkillChangeSlot> entries;
    Ref<AHeroActor> target;
    std::vector<int> equipSkillIds;  // 0 is an empty slot
    int currentSelectSlot = 0;
    int curSelectSkillID = 0;  // what applying puts into that slot

    COMPONENT(UIInGameSkillChange, Component, root, scrollView, grid, skillSlot, skillSlotInform, applyButton,
              selectSlotMark, skillPrefab)
};
