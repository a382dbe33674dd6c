#pragma once

#include <vector>

#include "data/GameDefine.h"
#include "data/widgets/WidgetPool.h"
#include "engine/dungeon/GridModel.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class ScrollView;
class Sprite;

/// The map of a generated stage. It scrolls under the hero, uncovers what is near, and offers jumps to marked places.
class UIInGameMapHud final : public Component {
public:
    void SetInit();
    /// Gives the stage back from the big map, as the corner button would; the small map stays as it is. True when the
    /// big map was open.
    bool ShowSmall();

private:
    void DeactiveMapHud();
    void CreateMapImg(const GridModel& inModel, const std::vector<DungeonCell>& inCells);
    void CreateChestImg(const std::vector<Vec3>& inChestPos);
    void CreateMindStone(const std::vector<Vec3>& inMindStonePos);
    /// Hangs an icon on the cell nearest to a place, so that it shows with that cell, and makes it offer the jump.
    void MarkPlace(Button& ioIcon, GameDefine::Teleport inType, const Vec3& inWorldPos);
    SceneObject& NearestCellImg(const Vec3& inWorldPos) const;
    /// Nudges each icon that would cover one marked before it aside, the least way that clears it, so that every place
    /// the map offers a jump to shows its own icon; the icon keeps its cell and its jump.
    void SpreadIcons();

    Routine Cor_DrawActorPos(Ref<SceneObject> inTargetTr);
    Routine Cor_CheckCellImg();
    /// Uncovers the first hidden cell that is near the hero; false when there is none.
    bool RevealNearCell();

    void OnChangeMapType();
    /// A window over the stage is open, which the map's buttons lie under.
    static bool IsUnderAWindow();
    void ConfirmMoveTeleportPos(Vec3 inWorldPos);

    Ref<SceneObject> root;
    Ref<ScrollView> scrollView;
    Ref<SceneObject> imgRoot;     // holds the cells
    Ref<SceneObject> actorPoint;  // the hero's fixed marker
    Ref<SceneObject> informMark;  // only on the big map
    Vec3 smallPos{0}, bigPos{0};
    float smallScale = 1, bigScale = 1;             // of root
    float smallImgSize = 0.5f, bigImgSize = 0.25f;  // of imgRoot
    Ref<Button> cornerButton;                       // does what mapButton does, where no icon can cover it
    Ref<Button> mapButton, portalImg, shopImg;
    std::vector<Ref<Button>> mindStoneImgs;
    Ref<Label> stageNameLabel;
    Ref<Sprite> stageNamePlate;  // behind the name, as wide as it is and this much more on either side
    float stageNamePadding = 0;
    Ref<SceneObject> cellImgPrefab, chestImgPrefab;

    WidgetPool<Sprite> cellImgs;
    WidgetPool<Button> chestImgs;
    std::vector<Ref<SceneObject>> checkMapImgList;  // the cells still hidden
    bool isSmallType = true;
    float currentMapMoveValue = 0;
    float checkDistance = 0;  // in the marker's space

    COMPONENT(UIInGameMapHud, Component, scrollView, smallPos, smallScale, smallImgSize, bigPos, bigScale, bigImgSize,
              root, imgRoot, informMark, actorPoint, portalImg, shopImg, mapButton, cornerButton, mindStoneImgs,
              stageNameLabel, stageNamePlate, stageNamePadding, cellImgPrefab, chestImgPrefab)
};
