#pragma once

#include <map>

#include "data/GameDefine.h"
#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class AUnitActor;
class Grid;
class Sprite;

/// A row of icons, one for each buff on an actor. An icon fades as its buff runs out.
class UIInGameBuffHud final : public Component {
public:
    void SetInit(const AUnitActor& inTarget);
    void StartBuff(GameDefine::Buff inBuff);
    void EndBuff(GameDefine::Buff inBuff);

private:
    void DeactiveImg();

    Ref<Grid> grid;
    Ref<SceneObject> buffPrefab;
    WidgetPool<Sprite> icons;
    std::map<GameDefine::Buff, Ref<Sprite>> activeBuff;

    COMPONENT(UIInGameBuffHud, Component, grid, buffPrefab)
};
