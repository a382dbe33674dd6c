/*
 * Sells the rows of the shop table over several tabs and grants what they return. OnBuyItem keeps
 * the row in currentShopTable, checks it, and either takes the price through PayPrice or shows a
 * video; both ways end in GetShopItem, which reads that same row, adds the goods to the account,
 * saves it and refreshes the views. curTapType tells which tab is shown, with Max for none, and
 * isAdSubscribed lets a finished video grant only while the shop is open. The helpers at the top
 * measure a won model so that it fits the reveal.
 */
#include "ui/lobby/shop/UIWorldShop.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <optional>

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"
#include "ui/common/WidgetChores.h"
#include "ui/lobby/shop/UIWorldShopBase.h"
#include "ui/lobby/shop/UIWorldWalletDirection.h"
#include "voxel/model/AccManager.h"

REGISTER_COMPONENT(UIWorldShop)

namespace {

using GameDefine::ShopBuyType;
using GameDefine::ShopType;

constexpr int ShopTypeCount = static_cast<int>(ShopType::Max);
// In the units of the reveal's camera, which sees 2.2 across: how tall the won model stands, and how wide it may be
// seen as it turns.
constexpr float RevealModelHeight = 1.6f;
constexpr float RevealModelAcross = 2.0f;

struct Currency {
    ShopBuyType buyType;
    int shortText;  // the refusal when the holding is below the price
};
constexpr Currency Currencies[] = {
    {ShopBuyType::Stone, 952500},       // "보석 큐브가 부족합니다."
    {ShopBuyType::SliverCube, 952501},  // "실버 큐브가 부족합니다."
    {ShopBuyType::GoldCube, 952502},    // "골드 큐브가 부족합니다."
    {ShopBuyType::AccTicket, 952503},   // "뽑기 티켓이 부족합니다."
};
constexpr int NotYetText = 952504;   // "아이템을 얻기 위해 시간이 더 필요합니다."
constexpr int NoVideoText = 952505;  // "광고를 시청 할 수 없습니다. 인터넷 연결을 확인해주세요"
constexpr int BoughtText = 952510;   // "{0} 구매하였습니다."

/// The account's holding that a buy type pays from, or null for none.
int64_t* Holding(AccountData& ioAccount, ShopBuyType inBuyType, int64_t& outTickets) {
    switch (inBuyType) {
        case ShopBuyType::Stone: return &ioAccount.stoneCount;
        case ShopBuyType::SliverCube: return &ioAccount.silverCubeCount;
        case ShopBuyType::GoldCube: return &ioAccount.goldCubeCount;
        // The ticket count is held as an int, so the pointer leads to a 64-bit copy, and the
        // caller has to write the payment back, as PayPrice does.
        case ShopBuyType::AccTicket: outTickets = ioAccount.accTicket; return &outTickets;
        default: return nullptr;
    }
}

bool IsAccBox(GameDefine::ItemType inItemType) {
    return inItemType == GameDefine::ItemType::CubeAccBox || inItemType == GameDefine::ItemType::StoneAccBox;
}

/// The box of a model's blocks in the space of its stand, or for a model of particles alone, an aura, of where its
/// particles start.
std::optional<Bounds> StandBox(const SceneObject& inModel, const Mat4& inToStand) {
    std::optional<Bounds> box;
    const auto include = [&](const Bounds& inPart, const SceneObject& inPartObject) {
        // Each part goes through its own world matrix and then into the stand's space, so the
        // scale and turn that the stand has at the moment don't affect the measure.
        const Bounds part = inPart.Transformed(inToStand * inPartObject.WorldMatrix());
        if (!box) box = part;
        box->Include(part.min);
        box->Include(part.max);
    };
    for (const MeshRenderer* renderer : inModel.GetAllInChildren<MeshRenderer>())
        if (renderer->mesh) include(renderer->mesh->bounds, renderer->Object());
    // Particles count only when no mesh was found, so an effect on a solid model doesn't widen its
    // box.
    if (!box)
        for (const ParticleEmitter* emitter : inModel.GetAllInChildren<ParticleEmitter>())
            include(emitter->StartBounds(), emitter->Object());
    return box;
}

/// Centres a model on its stand and scales the stand so that, as the stand turns about its upright, the model is at
/// most `inHeight` tall and `inAcross` wide. The box covers the whole of every sway and float of the model's parts, so
/// that a piece that floats by the hand turns about its own middle, not its grip.
void FitOnStand(SceneObject& ioModel, SceneObject& ioStand, float inHeight, float inAcross) {
    const Mat4 toStand = glm::inverse(ioStand.WorldMatrix());
    std::vector<std::pair<SceneObject*, Transform>> moved;
    const auto tweens = ioModel.GetAllInChildren<Tween>();
    // The poses are noted before the first ShowAt moves anything, so they can be put back after
    // the sampling. An object with two tweens is noted twice with the same pose.
    for (const Tween* tween : tweens) moved.emplace_back(&tween->Object(), tween->Object().Local());
    std::optional<Bounds> box;
    for (const float at : {0.0f, 0.5f, 1.0f}) {
        for (Tween* tween : tweens) tween->ShowAt(at);
        if (const std::optional<Bounds> part = StandBox(ioModel, toStand)) {
            if (!box) box = part;
            box->Include(part->min);
            box->Include(part->max);
        }
    }
    for (auto& [object, pose] : moved) object->SetLocal(pose);
    if (!box) return;
    const Vec3 size = box->Size();
    // This replaces the model's position, so it centres only a model that was at the stand's
    // origin when measured, as Cor_ShopAcc sees to.
    ioModel.SetLocalPosition(-box->Center());
    // Turned about its middle, its widest seen side is the diagonal of its footprint.
    const float height = size.y / inHeight, across = std::hypot(size.x, size.z) / inAcross;
    // A box 0.8 wide, 3.2 tall and 0.6 deep gives height 3.2 / 1.6 = 2 and across 1.0 / 2.0 = 0.5.
    // The larger, 2, sets the scale to 0.5, and the model is seen 1.6 tall and 0.5 across. A small
    // model is scaled up the same way, and a box of no size leaves the scale alone, as there is
    // nothing to divide by.
    if (const float largest = std::max(height, across); largest > 0) ioStand.SetLocalScale(Vec3{1 / largest});
}

// The kind of accessory a box holds comes from the row's productName; a name that is no AccType
// gives Max.
GameDefine::AccType BoxAccType(const TWorldShop& inRow) {
    return ParseEnum<GameDefine::AccType>(inRow.productName).value_or(GameDefine::AccType::Max);
}

}  // namespace

// Negative minutes count as 0, and the widening to 64 bits comes before the multiplication. The
// limit is tested by subtraction, because inClock + wait could itself overflow: with 10 ticks left
// below the maximum and a wait of 600, the result is the maximum.
int64_t UIWorldShop::DueTicks(int64_t inClock, int inMinutes) {
    const int64_t wait = static_cast<int64_t>(std::max(inMinutes, 0)) * Clock::TicksPerMinute;
    return inClock > std::numeric_limits<int64_t>::max() - wait ? std::numeric_limits<int64_t>::max() : inClock + wait;
}

int64_t UIWorldShop::TimeItemClock(const TWorldShop& inRow) {
    const AccountData& account = LocalPlayer::Account();
    switch (inRow.shopType) {
        case ShopType::Acc: return account.lastUpShopAccTime;
        case ShopType::Ticket: return account.lastUpTicketTimeTick;
        default: return 0;
    }
}

void UIWorldShop::SetInit() {
    std::vector<std::vector<const TWorldShop*>> rows(ShopTypeCount);
    // A row whose type is outside 0 to Max - 1 is listed on no tab.
    for (const TWorldShop* row : LocalPlayer::TableManager().worldShop.GetAllTable())
        if (const int tab = static_cast<int>(row->shopType); tab >= 0 && tab < ShopTypeCount) rows[tab].push_back(row);

    for (int tab = 0; tab < ShopTypeCount && tab < static_cast<int>(shopTapButton.size()); ++tab)
        StaticFunction::SetEvent(shopTapButton[tab]->onClick, this, &UIWorldShop::OnSelectTap,
                                 static_cast<ShopType>(tab));
    closeButton->onClick = [this] { OnCloseBtn(); };
    accDirectionCloseButton->onClick = [this] { OnCloseAccDirection(); };
    for (int tab = 0; tab < ShopTypeCount && tab < static_cast<int>(shopManagers.size()); ++tab)
        shopManagers[tab]->SetInit(*this, std::move(rows[tab]));

    accDirectionRoot->Hide();
    ParkWindow(*root);
}

void UIWorldShop::ShowShop(ShopType inShopType, UpdateEvent inUpdateEvent) {
    BackKeyManager::Instance().PushPopup(this);
    accDirectionRoot->Hide();
    StopAllRoutines();
    updateEvent = std::move(inUpdateEvent);
    root->Show();

    // OnCloseBtn resets curTapType to Max, so an opening after a close builds its tab anew. A call
    // for the tab already shown leaves the list as it is.
    if (inShopType != curTapType) {
        curTapType = inShopType;
        SetShopType();
    }
    UpdateWallet();
    isAdSubscribed = true;
    for (UIWorldWalletDirection* direction : {sliverCubeDirection.Get(), goldCubeDirection.Get(), stoneDirection.Get()})
        direction->SetInit();
    StopAllRoutines();
    SetNewMark();
}

void UIWorldShop::OnSelectTap(ShopType inShopType) {
    if (inShopType == curTapType) return;
    curTapType = inShopType;
    SetShopType();
}

void UIWorldShop::SetShopType() {
    // The tabs are closed before the range check, so a type without a tab, such as Max, shows none
    // rather than the last one.
    for (const Ref<UIWorldShopBase>& tab : shopManagers) tab->DisableShop();
    const int shown = static_cast<int>(curTapType);
    if (shown < 0 || shown >= static_cast<int>(shopManagers.size())) return;
    shopManagers[shown]->ShowShop();
    if (shown < static_cast<int>(shopTapButton.size())) MoveMark(*tapSelectMark, *shopTapButton[shown]);
}

void UIWorldShop::BackKeyResponse() {
    if (accDirectionRoot->IsShown())
        OnCloseAccDirection();
    else
        OnCloseBtn();
}

void UIWorldShop::OnCloseBtn() {
    BackKeyManager::Instance().RemovePopup(this);
    StopAllRoutines();
    curTapType = ShopType::Max;
    for (const Ref<UIWorldShopBase>& tab : shopManagers) tab->DisableShop();
    // From here on a video that ends grants nothing until ShowShop sets the flag again.
    isAdSubscribed = false;
    updateEvent = nullptr;
    root->Hide();
}

bool UIWorldShop::IsAbleGetTimeItem(const TWorldShop& inRow) const {
    // Only these two tabs have a clock stamp. For them itemPrice is read as a wait in minutes:
    // with 30, the item is due from exactly 30 minutes after the stamp.
    if (inRow.shopType != ShopType::Acc && inRow.shopType != ShopType::Ticket) return false;
    return Clock::NowTicks() >= DueTicks(TimeItemClock(inRow), inRow.itemPrice);
}

bool UIWorldShop::CanDrawAcc(const TWorldShop& inRow) const {
    const bool isBox = std::ranges::any_of(
        inRow.returnItems, [](const TWorldShop::ReturnItem& inItem) { return IsAccBox(inItem.returnItemType); });
    if (!isBox || StaticFunction::IsAbleAcquireAcc(BoxAccType(inRow))) return true;
    UIDialog::Instance().ShowSlideMessage(AllAccsHeldText);
    return false;
}

bool UIWorldShop::PayPrice(const TWorldShop& inRow) {
    AccountData& account = LocalPlayer::Account();
    int64_t tickets = 0;
    // The row must be paid from one of the four holdings, as the switch in OnBuyItem sees to; for
    // Time there is no holding and the pointer would be null.
    int64_t* holding = Holding(account, inRow.needItemType, tickets);
    if (*holding < inRow.itemPrice) {
        for (const Currency& currency : Currencies)
            if (currency.buyType == inRow.needItemType) UIDialog::Instance().ShowConfirmMessage(currency.shortText);
        return false;
    }
    *holding -= inRow.itemPrice;
    // With 5 tickets and a price of 3, the subtraction only brought the local copy to 2, and this
    // puts it into the account. Stones and cubes were already changed in place.
    if (inRow.needItemType == ShopBuyType::AccTicket) account.accTicket = static_cast<int>(tickets);
    return true;
}

void UIWorldShop::OnBuyItem(int inShopID) {
    const TWorldShop* row = LocalPlayer::TableManager().worldShop.GetTable(inShopID);
    if (!row) return;
    // Kept for GetShopItem, which takes no argument and, for a free item, runs from the video's
    // callback. The check that follows comes before payment, so a refused box costs nothing and
    // starts no video.
    currentShopTable = row;
    if (!CanDrawAcc(*row)) return;

    switch (row->needItemType) {
        case ShopBuyType::Stone:
        case ShopBuyType::SliverCube:
        case ShopBuyType::GoldCube:
        case ShopBuyType::AccTicket:
            if (PayPrice(*row)) GetShopItem();
            return;
        case ShopBuyType::Time: {
            if (!IsAbleGetTimeItem(*row)) return UIDialog::Instance().ShowConfirmMessage(NotYetText);
            const bool isReady = VideoAds::IsReady();
            Log::Info("Show ADS : {}", isReady);
            if (!isReady) return UIDialog::Instance().ShowSlideMessage(NoVideoText);
            // The callbacks can run after this method has returned, so they hold a Ref and test it
            // rather than use a bare this.
            const Ref<UIWorldShop> shop = this;
            VideoAds::Show(
                [shop] {
                    if (shop) shop->RewardedAdCompletedHandler();
                },
                [shop] {
                    if (shop) shop->RewardedAdSkippedHandler();
                });
            return;
        }
        default: return;
    }
}

void UIWorldShop::RewardedAdCompletedHandler() {
    if (!isAdSubscribed || !currentShopTable) return;
    AccountData& account = LocalPlayer::Account();
    // Stamped before GetShopItem, so that its save covers the new stamp and its SetNewMark already
    // counts the new wait. A skipped video leaves the clock as it was, and the item stays due.
    if (currentShopTable->shopType == ShopType::Acc) account.lastUpShopAccTime = Clock::NowTicks();
    if (currentShopTable->shopType == ShopType::Ticket) account.lastUpTicketTimeTick = Clock::NowTicks();
    GetShopItem();
}

void UIWorldShop::RewardedAdSkippedHandler() {
    if (!isAdSubscribed) return;
    Log::Info("Rewarded ad was skipped. The user should NOT be rewarded.");
}

void UIWorldShop::GetShopItem() {
    const TWorldShop& row = *currentShopTable;
    AccountData& account = LocalPlayer::Account();
    // A first grant creates the entry at 0 and makes it 1. The tabs that sell a row once look only
    // at whether the entry exists.
    ++account.onlyBuyOnceShopItem[row.id];

    for (const TWorldShop::ReturnItem& item : row.returnItems) {
        const int amount = item.returnItemAmount;
        switch (item.returnItemType) {
            using enum GameDefine::ItemType;
            case SilverCube:
                account.silverCubeCount += amount;
                sliverCubeDirection->StartDirection(amount);
                break;
            case GoldCube:
                account.goldCubeCount += amount;
                goldCubeDirection->StartDirection(amount);
                break;
            case Stone:
                account.stoneCount += amount;
                stoneDirection->StartDirection(amount);
                break;
            case Ticket: account.ticketCount += amount; break;
            case AccTicket: account.accTicket += amount; break;
            case CubeAccBox:
            case StoneAccBox: {
                const int accID = StaticFunction::GetNewAccCollectionID(BoxAccType(row));
                if (accID == GameDefine::InvalidID) {
                    // Refused before payment where it can be foreseen; a box that still finds nothing ends here.
                    UIDialog::Instance().ShowSlideMessage(AllAccsHeldText);
                    return;
                }
                account.AddAccCollection(accID);
                // The accessory is already in the account by now and the reveal only shows it. A
                // box granted while another tab is shown gets the sound and message below instead.
                if (curTapType == ShopType::Acc) StartRoutine(&UIWorldShop::Cor_ShopAcc, accID, item.returnItemType);
                break;
            }
            default: break;
        }
    }

    Analytics::LogEvent("SHOP_CONFIRM", "RESULT", row.id);
    Social::LogAppEvent(fmt::format("SHOPID_{}", row.id));
    UpdateWallet();
    // One save covers the whole grant: the price or clock stamp, the count and the goods. It comes
    // before the slots and the callback, so they run on an account already saved.
    LocalPlayer::LocalData().SaveAccountData();
    if (const int shown = static_cast<int>(curTapType); shown >= 0 && shown < static_cast<int>(shopManagers.size()))
        shopManagers[shown]->UpdateShopItems();
    if (updateEvent) updateEvent();
    if (curTapType != ShopType::Acc) {
        SoundManager::Instance().PlaySound("ExpBuff", 1);
        UIDialog::Instance().ShowSlideMessage(
            fmt::format(fmt::runtime(LocaleText(BoughtText)), LocaleText(row.itemName)));
    }
    SetNewMark();
}

void UIWorldShop::UpdateWallet() {
    const AccountData& account = LocalPlayer::Account();
    silverCubeCountLabel->SetText(CountText(account.silverCubeCount));
    goldCubeCountLabel->SetText(CountText(account.goldCubeCount));
    stoneCountLabel->SetText(CountText(account.stoneCount));
}

// Nothing here watches the clock: the marks are worked out when the shop opens and after a grant,
// and only from rows paid with Time.
void UIWorldShop::SetNewMark() {
    for (const TWorldShop* row : LocalPlayer::TableManager().worldShop.GetAllTable()) {
        if (row->needItemType != ShopBuyType::Time) continue;
        if (row->shopType == ShopType::Acc) accNewMark->SetActive(IsAbleGetTimeItem(*row));
        if (row->shopType == ShopType::Ticket) ticketNewMark->SetActive(IsAbleGetTimeItem(*row));
    }
}

Routine UIWorldShop::Cor_ShopAcc(int inAccID, GameDefine::ItemType inItemType) {
    const TAcc* acc = LocalPlayer::TableManager().accData.GetTable(inAccID);
    accDirectionRoot->SetLocalPosition(Vec3{0});
    Reshow(*accDirectionRoot);
    normalChest->Hide();
    heroChest->Hide();
    accNameLabel->SetText(acc ? LocaleText(acc->accName) : "");
    (inItemType == GameDefine::ItemType::CubeAccBox ? normalChest : heroChest)->Show();

    if (accObject) {
        // The last model goes back to AccManager here and not when the reveal closes, which only
        // hides it, so accObject refers to it until the next draw.
        AccManager::Instance().DeactiveAcc(*accObject);
        accObject = nullptr;
    }
    if (SceneObject* model = acc ? AccManager::Instance().LoadAcc(acc->accModelPath) : nullptr) {
        model->Show();
        model->SetParent(accObjectRoot.Get(), false);
        // Clears whatever pose the model comes with, since FitOnStand measures it from the stand's
        // origin.
        model->SetLocal({});
        StaticFunction::ChangeLayer(*model, accObjectRoot->layer);
        FitOnStand(*model, *accObjectRoot, RevealModelHeight, RevealModelAcross);
        accObject = model;
    }
    co_return;
}

void UIWorldShop::OnCloseAccDirection() {
    accDirectionRoot->Hide();
}
