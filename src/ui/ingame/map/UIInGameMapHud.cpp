#include "ui/ingame/map/UIInGameMapHud.h"

#include <limits>
#include <optional>

#include "actors/AHeroActor.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "data/services/EffectChecker.h"
#include "data/services/EffectManager.h"
#include "data/services/SoundManager.h"
#include "data/tables/TStage.h"
#include "engine/dungeon/GridModel.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "stages/dungeon/RoomFinder.h"
#include "stages/objects/ItemChest.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(UIInGameMapHud)

namespace {

constexpr float MapUnitsPerWorldUnit = 4;
constexpr float CellOverlap = 1.04f;  // closes the seams between neighbours
constexpr float IconReach = 100;      // how far from a cell's middle a place may lie, in map units
constexpr int MaxIconNudges = 8;      // a crowd of icons round one spot is left as it is after so many
constexpr float RevealPeriod = 0.5f;
constexpr float SmallMapMoveValue = 2, BigMapMoveValue = 1;
constexpr float SmallMapCheckDistance = 200, BigMapCheckDistance = 100;
constexpr float TeleportEffectDelay = 0.3f;
constexpr float TeleportEffectScale = 5;

/// By GameDefine::Teleport.
constexpr std::array JumpQuestions{
    "포탈 위치로 이동하시겠습니까?",
    "상점 위치로 이동하시겠습니까?",
    "해당 상자 위치로 이동하시겠습니까?",
    "해당 봉인석 위치로 이동하시겠습니까?",
};

Vec3 FromAbove(const Vec3& inWorld) {
    return {inWorld.x, inWorld.z, 0};
}

/// Where a chest marked at a place stands: a chest is set down off the middle of its room, to one side of the mark.
std::optional<Vec3> ChestNear(const Vec3& inMark) {
    constexpr float ChestReach = 30;  // farther than a chest stands from its mark, nearer than the next mark
    std::optional<Vec3> nearest;
    for (const ItemChest* chest : World::FindAll<ItemChest>()) {
        const Vec3 at = chest->Object().Position();
        if (chest->Object().IsShown() && Distance(Flat(at), Flat(inMark)) < ChestReach &&
            (!nearest || Distance(Flat(at), Flat(inMark)) < Distance(Flat(*nearest), Flat(inMark))))
            nearest = at;
    }
    return nearest;
}

/// The corner or side by which an icon of this size hangs from its mark so that it is drawn over the spot, which lies
/// so far from the mark in the world.
Pivot PivotToward(const Vec2& inIconSize, const Vec3& inOffset) {
    const Vec2 spot = Vec2{inOffset.x, inOffset.z} * MapUnitsPerWorldUnit;
    Pivot best = Pivot::Center;
    float least = std::numeric_limits<float>::max();
    for (const Pivot pivot : {Pivot::TopLeft, Pivot::Top, Pivot::TopRight, Pivot::Left, Pivot::Center, Pivot::Right,
                              Pivot::BottomLeft, Pivot::Bottom, Pivot::BottomRight}) {
        const float distance = glm::length(inIconSize * (Vec2{0.5f} - PivotShare(pivot)) - spot);
        if (distance < least) least = distance, best = pivot;
    }
    return best;
}

void TeleportEffect() {
    const AHeroActor* hero = GameSceneManager::Instance().heroActor;
    if (!hero) return;
    EffectChecker* effect =
        EffectManager::Instance().CreateEffectOnChild("MagicPillarBlastYellow", hero->myTransform, TeleportEffectScale);
    if (effect) effect->Object().SetLocalRotation(Euler(-90, 0, 0));
}

}  // namespace

void UIInGameMapHud::SetInit() {
    DeactiveMapHud();
    const bool hasMap = StageKind() == GameDefine::StageType::Normal;
    root->SetActive(hasMap);
    // A stage with no map keeps none open from the one before, which would take the back key for itself.
    if (!hasMap) {
        isSmallType = true;
        return;
    }

    GameSceneManager& stage = GameSceneManager::Instance();
    const RoomFinder& rooms = *stage.RoomFinder();
    mapButton->onClick = cornerButton->onClick = [this] {
        if (!IsUnderAWindow()) OnChangeMapType();
    };
    stageNameLabel->SetText(LocaleText(stage.stageTable->title));
    stageNamePlate->size.x = stageNameLabel->PrintedSize().x + 2 * stageNamePadding;

    CreateMapImg(*rooms.GridModel(), rooms.allCell);
    CreateChestImg(rooms.chestPos);
    MarkPlace(*portalImg, GameDefine::Teleport::Portal, rooms.endRoomPos);
    MarkPlace(*shopImg, GameDefine::Teleport::Shop, rooms.shopPos);
    CreateMindStone(rooms.mindStonePos);
    SpreadIcons();
    cellImgPrefab->Hide();
    chestImgPrefab->Hide();

    isSmallType = false;
    OnChangeMapType();
    StartRoutine(&UIInGameMapHud::Cor_DrawActorPos, StageHero().myTransform);
    StartRoutine(&UIInGameMapHud::Cor_CheckCellImg);
}

void UIInGameMapHud::DeactiveMapHud() {
    StopAllRoutines();
    cellImgs.ReturnAll();
    chestImgs.ReturnAll();
    checkMapImgList.clear();
}

void UIInGameMapHud::CreateMapImg(const GridModel& inModel, const std::vector<DungeonCell>& inCells) {
    for (const DungeonCell& cell : inCells) {
        Sprite& image = cellImgs.Take(*cellImgPrefab, *imgRoot);
        const Vec2 extent = FromAbove(inModel.GridToWorld(Vec3(cell.size)));
        image.size = glm::trunc(extent * CellOverlap) * MapUnitsPerWorldUnit;
        image.Object().SetLocalPosition(FromAbove(inModel.GridToWorld(cell.Center())) * MapUnitsPerWorldUnit);
        image.Object().Hide();
        checkMapImgList.push_back(&image.Object());
    }
}

void UIInGameMapHud::CreateChestImg(const std::vector<Vec3>& inChestPos) {
    // The jump goes to the mark, but the icon shows the chest where it stands, on the side of the mark that the hero
    // sees it on when he lands there.
    for (const Vec3& place : inChestPos) {
        Button& icon = chestImgs.Take(*chestImgPrefab, *imgRoot);
        MarkPlace(icon, GameDefine::Teleport::Chest, place);
        Widget& image = *icon.Object().Get<Widget>();
        const std::optional<Vec3> chest = ChestNear(place);
        image.pivot = chest ? PivotToward(image.size, *chest - place) : chestImgPrefab->Get<Widget>()->pivot;
    }
}

void UIInGameMapHud::CreateMindStone(const std::vector<Vec3>& inMindStonePos) {
    for (size_t i = 0; i < mindStoneImgs.size(); ++i) {
        const bool exists = i < inMindStonePos.size();
        mindStoneImgs[i]->Object().SetActive(exists);
        if (exists) MarkPlace(*mindStoneImgs[i], GameDefine::Teleport::MindStone, inMindStonePos[i]);
    }
}

void UIInGameMapHud::MarkPlace(Button& ioIcon, GameDefine::Teleport inType, const Vec3& inWorldPos) {
    ioIcon.Object().SetParent(&NearestCellImg(inWorldPos), false);
    StaticFunction::ZeroSetting(ioIcon.Object());
    ioIcon.onClick = [this, inType, inWorldPos] {
        UIDialog::Instance().ShowOkCancelMessage(JumpQuestions[static_cast<size_t>(inType)],
                                                 [this, inWorldPos] { ConfirmMoveTeleportPos(inWorldPos); });
    };
}

SceneObject& UIInGameMapHud::NearestCellImg(const Vec3& inWorldPos) const {
    const Vec3 point = FromAbove(inWorldPos) * MapUnitsPerWorldUnit;
    SceneObject* nearest = checkMapImgList.at(0);
    float least = IconReach;
    for (SceneObject* image : checkMapImgList) {
        const float distance = Distance(image->LocalPosition(), point);
        if (distance < least) least = distance, nearest = image;
    }
    return *nearest;
}

void UIInGameMapHud::SpreadIcons() {
    std::vector<const Widget*> marked;
    const auto spread = [&](const Button& inIcon) {
        if (!inIcon.Object().IsActive()) return;
        const Widget& icon = *inIcon.Object().Get<Widget>();
        for (int nudge = 0; nudge < MaxIconNudges; ++nudge) {
            const Rect box = icon.RectIn(*imgRoot);
            const auto covered = std::ranges::find_if(marked, [&](const Widget* inOther) {
                const Vec2 overlap = box.Intersection(inOther->RectIn(*imgRoot)).Size();
                return overlap.x > 0 && overlap.y > 0;
            });
            if (covered == marked.end()) break;
            const Rect other = (*covered)->RectIn(*imgRoot);
            // Away from the other's middle, along the side that asks the shorter way.
            const Vec2 away{box.Center().x >= other.Center().x ? other.max.x - box.min.x : other.min.x - box.max.x,
                            box.Center().y >= other.Center().y ? other.max.y - box.min.y : other.min.y - box.max.y};
            const Vec2 step = std::abs(away.x) <= std::abs(away.y) ? Vec2{away.x, 0} : Vec2{0, away.y};
            const Vec3 shift = imgRoot->ToWorldPoint(Vec3{step, 0}) - imgRoot->ToWorldPoint(Vec3{0});
            inIcon.Object().SetPosition(inIcon.Object().Position() + shift);
        }
        marked.push_back(&icon);
    };
    for (const Ref<Button>& chest : chestImgs.Active())
        if (chest) spread(*chest);
    spread(*portalImg);
    spread(*shopImg);
    for (const Ref<Button>& stone : mindStoneImgs) spread(*stone);
}

Routine UIInGameMapHud::Cor_DrawActorPos(Ref<SceneObject> inTargetTr) {
    while (inTargetTr) {
        imgRoot->SetLocalPosition(-FromAbove(inTargetTr->Position()) * currentMapMoveValue);
        co_await NextFrame();
    }
}

Routine UIInGameMapHud::Cor_CheckCellImg() {
    co_await Seconds(RevealPeriod);
    while (RevealNearCell()) {
    }
    while (!checkMapImgList.empty()) {
        co_await Seconds(RevealPeriod);
        RevealNearCell();
    }
}

bool UIInGameMapHud::RevealNearCell() {
    const auto cell = std::ranges::find_if(checkMapImgList, [this](const SceneObject* inImage) {
        return glm::length(actorPoint->ToLocalPoint(inImage->Position())) < checkDistance;
    });
    if (cell == checkMapImgList.end()) return false;
    (*cell)->Show();
    checkMapImgList.erase(cell);
    return true;
}

// The seal stone's panel and the merchant's window cover the map as they cover the stage: its buttons and its key do
// nothing while one is open, rather than open the big map behind it.
bool UIInGameMapHud::IsUnderAWindow() {
    return UIInGameManager::IsInit() && UIInGameManager::Instance().IsStageWindowOpen();
}

bool UIInGameMapHud::ShowSmall() {
    if (isSmallType) return false;
    OnChangeMapType();
    return true;
}

void UIInGameMapHud::OnChangeMapType() {
    isSmallType = !isSmallType;
    root->SetLocalPosition(isSmallType ? smallPos : bigPos);
    root->SetLocalScale(Vec3{isSmallType ? smallScale : bigScale});
    imgRoot->SetLocalScale(Vec3{isSmallType ? smallImgSize : bigImgSize});
    currentMapMoveValue = isSmallType ? SmallMapMoveValue : BigMapMoveValue;
    checkDistance = isSmallType ? SmallMapCheckDistance : BigMapCheckDistance;
    informMark->SetActive(!isSmallType);
    if (isSmallType)
        scrollView->ResetPosition();
    else
        SoundManager::Instance().PlaySound("UI/Inven_1");
}

void UIInGameMapHud::ConfirmMoveTeleportPos(Vec3 inWorldPos) {
    // Where to go is chosen: the big map gives the stage back, as the corner button would.
    ShowSmall();
    GameSceneManager::Instance().OnMoveHero(inWorldPos);
    CallLater(TeleportEffectDelay, TeleportEffect);
}
