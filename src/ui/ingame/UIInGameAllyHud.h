#pragma once

#include "data/combat/SkillData.h"
#include "engine/scene/Component.h"

class AHeroActor;
class AUnitActor;
class Camera;
class InGameBuffStone;
class ClipPlayer;
class Label;
class UIInGameBuffHud;
class UIInGameBuffStone;
class UIInGameHeroInform;
class UIInGamePotion;
class UIInGameRelicInstanceInform;
class UIInGameSkillHud;
class UIInGameSteminaHud;
class UIJoyStick;
class UILeaderHpHud;
class Widget;

/// The hero's side of the battle screen: bars, controls, wallet and three short banners.
class UIInGameAllyHud final : public Component {
public:
    void SetInit(Camera& inGameCamera, Camera& inUICamera, AHeroActor& inHero);
    /// After the hero's stats have changed.
    void UpdateHeroInform();
    void UpdateWallet();
    void UpdateHp(const AUnitActor& inHero);
    /// After the hero's skills or weapon have changed.
    void UpdateSkillHud();

    void StartSkill(const GameStruct::SkillData& inSkill);
    void ChainSkill();
    void AddExp(int inAddExp, bool isLevelUp);
    /// The level-up mark, low in the middle: over a banner that has come down there, so that both read.
    void ShowPassivePoint();
    void StartBuff(GameDefine::Buff inBuff);
    void EndBuff(GameDefine::Buff inBuff);
    void ShowBuffStone(InGameBuffStone* inStone);
    void CloseBuffStone();
    /// Draws the stick, the buttons under the right thumb and the stone's video button, or leaves them out of the
    /// picture: held, cooling and set as they were, they come back as they went.
    void DrawControls(bool isDrawn);

    Ref<UIInGameSkillHud> skillHud;
    Ref<UIInGamePotion> potionHud;

    void OnFrame() override;

    /// His level and experience, and the numbers of the experience he takes.
    const UIInGameHeroInform* HeroInform() const { return heroInform; }
    UIInGameHeroInform* HeroInform() { return heroInform; }

private:
    Routine Cor_ShowChain();
    Routine Cor_SkillUpDirection(int inCount);
    Routine Cor_ShowLevelUp();
    void KeepTheMarkOffTheBanners();

    Ref<UIInGameBuffHud> buffHud;
    Ref<UIInGameBuffStone> buffStone;
    Ref<UIInGameHeroInform> heroInform;
    Ref<UIInGameRelicInstanceInform> relicInform;
    Ref<UILeaderHpHud> leaderHpHud;
    Ref<UIJoyStick> joystick;
    Ref<Widget> controls;  // the stick's and the right thumb's
    Ref<UIInGameSteminaHud> steminaHud;
    Ref<SceneObject> levelUpMark;
    std::optional<Vec3> levelUpPlace;  // the mark's own, where no banner is in its way
    std::optional<float> passiveFoot;  // the lowest foot of the passive taken over it since it came
    Ref<Label> cubeCountLabel;         // the run's gold
    Ref<Label> keyContLabel;
    Ref<SceneObject> skillUpCountRoot;
    Ref<Label> skillUpCountLabel;
    Ref<ClipPlayer> chainSkillAnimation;
    Ref<AHeroActor> heroActor;

    COMPONENT(UIInGameAllyHud, Component, heroInform, relicInform, leaderHpHud, joystick, controls, skillHud,
              steminaHud, potionHud, buffHud, buffStone, levelUpMark, cubeCountLabel, keyContLabel, skillUpCountRoot,
              skillUpCountLabel, chainSkillAnimation)
};
