/*
 * Shows the weapon view, where the player chooses which default weapon the run starts with, and
 * fills the collection grids beside it. SetInit must come first: it stores the screen and the
 * hero, wires the input and builds the lists once, so ShowWeapon only has to renew the mark and
 * the panel. A click travels from a slot through its eventSender to OnSelectWeapon, which writes
 * the run's weapon data, changes the hero's weapon and then redraws. The equipped weapon is read
 * from LocalPlayer each time, so the view holds no second copy that could fall out of step.
 */
#include "ui/lobby/gear/UIWorldWeaponManager.h"

#include "actors/AHeroActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/records/WeaponData.h"
#include "data/widgets/UICustomButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "ui/common/WidgetChores.h"
#include "ui/common/cards/UIWeaponInform.h"
#include "ui/lobby/dungeon/UIWorldDungeonScreen.h"
#include "ui/lobby/gear/UIWorldWeaponCollection.h"

REGISTER_COMPONENT(UIWorldWeaponSlot)
REGISTER_COMPONENT(UIWorldWeaponManager)

namespace {

// Dereferences unitData and weaponData untested, so a run with an equipped weapon must exist
// before the view is built or shown.
const WeaponData& EquippedWeapon() {
    return *LocalPlayer::GamePlayInfo().unitData->weaponData;
}

}  // namespace

void UIWorldWeaponSlot::SetInit(UIWorldWeaponManager& inEventSender, const std::shared_ptr<WeaponData>& inWeaponData) {
    selectMark->Hide();
    weaponData = inWeaponData;
    eventSender = &inEventSender;
    // Kept public on the slot so that the manager can match marks by UID without reaching into the
    // weapon data.
    weaponUID = weaponData->weaponUID;
    slotButon->onClick = [this] { OnSeletSlot(); };
    SetInform();
}

void UIWorldWeaponSlot::SetInform() {
    itemImg->SetSprite(weaponData->weaponTable->weaponImg);
    weaponName->SetText(LocaleText(weaponData->weaponTable->weaponName));
}

void UIWorldWeaponSlot::SetSelectMark(bool isActive) {
    selectMark->SetActive(isActive);
}

void UIWorldWeaponSlot::OnSeletSlot() {
    if (eventSender) eventSender->OnSelectWeapon(weaponUID);
}

void UIWorldWeaponManager::SetInit(UIWorldDungeonScreen& inEventSender, AHeroActor& inTarget) {
    eventSender = &inEventSender;
    target = &inTarget;
    weaponSlotPrefab->Hide();
    dungeonButton->onClick = [this] { OnDungeonBtn(); };
    modelDrag->onDragEvent = [this](Vec2 inDelta) { OnModelDrag(inDelta); };
    CreateWeaponList();

    collectionSlotPrefab->Hide();
    rewardSlotPrefab->Hide();
    CreateWeaponRewardSlot();
    CreateCollectionSlot();
    ParkWindow(*weaponRoot);
}

void UIWorldWeaponManager::CreateWeaponList() {
    DeactiveWeaponList();
    int place = 0;
    for (const std::shared_ptr<WeaponData>& weapon : LocalPlayer::GamePlayInfo().defaultWeaponData)
        slots.Take(*weaponSlotPrefab, grid->Object(), ++place, 3).SetInit(*this, weapon);
    LayOutList(*grid, *scrollView);
    // The marks can only be set once the slots are taken from the pool, because SelectWeaponMark
    // walks the active ones.
    SelectWeaponMark(EquippedWeapon().weaponUID);
}

void UIWorldWeaponManager::CreateWeaponRewardSlot() {
    constexpr size_t FirstGridLines = 6;
    const auto lines = LocalPlayer::TableManager().weaponCollectionData.GetAllTable();
    for (size_t i = 0; i < lines.size(); ++i) {
        // With eight lines, indices 0 to 5 go to the first grid and indices 6 and 7 to the second.
        Grid& rewardGrid = i < FirstGridLines ? *rewardGrid_1 : *rewardGrid_2;
        SceneObject& slot = StaticFunction::AddChild(*rewardSlotPrefab, rewardGrid.Object());
        slot.Show();
        // Zero padding makes the names sort as text in table order: 0000002 comes before 0000010,
        // while plain 10 would come before 2.
        slot.name = fmt::format("{:07}", i + 1);
        slot.Get<UIWorldWeaponCollectionRewardSlot>()->SetInit(*this, *lines[i]);
    }
    rewardGrid_1->Reposition();
    rewardGrid_2->Reposition();
}

void UIWorldWeaponManager::CreateCollectionSlot() {
    for (int k = 0; k < WeaponCollection::GridSize * WeaponCollection::GridSize; ++k) {
        SceneObject& slot = StaticFunction::AddChild(*collectionSlotPrefab, collectionGrid->Object());
        auto& collectionSlot = *slot.Get<UIWorldWeaponCollectionSlot>();
        // UpdateInform takes no argument, so the slot must know its weapon ID before the call.
        collectionSlot.weaponID = WeaponCollection::GridWeaponID(k);
        collectionSlot.UpdateInform();
        slot.Show();
        slot.name = std::to_string(collectionSlot.weaponID);
    }
    collectionGrid->Reposition();
}

void UIWorldWeaponManager::ShowWeapon() {
    // Pairs with RemovePopup in DisableWindow; in between, the back key acts like the dungeon
    // button.
    BackKeyManager::Instance().PushPopup(this);
    weaponRoot->Show();
    SelectWeaponMark(EquippedWeapon().weaponUID);
    SetWeaponInform();
    if (AGoddessActor* goddess = GameSceneManager::Instance().goddessActor.Get())
        goddess->ShowHelpPage(GameDefine::HelpPage::Weapon);
}

void UIWorldWeaponManager::DisableWindow() {
    BackKeyManager::Instance().RemovePopup(this);
    weaponRoot->Hide();
}

void UIWorldWeaponManager::OnDungeonBtn() {
    eventSender->OnChangeDungeonBtn();
}

void UIWorldWeaponManager::OnSelectWeapon(int64_t inWeaponUID) {
    // Choosing the weapon already in hand changes nothing, so the hero's weapon is not set again.
    if (EquippedWeapon().weaponUID == inWeaponUID) return;
    const auto& weapons = LocalPlayer::GamePlayInfo().defaultWeaponData;
    const auto chosen =
        std::ranges::find_if(weapons, [&](const auto& inWeapon) { return inWeapon->weaponUID == inWeaponUID; });
    if (chosen == weapons.end()) return;

    // The run's data must change before SetWeaponInform, which reads the equipped weapon back from
    // it.
    LocalPlayer::GamePlayInfo().unitData->weaponData = *chosen;
    target->ChangeWeapon((*chosen)->weaponTable->id);
    SetWeaponInform();
    SelectWeaponMark(inWeaponUID);
}

void UIWorldWeaponManager::SelectWeaponMark(int64_t inWeaponUID) {
    // Each active slot is set either on or off, so the former mark goes out in the same pass.
    for (UIWorldWeaponSlot* slot : slots.Active()) slot->SetSelectMark(slot->weaponUID == inWeaponUID);
}

void UIWorldWeaponManager::SetWeaponInform() {
    selectWeaponInform->SetWeaponInform(EquippedWeapon());
}

void UIWorldWeaponManager::OnModelDrag(Vec2 inDelta) {
    // Only the horizontal part of the drag counts; the minus sign turns the model by -5 for a drag
    // of +5.
    target->myTransform->Rotate({0, -inDelta.x, 0});
}
