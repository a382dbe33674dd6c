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
    void SetStateHud(UIInGameStateHudPool& inPool, const AActorBase& inActor, const std::string& inWord);
    bool Shows(const AActorBase& inActor, const std::string& inWord) const;
    /// Keeps it at a place, or aside of the hero and of the others' words while they stand in its way (first to
    /// the side given), till it goes.
    void KeepAside(const Vec3& inPlace, int inAside);
    void OnAfterAnimation() override;

private:
    Routine Cor_CheckAnimTime(Ref<UIInGameStateHudPool> inPool);

    Ref<ClipPlayer> hudAnimation;
    Ref<Label> stateLabel;
    int64_t actorIdx = 0;
    Vec3 place{};
    int aside = 0;
    bool isKept = false;

    COMPONENT(UIInGameStateHud, Component, hudAnimation, stateLabel)
};

/// Shows state words over actors, any number at once; one of each word over an actor.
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
