#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Singleton.h"
#include "engine/widgets/Widget.h"

class Button;
class Camera;
class ClipPlayer;
class Label;
class UIDialogConfirm;
class UIDialogOkCancel;
class UIOptionManager;
class UIRelicInform;
class UISkillInform;
class UIWeaponCubeInform;
class UIWeaponInform;
class WeaponData;
class Widget;

/// The layer above every scene: banners, boxes, info cards, the options window and the fade.
class UIDialog final : public Singleton<UIDialog> {
public:
    using Callback = std::function<void()>;

    void OnCreate() override;

    // Banners. A new one replaces the one shown; the in-game one runs on scaled time.
    /// Outside a stage, on a screen or window that marks a place for its notices, the words show there on a plate
    /// fitted to them, and go when that screen or window is left or another opens over it.
    void ShowSlideMessage(const std::string& message);
    void ShowSlideMessage(int localeKey);
    void ShowInGameSlideMessage(const std::string& message);
    void ShowInGameSlideMessage(int localeKey);
    /// The banners across the stage taken down before their time, for a talk that holds the stage still: the in-game
    /// one would stand on its clock until the talk ends, the other play on over the talk's box.
    void PutAwayStageBanners();
    /// Over an open window, on real time: a plate fitted to the words at the foot of the screen, clear of the
    /// window's title and of what it lists.
    void ShowWindowSlideMessage(const std::string& message);
    /// The banners that a stage shows across the screen, over the fight, at its top or lower down: the in-game one and
    /// the other, shaped short of the small map there. Each while it shows.
    std::vector<const SceneObject*> StageBannersShown() const;
    /// The bands of those banners at their whole height where they stand, as they open from their middle, in points
    /// from the middle of the screen.
    std::vector<Rect> StageBandsShown() const;
    /// The foot of the in-game banner's band at its place at the top, in points from the middle of the screen, whether
    /// it shows or not: what rises over the hero stays below it, for the banner may come up over it at any time.
    float InGameBannerFoot() const;

    void OnFrame() override;

    // Boxes. A callback runs after its box has closed.
    void ShowConfirmMessage(const std::string& desc, Callback confirmEvent = {});
    void ShowConfirmMessage(int localeKey, Callback confirmEvent = {});
    void ShowOkCancelMessage(const std::string& desc, Callback okEvent, Callback cancelEvent = {});
    void ShowOkCancelMessage(int inKey, Callback okEvent, Callback cancelEvent = {});

    // Info cards, placed beside the last touch
    void ShowSkillInform(int inSkillID);
    void EndSkillInform();
    void ShowWeaponInform(const std::shared_ptr<WeaponData>& inWeaponData);
    void ShowWeaponInform(int inWeaponID);
    void EndWeaponInform();
    void ShowRelicInform(int inRelicID);
    void EndRelicInform();
    void ShowWeaponCubeInform(int inWeaponCubeID);
    void EndWeaponCubeInform();

    /// In uncovers the screen; out covers it and blocks touches.
    void Fade(bool isIn);
    /// True from a fade's start until it has ended, the screen cover up or going.
    bool IsFading() const { return fadeRoot->IsActive(); }
    void SetDisableClick(bool isDisable);
    void ShowSaveMark();
    void ShowReport();

    Ref<UIOptionManager> optionManager;

private:
    Routine Cor_ShowSlideMessage();
    Routine Cor_ShowInGameSlideMessage();
    Routine Cor_ShowWindowSlideMessage();
    /// Its words wrap at `inWidth` less the plate's padding, or are held to their laid-out size without one.
    void ShowPlate(const std::string& inMessage, Vec2 inAt, std::optional<float> inWidth = std::nullopt);
    void ShowCard(SceneObject& ioCard, Vec2 inShift);
    /// While a stage's map is shown the lobby banner takes the play banner's shape, short of the small map and its
    /// title.
    void ShapeSlideBanner(bool isInStage);
    /// A banner across a stage stands at its place at the top, or at its lower place while at the top it would lie
    /// over the boss's face or the hero and lower it lies over neither: both are seen as it tells its news. From one to
    /// the other it fades out and in again rather than pass over them.
    void PlaceStageBanner(SceneObject& ioBanner, Vec2 inTop);
    Routine Cor_EndFade(bool isIn);

    Ref<Camera> dialogCamera;
    Ref<Button> Logbutton;
    Ref<SceneObject> ingameSlideRoot;
    Ref<ClipPlayer> ingameSlideAnimation;
    Ref<Label> ingameSlideLabel;
    Ref<SceneObject> _slideMessageRoot;
    Ref<ClipPlayer> _slideAnimation;
    Ref<Label> _slideMessageLabel;
    std::vector<Ref<Widget>> slideShape;       // the lobby banner's band, rules and words
    std::vector<Ref<Widget>> stageSlideShape;  // the same parts of the play banner
    std::vector<Vec2> lobbySlideSizes;
    int lobbySlideFontSize = 0;
    Ref<SceneObject> windowSlideRoot;
    Ref<ClipPlayer> windowSlideAnimation;
    Ref<Label> windowSlideLabel;
    Ref<Widget> windowSlidePlate;  // fitted to the words
    Vec2 windowSlidePadding{0};
    Vec2 stageSlideLowPlace{0};  // where a banner across a stage stands while its place at the top is in the way
    Vec2 stageSlidePlace{0};     // as laid out: the top of the screen
    Vec2 lobbySlidePlace{0};
    Vec2 windowSlideWordsSize{0};
    Vec2 windowSlidePlace{0};                         // as laid out: the foot of the screen
    Ref<Widget> noticeSpotShown;                      // where the plate shows a screen's notice, while it does
    std::map<const SceneObject*, float> topClearFor;  // the seconds a banner kept low has had its top place clear
    Ref<UIDialogConfirm> confirm;
    Ref<UIDialogOkCancel> okCancel;
    Ref<SceneObject> disableClick;
    Ref<SceneObject> saveRoot;
    Ref<UISkillInform> skillInform;
    Ref<UIWeaponInform> weaponInform;
    Ref<UIRelicInform> relicInform;
    Ref<UIWeaponCubeInform> weaponCubeInform;
    Ref<SceneObject> loadingImg;
    Ref<SceneObject> fadeRoot;
    std::vector<Ref<SceneObject>> fadeObjects;  // grow to cover the screen

    COMPONENT(UIDialog, Component, optionManager, dialogCamera, Logbutton, ingameSlideRoot, ingameSlideAnimation,
              ingameSlideLabel, _slideMessageRoot, _slideAnimation, _slideMessageLabel, slideShape, stageSlideShape,
              windowSlideRoot, windowSlideAnimation, windowSlideLabel, windowSlidePlate, windowSlidePadding,
              stageSlideLowPlace, confirm, okCancel, disableClick, saveRoot, skillInform, weaponInform, relicInform,
              weaponCubeInform, loadingImg, fadeRoot, fadeObjects)
};
