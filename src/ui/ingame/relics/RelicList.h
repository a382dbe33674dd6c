#pragma once

#include <functional>

#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class Grid;
class Label;
class ScrollView;
class Sprite;
class UICustomButton;
class UIRelicInform;
struct TRelic;

/// One relic of a list; one that the run lacks is a silhouette.
class UIInGameRelicItemSlot final : public Component {
public:
    using ItemCall = std::function<void(int inRelicID)>;

    void SetSlot(ItemCall inItemCallBack, const TRelic& inRelic);
    void SetSelectMark(bool isActive) { selectMark->SetActive(isActive); }

    int relicID = 0;

private:
    Ref<SceneObject> selectMark;
    Ref<UICustomButton> slotButton;
    Ref<Sprite> itemImg;
    Ref<Label> itemNameLabel;

    COMPONENT(UIInGameRelicItemSlot, Component, selectMark, slotButton, itemImg, itemNameLabel)
};

/// A list of relics with the card of the selected one: what the pause tab and the merchant's window share.
class RelicList : public Component {
protected:
    void Park();
    /// The run's relics come first, and the first of the list is selected.
    void CreateList(bool inUnownedToo);

    Ref<SceneObject> root;
    int currentSelectID = 0;  // 0 while the list is empty

private:
    void OnClickSlot(int inRelicID);

    Ref<ScrollView> scrollView;
    Ref<Grid> grid;
    Ref<UIRelicInform> relicInform;
    Ref<SceneObject> itemPrefab;
    WidgetPool<UIInGameRelicItemSlot> slots;

    COMPONENT(RelicList, Component, root, scrollView, grid, relicInform, itemPrefab)
};
