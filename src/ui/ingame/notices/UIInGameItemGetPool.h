#pragma once

#include <deque>
#include <optional>

#include "data/combat/DropItemData.h"
#include "data/widgets/WidgetPool.h"
#include "engine/scene/Component.h"

class AHeroActor;
class UIInGameItemGetPool;
class ClipPlayer;
class Grid;
class Label;
class Sprite;
class Widget;

/// One line of the loot list. It keeps a running total for as long as the same item keeps coming.
class UIIngameItemGetHud final : public Component {
public:
    void SetInit(UIInGameItemGetPool& inEventSender, const GameStruct::DropItemData& inDropItemData);

    int itemID = 0;
    int count = 0;

private:
    Routine Cor_AnimTime(Ref<UIInGameItemGetPool> inEventSender);

    Ref<Sprite> itemImg;
    Ref<Label> itemCount;
    Ref<ClipPlayer> itemAnim;

    COMPONENT(UIIngameItemGetHud, Component, itemImg, itemCount, itemAnim)
};

/// The loot list over the hero, and a banner for each weapon, skill, relic and weapon cube in turn.
class UIInGameItemGetPool final : public Component {
public:
    void SetInit();
    void DeactiveUI() { entries.ReturnAll(); }
    /// The list and the found item's plate taken down before their time, with the plates still to come: what they
    /// tell is already in his hands.
    void PutAway();
    void ShowItemGet(const GameStruct::DropItemData& inDropItemData);
    void DeactiveItemHud(UIIngameItemGetHud& inItemHud) { entries.Return(inItemHud); }
    /// Its rows rise as their clips step, after it was placed in the frame: off the goddess's face as they are drawn.
    void OnAfterAnimation() override;
    /// The rows of the list over the hero while any shows.
    const SceneObject* RowsShown() const;
    /// The found item's plate while it shows, at its whole size as it swells in, in points from the middle of the
    /// screen.
    std::optional<Rect> BannerBandShown() const;

private:
    void GetBattleItem(const GameStruct::DropItemData& inDropItemData);
    void FillBanner(const GameStruct::DropItemData& inDropItemData);
    void FitUnderBanner();
    /// The top that the rows rise to: the lower of the found item's plate and the in-game banner, in the list's
    /// parent's units.
    float ListCeiling() const;
    /// What the rows keep off over him, in their parent's units: his shout, his head and the relics' button.
    std::vector<Rect> KeptOffHim(const AHeroActor& inHero) const;
    /// Moves the list off what the hero says and off his head, where it crosses them: over them while the rows have
    /// room under the banners, else beside them.
    void KeepOffHim(const AHeroActor& inHero);
    Routine Cor_ShowBattleItem();
    Routine Cor_KeepOffHim(Vec3 inPlace, Ref<const AHeroActor> inHero);
    Ref<const AHeroActor> keptOff;  // the hero whom the rows shown rise over

    Ref<Grid> grid;
    Ref<SceneObject> itemGetPrefab, itemNewMark, battleItemRoot;
    Ref<Sprite> battleItemImg;
    Ref<Label> battleItemName;
    Ref<Widget> battleItemBand, itemGetCount;  // the banner's plate; a row's count, as the rows are made
    WidgetPool<UIIngameItemGetHud> entries;
    std::deque<GameStruct::DropItemData> itemQue;  // the first is on the banner

    COMPONENT(UIInGameItemGetPool, Component, grid, itemGetPrefab, itemNewMark, battleItemRoot, battleItemImg,
              battleItemName, battleItemBand, itemGetCount)
};
