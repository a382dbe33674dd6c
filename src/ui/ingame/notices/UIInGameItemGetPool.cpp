#include "ui/ingame/notices/UIInGameItemGetPool.h"

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/combat/DropItemData.h"
#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "stages/theater/BubblePool.h"
#include "stages/theater/TheaterManager.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/UIInGameManager.h"

REGISTER_COMPONENT(UIIngameItemGetHud)
REGISTER_COMPONENT(UIInGameItemGetPool)

namespace {

constexpr int ItemNameDigits = 10;
constexpr float LootListLift = 50;
constexpr float FindBannerTime = 2;
constexpr float ShoutGap = 8;  // between the list and what the hero says, or his head, in interface units

}  // namespace

void UIIngameItemGetHud::SetInit(UIInGameItemGetPool& inEventSender, const GameStruct::DropItemData& inDropItemData) {
    itemID = inDropItemData.itemID;
    count += inDropItemData.itemAmount;
    itemImg->SetSprite(inDropItemData.itemImg);
    itemCount->SetText(fmt::format("+{}", count));
    RestartRoutine(&UIIngameItemGetHud::Cor_AnimTime, &inEventSender);
}

Routine UIIngameItemGetHud::Cor_AnimTime(Ref<UIInGameItemGetPool> inEventSender) {
    co_await Seconds(itemAnim->clip->length);
    inEventSender->DeactiveItemHud(*this);
}

void UIInGameItemGetPool::SetInit() {
    itemQue.clear();
    battleItemRoot->Hide();
    itemGetPrefab->Hide();
    itemNewMark->Hide();
}

void UIInGameItemGetPool::ShowItemGet(const GameStruct::DropItemData& inDropItemData) {
    UIIngameItemGetHud* entry = FindEntry(entries, &UIIngameItemGetHud::itemID, inDropItemData.itemID);
    if (!entry) {
        entry = &entries.Take(*itemGetPrefab, grid->Object(), inDropItemData.itemID, ItemNameDigits);
        entry->count = 0;
    }
    Reshow(entry->Object());
    entry->SetInit(*this, inDropItemData);

    PlaceOver(grid->Object(), StageHero().hudTransform->Position(), LootListLift);
    FitUnderBanner();
    grid->Reposition();
    RestartRoutine(&UIInGameItemGetPool::Cor_KeepOffHim, grid->Object().LocalPosition(), &StageHero());
    GetBattleItem(inDropItemData);
}

const SceneObject* UIInGameItemGetPool::RowsShown() const {
    return entries.Active().empty() ? nullptr : &grid->Object();
}

std::optional<Rect> UIInGameItemGetPool::BannerBandShown() const {
    if (!battleItemRoot || !battleItemRoot->IsShown() || !battleItemBand) return std::nullopt;
    const Canvas* canvas = battleItemBand->Object().GetInParents<Canvas>();
    const Vec3 swell = battleItemBand->Object().LocalScale();
    if (!canvas || swell.x <= 0 || swell.y <= 0) return std::nullopt;
    // It swells from its middle: its box now, grown back to the whole.
    const Rect now = canvas->RectOf(*battleItemBand);
    const Vec2 half = (now.max - now.min) / Vec2{swell} / 2.0f;
    return Rect{now.Center() - half, now.Center() + half};
}

// The list stands where it was put over him for as long as it shows, out of the way of the skill's name he calls out,
// which follows him, and of his head as it is drawn, which a leap takes up into it: the name and the counts never lie
// on one another, whichever came first. Put over him beside the passives on offer, it stands right of them.
Routine UIInGameItemGetPool::Cor_KeepOffHim(Vec3 inPlace, Ref<const AHeroActor> inHero) {
    keptOff = inHero;
    while (!entries.Active().empty() && inHero) {
        grid->Object().SetLocalPosition(inPlace);
        const std::optional<Rect> put = WordBox(grid->Object());
        KeepOffHim(*inHero);
        if (put) KeepRightOfSidePanels(grid->Object(), put->Center().x);
        KeepOffHerFace(grid->Object(), inHero->actorIdx, KeptOffHim(*inHero));
        co_await NextFrame();
    }
}

void UIInGameItemGetPool::OnAfterAnimation() {
    if (!entries.Active().empty() && keptOff) KeepOffHerFace(grid->Object(), keptOff->actorIdx, KeptOffHim(*keptOff));
}

std::vector<Rect> UIInGameItemGetPool::KeptOffHim(const AHeroActor& inHero) const {
    if (!grid->Object().Parent()) return {};
    const SceneObject& space = *grid->Object().Parent();
    std::vector<Rect> kept;
    if (TheaterManager::IsInit())
        if (const BubbleSlot* shout = TheaterManager::Instance().BubbleOf(inHero.actorIdx))
            if (const std::optional<Rect> said = shout->Reach(space)) kept.push_back(*said);
    if (const Camera* uiCamera = UIInGameManager::Instance().uiCamera; uiCamera && Camera::Main())
        if (const std::optional<Rect> head = HeadOnScreen(inHero, *Camera::Main(), *uiCamera, space))
            kept.push_back(*head);
    // And off the relics' button under the small map, where the list laid aside of his words reaches it: left of it,
    // since over it stands the map's name.
    if (const std::optional<Rect> relics = RelicsButtonIn(space)) kept.push_back(*relics);
    return kept;
}

void UIInGameItemGetPool::KeepOffHim(const AHeroActor& inHero) {
    if (!grid->Object().Parent()) return;
    const std::vector<Rect> kept = KeptOffHim(inHero);
    const std::optional<Rect> relics = RelicsButtonIn(*grid->Object().Parent());
    for (size_t tries = 0; tries <= kept.size(); ++tries) {
        const std::optional<Rect> list = WordBox(grid->Object());
        if (!list) return;
        const auto crossed =
            std::ranges::find_if(kept, [&](const Rect& inBox) { return !inBox.Intersection(*list).IsEmpty(); });
        if (crossed == kept.end()) return;
        // Over it while the rows have room under the banners, else beside it, on the nearer side.
        const float lift = std::ceil(crossed->max.y + ShoutGap - list->min.y);
        const float toLeft = std::floor(crossed->min.x - ShoutGap - list->max.x);
        const float toRight = std::ceil(crossed->max.x + ShoutGap - list->min.x);
        const bool isRelics = relics && &*crossed == &kept.back();
        grid->Object().SetLocalPosition(grid->Object().LocalPosition() +
                                        (isRelics ? Axis::Right * toLeft
                                         : list->max.y + lift <= ListCeiling()
                                             ? Axis::Up * lift
                                             : Axis::Right * (-toLeft <= toRight ? toLeft : toRight)));
    }
}

float UIInGameItemGetPool::ListCeiling() const {
    return std::min(
        battleItemRoot->LocalPosition().y + battleItemBand->Object().LocalPosition().y - battleItemBand->size.y / 2,
        UIDialog::Instance().InGameBannerFoot());
}

// The rows rise from over the hero as far as the lower of the found item's plate and the in-game banner, which tells
// of a seal taken as its count rises; more kinds than fit below them stand side by side, centred over him, so that
// neither banner ever covers a count.
void UIInGameItemGetPool::FitUnderBanner() {
    const float rise = -grid->cell.y;
    const float reach = itemGetCount->Object().Parent()->LocalPosition().y + itemGetCount->size.y / 2;
    const float room = ListCeiling() - reach - grid->Object().LocalPosition().y;
    const int rows = rise > 0 && room > 0 ? int(room / rise) + 1 : 1;
    const int count = std::max<int>(1, int(entries.Active().size()));
    grid->columns = (count + rows - 1) / rows;
    // Where not even one row has room, the row stands lower, nearer his head.
    grid->Object().SetLocalPosition(grid->Object().LocalPosition() -
                                    Axis::Right * (grid->cell.x * (grid->columns - 1) / 2) +
                                    Axis::Up * std::min(0.0f, room));
}

void UIInGameItemGetPool::GetBattleItem(const GameStruct::DropItemData& inDropItemData) {
    switch (inDropItemData.itemType) {
        using enum GameDefine::ItemType;
        case Weapon:
        case Skill:
        case Relic:
        case WeaponCube:
            itemNewMark->Show();
            itemQue.push_back(inDropItemData);
            if (itemQue.size() == 1) StartRoutine(&UIInGameItemGetPool::Cor_ShowBattleItem);
            break;
        case MindStone: UIDialog::Instance().ShowInGameSlideMessage("스킬이 강화되었습니다"); break;
        default: break;
    }
}

void UIInGameItemGetPool::FillBanner(const GameStruct::DropItemData& inDropItemData) {
    const auto fill = [&](const auto& inTable, auto inImage, auto inName) {
        const auto* row = inTable[inDropItemData.itemID];
        if (!row) return;
        battleItemImg->SetSprite(row->*inImage);
        battleItemName->SetText(LocaleText(row->*inName));
    };
    const TableManager& tables = LocalPlayer::TableManager();
    switch (inDropItemData.itemType) {
        using enum GameDefine::ItemType;
        case Weapon: return fill(tables.weaponData, &TWeapon::weaponImg, &TWeapon::weaponName);
        case Skill: return fill(tables.skillData, &TSkill::skillImg, &TSkill::skillName);
        case Relic: return fill(tables.relicData, &TRelic::itemImg, &TRelic::itemName);
        default: return fill(tables.weaponCube, &TWeaponCube::cubeImg, &TWeaponCube::cubeName);
    }
}

void UIInGameItemGetPool::PutAway() {
    DeactiveUI();
    StopRoutine(&UIInGameItemGetPool::Cor_ShowBattleItem);
    itemQue.clear();
    battleItemRoot->Hide();
}

Routine UIInGameItemGetPool::Cor_ShowBattleItem() {
    while (!itemQue.empty() && !IsBackKeyLocked()) {
        battleItemRoot->Show();
        FillBanner(itemQue.front());
        SoundManager::Instance().PlaySound("Get_6");
        co_await Seconds(FindBannerTime);
        battleItemRoot->Hide();
        itemQue.pop_front();
    }
    itemQue.clear();
}
