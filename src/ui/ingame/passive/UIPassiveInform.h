#pragma once

#include "data/GameDefine.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

/// What the selected passive gives now, what its next level gives and costs, and what unlocks it.
class UIPassiveInform final : public Component {
public:
    void UpdateInform(GameDefine::PassiveType inPassiveType);

private:
    Ref<Sprite> passiveImg;
    Ref<Label> nameLabel, descLabel, curlevelLabel, curStatLabel;
    Ref<Label> nextLevelLabel, nextStateLabel, needCubeLabel, needPointLabel;
    Ref<SceneObject> closeMark, maxLevelMark;
    Ref<Label> closeLevelLabel, closePassiveTypeLabel;

    COMPONENT(UIPassiveInform, Component, passiveImg, nameLabel, descLabel, curlevelLabel, curStatLabel, nextLevelLabel,
              nextStateLabel, needCubeLabel, needPointLabel, closeMark, closeLevelLabel, closePassiveTypeLabel,
              maxLevelMark)
};
