#include "ui/ingame/map/UIInGameMapHud.h"

#include "actors/AHeroActor.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "data/services/EffectChecker.h"
#include "data/services/EffectManager.h"
#include "data/services/SoundManager.h"
#include "data/tables/TStage.h"
#include "engine/dungeon/GridModel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "stages/dungeon/RoomFinder.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"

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
    if (!hasMap) return;

    GameSceneManager& stage = GameSceneManager::Instance();
    const RoomFinder& rooms = *stage.RoomFinder();
    mapButton->onClick = cornerButton->onClick = [this] { OnChangeMapType(); };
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
    for (const Vec3& place : inChestPos)
        MarkPlace(chestImgs.Take(*chestImgPrefab, *imgRoot), GameDefine::Teleport::Chest, place);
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
    if (!isSmallType) OnChangeMapType();
    GameSceneManager::Instance().OnMoveHero(inWorldPos);
    CallLater(TeleportEffectDelay, TeleportEffect);
}
