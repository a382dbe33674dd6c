#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class UICustomButton;
class UISkillInform;
struct TSkillCollection;

namespace SkillCollection {

/// How many of the skill's category the runs have found; a default skill counts as complete.
int FoundCount(const TSkillCollection& inRow);
/// Sorts complete collections first, each part in id order.
std::string SlotName(const TSkillCollection& inRow);

}  // namespace SkillCollection

/// One skill of the collection: found against needed.
class UIWorldSkillCollectionSlot final : public Component {
public:
    void SetInit(const TSkillCollection& inSkillCollection);
    void SetInform();
    void OnStartPress();
    void OnEndPress();

    int skillID = 0;

private:
    Ref<UISkillInform> skillInform;
    Ref<Label> curCountLabel, maxCountLabel;
    Ref<Sprite> countProgress;
    Ref<UICustomButton> slotButton;
    Ref<SceneObject> getMark;  // the collection is complete
    const TSkillCollection* skillCollectionTable = nullptr;

    COMPONENT(UIWorldSkillCollectionSlot, Component, skillInform, curCountLabel, maxCountLabel, countProgress,
              slotButton, getMark)
};

/// Every skill that the runs can add to the hero's pool, complete ones first.
class UIWorldSkillCollection final : public Component {
public:
    void SetInit();
    void ShowSkillCollect() { root->Show(); }
    void OnClose() { root->Hide(); }
    bool IsOpen() const { return root->IsShown(); }

private:
    void CreateList();

    Ref<SceneObject> root;
    Ref<ScrollView> scrollView;
    Ref<Grid> grid;
    Ref<Button> closeButton;
    Ref<SceneObject> collectionPrefab;
    std::vector<const TSkillCollection*> collectionList;

    COMPONENT(UIWorldSkillCollection, Component, root, scrollView, grid, closeButton, collectionPrefab)
};
