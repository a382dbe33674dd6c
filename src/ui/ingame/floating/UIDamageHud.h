#pragma once

#include <vector>

#include "data/GameDefine.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

class AActorBase;
class ClipPlayer;
class Label;
class Sprite;
class UIDamageHudPool;

/// One actor's damage number. Hits add up while it is shown, and each makes it count up anew.
class UIDamageHud final : public Component {
public:
    void ClearTotals();
    void ShowDamageHud(UIDamageHudPool& inPool, const AActorBase& inActor, int inDamage,
                       GameDefine::Damage inDamageType);

    /// How much wider its number grows, in its parent's units, from what it shows now to its total at the end of the
    /// count-up.
    float GrowthToCome();

    int64_t idx = 0;  // of the actor

    void OnAfterAnimation() override;

private:
    void AddDamageOverTime(int inDamage, const char* inName, const Color& inColor);
    Routine Cor_DamageDirection();
    Routine Cor_CheckDeactiveTime();
    /// Keeps it at its place, or aside of what it keeps clear of for an actor (`KeepAside`) while that stands in its
    /// way, first to the side given, and of all the others' words for no one's (`NoActor`: the boss's); and off the
    /// battle screen's panels. The hero's own (`isHis`) by his head instead (`KeepByHisHead`).
    Routine Cor_KeepAside(Vec3 inPlace, int inAside, int64_t inKeptFor, bool inIsHis);
    /// What a foe's number moved off the goddess's face keeps off besides: the others' words and the loot's counts.
    std::vector<Rect> KeptOffHer() const;

    Ref<Label> label_Damage, label_AddDamage, hitLabel;
    Ref<Sprite> criMark;
    Ref<ClipPlayer> anim;
    Color allyDmamageColor = Color::Hex(0xff0000);
    Color allyCriBackColor, enemyDamageColor, enemyCriBackColor;
    Ref<UIDamageHudPool> eventSender;
    int totalDamageValue = 0;
    int hitCount = 0;      // blows only
    int addDamage = 0;     // damage over time only
    float totalWidth = 0;  // of the total's letters, in the label's units
    bool isKeptAside = false;
    bool isHis = false;  // the hero's own, kept by his head from its place
    Vec3 keptPlace{0};
    Vec2 keptWay{0};                // from its place, the frame before
    Vec2 wentOffNumbers{0};         // off the others' numbers and bars as drawn, the frame before
    Ref<const AActorBase> counted;  // the foe it counts, but the boss, over whom it stands
    bool isFoes = false;            // a foe's, but the boss's: kept so once its foe has gone

    COMPONENT(UIDamageHud, Component, label_Damage, label_AddDamage, hitLabel, allyDmamageColor, allyCriBackColor,
              enemyDamageColor, enemyCriBackColor, criMark, anim)
};
