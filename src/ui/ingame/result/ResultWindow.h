#pragma once

#include <string>

#include "data/records/DungeonData.h"
#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class Button;
class Grid;
class Label;
class ScrollView;
class UIIngameResult;
class UISkillInform;
class UIWeaponInform;

/// What the clear and the fail window share: the run's cubes, time and finds, the video bonus and the way to the lobby.
class ResultWindow : public Component {
public:
    /// Hours, minutes and seconds, each only when it is not zero.
    static std::string PlayTimeText(int64_t inTicks);

    void SetInit(UIIngameResult& inEventsender);

protected:
    /// Reports the run, once for each opening.
    void Fill();
    /// Before the run is read: the last chance to add to it.
    virtual void SettleRun() {}
    /// The figures that only this window has.
    virtual void SetInform(const DungeonData& inRun) = 0;

    Ref<SceneObject> root;

private:
    void CreateSkill();
    void CreateWeapon();
    void OnRewardAdsBtn();
    void EndADS();
    /// The bonus grants the run's cubes once more: a run that found none has nothing for it to double.
    bool HasCubesToDouble() const { return silverCount > 0 || goldCount > 0; }
    void OnLobbyBtn();

    Ref<SceneObject> reportRoot;  // shown once it is filled
    Ref<ScrollView> scrollView, weaponScrollView;
    Ref<Grid> grid, weaponGrid;
    Ref<SceneObject> skillPrefab, weaponPrefab, noSkillMark, noWeaponMark;
    Ref<Label> goldCountLabel, silverCountLabel, playTimeLabel;
    Ref<Button> rewardAdsButton, lobbyButton;
    WidgetPool<UISkillInform> skillCards;
    WidgetPool<UIWeaponInform> weaponCards;
    Ref<UIIngameResult> eventsender;
    int silverCount = 0, goldCount = 0;  // as shown, which is what the bonus grants
    bool isLeaving = false;

    COMPONENT(ResultWindow, Component, root, reportRoot, scrollView, weaponScrollView, grid, weaponGrid, skillPrefab,
              weaponPrefab, noSkillMark, noWeaponMark, goldCountLabel, silverCountLabel, playTimeLabel, rewardAdsButton,
              lobbyButton)
};
