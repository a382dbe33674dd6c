#pragma once

#include <array>
#include <vector>

#include "data/GameDefine.h"
#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class AHeroActor;
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class UICustomButton;
class UIWorldAccManager;
class UIWorldMyHeroManager;
struct AccData;
struct TAcc;

/// One accessory of the list, with the copies that the account owns.
class UIWorldAccSlot final : public Component {
public:
    void SetInit(UIWorldAccManager& inEventSender, const TAcc& inAccTable);
    void SetInform();
    void SetSelectMark(bool inSelected) { selectMark->SetActive(inSelected); }

    int accID = 0;

private:
    void OnClickSlot();

    Ref<Button> slotButton;
    Ref<Sprite> accImg;
    Ref<Label> accName;
    Ref<Label> accCountLabel;
    Ref<SceneObject> selectMark;
    Ref<SceneObject> disableMark;  // over one that is not owned

    const TAcc* accTable = nullptr;
    bool isCollect = false;
    Ref<UIWorldAccManager> eventsender;

    COMPONENT(UIWorldAccSlot, Component, slotButton, accImg, accName, accCountLabel, selectMark, disableMark)
};

/// The my-hero screen's accessories: a socket at a time, what the account owns of it, what the hero wears there and
/// where it sits. Changes go into the account at once; the screen saves it when the player leaves.
class UIWorldAccManager final : public Component {
public:
    enum class EMovePos { X_up, X_down, Y_up, Y_down, Z_up, Z_down, Max };

    static constexpr int MaxOffset = 49;  // in nudges, either way

    void SetInit(UIWorldMyHeroManager& inEventSender, AHeroActor& inTarget);
    void ShowAcc();
    void DisableWindow();
    /// Also what the shop calls after each purchase.
    void CreateAccList();

    // From the slots
    void OnClickSlot(int inAccID);

private:
    void UpdateEquipInform();
    void DeactiveList();
    void SetSelectMark();
    void OnSelectTypeBtn(GameDefine::AccType inType);
    void OnReleaseBtn();
    void OnMovePos(EMovePos inDirection);
    void OnResetMovePos();
    void OnConfirmResetPos();
    void OnModelDrag(Vec2 inDelta);
    void OnShopBtn();
    /// The record of what the chosen socket wears, or null.
    AccData* EquippedAcc() const;
    void StoreOffset(AccData& ioAcc);

    static constexpr size_t SocketCount = static_cast<size_t>(GameDefine::AccType::Max);

    Ref<SceneObject> root;
    Ref<ScrollView> scrollView;
    Ref<Grid> grid;
    Ref<Label> addExpGoldLabel;
    Ref<UICustomButton> modelDrag;
    std::vector<Ref<Button>> accTypeButton;  // by socket
    Ref<Button> releaseButton, shopButton;
    Ref<SceneObject> selectMark;
    Ref<SceneObject> moveButtonRoot;
    std::vector<Ref<Button>> moveButtons;  // by EMovePos
    Ref<Button> resetMovePosButton;
    Ref<SceneObject> slotPrefab;
    // The worn accessories' summary, by socket
    std::vector<Ref<Label>> equipNameLabels, equipOption1Labels, equipOption2Labels;
    std::vector<Ref<SceneObject>> unEquipMarks;

    WidgetPool<UIWorldAccSlot> slots;
    Ref<UIWorldMyHeroManager> eventSender;
    Ref<AHeroActor> target;
    GameDefine::AccType currentType = GameDefine::AccType::Head;
    std::vector<const TAcc*> accTables;

    COMPONENT(UIWorldAccManager, Component, root, scrollView, grid, addExpGoldLabel, modelDrag, accTypeButton,
              releaseButton, shopButton, selectMark, moveButtonRoot, moveButtons, resetMovePosButton, slotPrefab,
              equipNameLabels, equipOption1Labels, equipOption2Labels, unEquipMarks)
};
