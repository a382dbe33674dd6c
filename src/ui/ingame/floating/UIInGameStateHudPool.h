#pragma once

#include <string>

#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class UIInGameStateHudPool;
class AActorBase;
class ClipPlayer;
class Label;

/// A word such as "MISS" that stays where it appeared for the length of its clip.
class UIInGameStateHud final : public Component {
public:
    void SetStateHud(UIInGameStateHudPool& inPool, const std::string& inWord);

private:
    Routine Cor_CheckAnimTime(Ref<UIInGameStateHudPool> inPool);

    Ref<ClipPlayer> hudAnimation;
    Ref<Label> stateLabel;

    COMPONENT(UIInGameStateHud, Component, hudAnimation, stateLabel)
};

/// Shows state words over actors, any number at once.
class UIInGameStateHudPool final : public Component {
public:
    void SetInit() { stateHudPrefab->Hide(); }
    void DeactiveUI() { words.ReturnAll(); }
    void ShowStateHud(const AActorBase& inActor, const std::string& inWord);
    void DeactiveHud(UIInGameStateHud& ioWord) { words.Return(ioWord); }

private:
    Ref<SceneObject> hudRoot, stateHudPrefab;
    WidgetPool<UIInGameStateHud> words;

    COMPONENT(UIInGameStateHudPool, Component, hudRoot, stateHudPrefab)
};
