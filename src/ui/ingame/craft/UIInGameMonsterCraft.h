#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;
struct TMonsterLevelUp;

/// Spends the account's summons and silver cubes on the craft stage's monsters. It saves nothing itself.
class UIInGameMonsterCraft final : public Component {
public:
    void SetInit();
    void UpdateMonsterInform();

private:
    void OnMonsterSummonBtn();
    void OnMonsterLevelUpBtn();

    Ref<SceneObject> root;
    Ref<Label> monsterLevelLabel, needCubeLabel, remainSummonCountLabel;
    Ref<Button> lobbyButton, levelUpButton, summonButton;
    const TMonsterLevelUp* monsterLevelTable = nullptr;

    COMPONENT(UIInGameMonsterCraft, Component, root, monsterLevelLabel, needCubeLabel, remainSummonCountLabel,
              lobbyButton, levelUpButton, summonButton)
};
