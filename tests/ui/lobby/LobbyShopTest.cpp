/*
 * Drives the lobby shop the way a player would and checks the account afterwards. Each test starts
 * from the fixture's fresh first launch, writes balances or time stamps straight into the account,
 * opens a tab, and then either taps through the play driver or calls the shop's handlers directly.
 * Results are read from two sides: the account fields, and the texts and objects on screen. Time
 * comes from a virtual clock, so offers that depend on waiting can be set up by moving their
 * stamp. The reveal tests also measure the drawn accessory's geometry against the view.
 */
#include "data/dialog/UIDialog.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/widgets/Label.h"
#include "tests/data/GameDataFixture.h"
#include "tests/engine/Inline.h"
#include "tests/play/driver/PlayDriver.h"
#include "ui/lobby/shop/UIWorldShop.h"
#include "ui/lobby/shop/UIWorldShopBase.h"
#include "ui/lobby/shop/UIWorldWalletDirection.h"

namespace {

using GameDefine::ShopType;
// The instant, in clock ticks, at which SetUp pins the virtual clock. Tests set stamps relative to
// it or to the current virtual time, so the elapsed time is known.
constexpr int64_t Today = 639'000'000'000'000'000;
constexpr int64_t Day = 24 * 60 * Clock::TicksPerMinute;

/// The lobby shop on a canvas of its own, on a first launch.
class LobbyShop : public GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // Pinned before the game is initialised, so start-up already runs on virtual time; the
        // later comparisons with Today depend on that.
        Clock::SetVirtual(Today);
        Engine::Reset();
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        // The init routine runs as the engine steps, so it is given half a second before the shop
        // prefab is built on top of the account and tables.
        Play("wait 0.5");
        shop = MakeFromYaml("{layer: UI, with: {Canvas: {depth: 10}}, children: [{use: UIPrefab/Lobby/Shop}]}")
                   .GetInChildren<UIWorldShop>();
        shop->SetInit();
    }

    void Open(ShopType inTab) {
        // The callback adds to the fixture's counter, which is not reset between openings, so a
        // test that opens several tabs sees the sum.
        shop->ShowShop(inTab, [this] { ++updates; });
        Play("wait 0.3");
    }

    // Runs a script of commands separated by semicolons, trimming each one, so a command cannot
    // itself contain a semicolon. A command that throws is recorded as a failure with its text in
    // the trace, and the rest still run.
    void Play(std::string_view inCommands) {
        for (const std::string_view command : Text::Split(inCommands, ';')) {
            SCOPED_TRACE(command);
            EXPECT_NO_THROW(driver.Run(Text::Trim(command)));
        }
    }

    // Turns the driver's throwing "expect" into a bool, so a test can also assert that something
    // is absent. Only runtime_error counts as "not shown"; any other exception leaves the helper.
    bool Shows(const std::string& inTarget) {
        try {
            driver.Run("expect " + inTarget);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    /// Through a slot's buy button, found by the price on it, and the question.
    void Buy(const std::string& inPrice) { Play("tap " + inPrice + "; tap OkButton; wait 0.1"); }

    static AccountData& Account() { return LocalPlayer::Account(); }

    PlayDriver driver{Application::DataFolder(), 1};
    Ref<UIWorldShop> shop;
    int updates = 0;
};

TEST_F(LobbyShop, EachTabSellsForItsCurrencyAndRefusesAShortHoldingWithoutTakingIt) {
    struct Case {
        ShopType tab;
        // A pointer to member, so one loop can set and read whichever balance the tab charges.
        int64_t AccountData::*paid;
        int64_t price;
        const char* refusal;
        // A function rather than a member pointer because the ticket count needs a cast to
        // int64_t.
        std::function<int64_t()> gained;
        int64_t gain;
    };
    const Case cases[] = {
        {ShopType::Stone, &AccountData::silverCubeCount, 300, "실버 큐브가 부족합니다.",
         [] { return Account().stoneCount; }, 20},
        {ShopType::Cube, &AccountData::goldCubeCount, 10, "골드 큐브가 부족합니다.",
         [] { return Account().silverCubeCount; }, 250},
        {ShopType::Ticket, &AccountData::silverCubeCount, 100, "실버 큐브가 부족합니다.",
         [] { return static_cast<int64_t>(Account().ticketCount); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        // One short of the price, e.g. 299 silver cubes for the 300 slot, which pins the boundary
        // from below; the second purchase pins it from above.
        Account().*c.paid = c.price - 1;
        Open(c.tab);
        const int64_t before = c.gained();
        Buy(std::to_string(c.price));
        // The refusal has to be dismissed, or its dialog would still be up when the next purchase
        // taps the slot.
        Play(std::string("until shown ") + c.refusal + "; tap ConfirmButton");
        EXPECT_EQ(Account().*c.paid, c.price - 1);
        EXPECT_EQ(c.gained(), before);

        Account().*c.paid = c.price;  // exactly the price is enough
        Buy(std::to_string(c.price));
        EXPECT_EQ(Account().*c.paid, 0);
        EXPECT_EQ(c.gained(), before + c.gain);
        shop->OnCloseBtn();
    }
    // Three cases with one refused and one accepted purchase each: only the accepted ones report
    // an update.
    EXPECT_EQ(updates, 3);
}

TEST_F(LobbyShop, OffersSoldOnceShowTheirCoverAndAreRefusedAgain) {
    Open(ShopType::Ad);
    Buy("0");
    EXPECT_EQ(Account().silverCubeCount, 200);
    EXPECT_EQ(Account().accTicket, 1);
    EXPECT_TRUE(Shows("구매 완료"));
    // Calls the handler directly instead of tapping the covered slot, so the refusal is tested in
    // the purchase path and not just in what the cover hides.
    shop->Object().Find("AdTab")->Get<UIWorldShopBase>()->OnClickBuyBtn(501);
    Play("until shown 이미 구매한 상품입니다");
    EXPECT_EQ(Account().silverCubeCount, 200);
    EXPECT_EQ(Account().onlyBuyOnceShopItem[501], 1);

    Account().goldCubeCount = 15;
    shop->OnSelectTap(ShopType::Package);
    Buy("15");
    shop->Object().Find("PackageTab")->Get<UIWorldShopBase>()->OnClickBuyBtn(601);
    Play("until shown 구매 완료 상품");
    // 200 from the ad offer plus 500 from the package. A second grant of the package would have
    // made it 1200.
    EXPECT_EQ(Account().silverCubeCount, 700);
}

TEST_F(LobbyShop, TheFreeTicketsNeedTheirClockAndAVideoWatchedToTheEnd) {
    Account().ticketCount = GameDefine::maxTicketCount;
    Open(ShopType::Ticket);
    EXPECT_TRUE(Shows("MAX"));  // nothing to take while the tickets are full
    shop->OnCloseBtn();

    Account().ticketCount = 3;
    // 30 seconds of the five minutes have passed, which leaves the 00:04:30 expected below.
    Account().lastUpTicketTimeTick = Clock::NowTicks() - 30 * Clock::TicksPerSecond;
    Open(ShopType::Ticket);
    EXPECT_TRUE(Shows("00:04:30"));
    shop->OnBuyItem(401);
    Play("until shown 아이템을 얻기 위해 시간이 더 필요합니다.; tap ConfirmButton");
    shop->OnCloseBtn();

    Account().lastUpTicketTimeTick = Today - 6 * Clock::TicksPerMinute;
    Open(ShopType::Ticket);
    EXPECT_TRUE(Shows("NewMark"));
    // Closes the video after half a second. Neither the tickets nor the stamp may change, so the
    // offer stays due and can be taken again.
    Play("tap Item Get; tap OkButton; wait 0.5; tap CloseVideo; wait 0.5");
    EXPECT_EQ(Account().ticketCount, 3);
    EXPECT_EQ(Account().lastUpTicketTimeTick, Today - 6 * Clock::TicksPerMinute);

    // This time the video is left to run for 4 seconds, and the grant takes the tickets from 3 to
    // 8.
    Play("tap Item Get; tap OkButton; wait 4; until shown 무료 입장권 구매하였습니다.");
    EXPECT_EQ(Account().ticketCount, 8);
    // The new stamp is taken some way into the test's waits, so it is only bounded from below; the
    // countdown then restarts at five minutes.
    EXPECT_GE(Account().lastUpTicketTimeTick, Today);
    EXPECT_TRUE(Shows("00:05:00"));
    EXPECT_FALSE(Shows("NewMark"));
}

TEST_F(LobbyShop, FreeItemClocksTakeAClockSetBackOrYearsAheadWithoutOverflow) {
    const TWorldShop& freeTickets = *LocalPlayer::TableManager().worldShop[401];
    const TWorldShop& freeBox = *LocalPlayer::TableManager().worldShop[201];
    constexpr int64_t Year = 365 * Day;
    constexpr int64_t FiveMinutes = 5 * Clock::TicksPerMinute;
    constexpr int64_t Far = std::numeric_limits<int64_t>::max();
    const struct {
        int64_t sinceStamp;  // how long ago the clock was stamped; Far and -Far stand for garbage stamps
        bool isDue;
        const char* shown;
    } cases[] = {
        {FiveMinutes, true, "Item Get"},  // due on the minute
        {FiveMinutes - 1, false, nullptr},
        {-3 * Day, false, "00:05:00"},  // the clock was set back three days: whole days are not shown
        {40 * Year, true, "Item Get"},  // or it is decades ahead
        {-Far, false, nullptr},
        {Far, true, "Item Get"},
    };
    // Keeps the tab away from its full state, which would show MAX instead of a countdown or the
    // button.
    Account().ticketCount = 0;
    for (const auto& [sinceStamp, isDue, shown] : cases) {
        SCOPED_TRACE(sinceStamp);
        const int64_t now = Clock::NowTicks();
        // The two extremes are assigned directly: computing now - (-Far) would itself overflow a
        // signed 64-bit value, and the lowest stamp makes a plain now - stamp overflow in the code
        // under test.
        Account().lastUpTicketTimeTick = sinceStamp == Far    ? std::numeric_limits<int64_t>::min()
                                         : sinceStamp == -Far ? Far
                                                              : now - sinceStamp;
        // Asked before Open, while no time has passed since the stamp was set.
        EXPECT_EQ(shop->IsAbleGetTimeItem(freeTickets), isDue);
        Open(ShopType::Ticket);
        if (shown) {
            EXPECT_TRUE(Shows(shown));
        }
        shop->OnCloseBtn();
    }
    // The box keeps its own stamp, separate from the tickets', and is due after 240 minutes.
    Account().lastUpShopAccTime = Clock::NowTicks() - 240 * Clock::TicksPerMinute;
    EXPECT_TRUE(shop->IsAbleGetTimeItem(freeBox));
    // An item without a free clock is never due, whatever the stamps say.
    EXPECT_FALSE(shop->IsAbleGetTimeItem(*LocalPlayer::TableManager().worldShop[101]));
}

TEST_F(LobbyShop, AnAccessoryBoxShowsWhatItDrewAndIsRefusedBeforePaymentWhenItCouldDrawNothing) {
    Account().silverCubeCount = 400;
    Open(ShopType::Acc);
    Buy("400");
    Play("wait 1.5; shot shop_acc_reveal");
    EXPECT_EQ(Account().silverCubeCount, 0);
    int drawn = 0;
    // Skips the default accessory, which is no proof of a draw; zero therefore means that nothing
    // was drawn.
    for (const auto& [id, count] : Account().accCollectionKey)
        if (id != GameDefine::DefaultAccID) drawn = id;
    ASSERT_NE(drawn, 0);
    EXPECT_TRUE(
        Shows(LocalPlayer::LocaleManager().GetLocaleString(LocalPlayer::TableManager().accData[drawn]->accName)));
    Play("tap AccRevealClose");

    // Off the accessory tab a box is granted like any goods: a banner and no reveal.
    const auto copies = [] {
        // Sums copies instead of counting entries, because drawing an accessory already owned adds
        // a copy and no new entry. Empty entries count as zero.
        int total = 0;
        for (const auto& [id, acc] : Account().accCollections) total += acc ? acc->accCount : 0;
        return total;
    };
    const int before = copies();
    shop->OnSelectTap(ShopType::Stone);
    Account().silverCubeCount = 400;
    shop->OnBuyItem(203);
    Play("until shown 깜짝 상자 구매하였습니다.");
    EXPECT_FALSE(Shows("AccRevealClose"));
    EXPECT_EQ(Account().silverCubeCount, 0);
    EXPECT_EQ(copies(), before + 1);

    // Raises each head accessory to five copies, the point at which the box has nothing left to
    // draw. The entry is tested for null before its count is read.
    for (const TAcc* acc : LocalPlayer::TableManager().accData.GetAllTable())
        if (acc->accType == GameDefine::AccType::Head)
            while (!Account().accCollections[acc->id] || Account().accCollections[acc->id]->accCount < 5)
                Account().AddAccCollection(acc->id);
    Account().stoneCount = 35;
    shop->OnBuyItem(204);  // a box of head accessories
    Play("until shown 모든 악세서리를 획득하셔서 더이상 획득이 불가능합니다");
    EXPECT_EQ(Account().stoneCount, 35);
    // Uses contains, as a lookup by index could create the very entry whose absence is being
    // checked.
    EXPECT_FALSE(Account().onlyBuyOnceShopItem.contains(204));
}

TEST_F(LobbyShop, TheRevealFitsAnAuraOfParticlesAloneIntoItsView) {
    Open(ShopType::Acc);
    SceneObject* model = shop->Object().Find("AccReveal/AccStage/AccModel");
    ASSERT_NE(model, nullptr);
    // Each aura in turn is the one accessory not owned yet, so the box of any kind draws it.
    const auto all = LocalPlayer::TableManager().accData.GetAllTable();
    for (const TAcc* acc : all)
        if (acc->accType != GameDefine::AccType::Effect && !Account().accCollections[acc->id])
            Account().AddAccCollection(acc->id);
    int auras = 0;
    for (const TAcc* acc : all) {
        if (acc->accType != GameDefine::AccType::Effect) continue;
        SCOPED_TRACE(acc->accModelPath);
        for (const TAcc* other : all)
            if (other->accType == GameDefine::AccType::Effect && other != acc && !Account().accCollections[other->id])
                Account().AddAccCollection(other->id);
        Account().silverCubeCount = 400;
        Buy("400");
        Play("wait 1.5");
        ASSERT_TRUE(Account().accCollections[acc->id]);
        // A model with mesh blocks is not measured here; this test is about particles alone.
        if (!model->GetAllInChildren<MeshRenderer>().empty()) {  // fitted by its blocks
            Play("tap AccRevealClose");
            continue;
        }
        const auto emitters = model->GetAllInChildren<ParticleEmitter>();
        ASSERT_FALSE(emitters.empty());
        // Measured on the turning stand, in the units of the stage that the camera stands in.
        const Mat4 toModel = glm::inverse(model->WorldMatrix());
        for (const ParticleEmitter* emitter : emitters) {
            // The inverse matrix cancels the stand's turn, as a square box at 45 degrees would
            // otherwise measure about 1.41 times wider. It cancels the model's scale too, so that
            // is multiplied back in.
            const Vec3 across = emitter->StartBounds().Transformed(toModel * emitter->Object().WorldMatrix()).Size() *
                                model->LocalScale();
            EXPECT_LE(std::max(across.x, across.z), 2.2f);  // what the reveal's camera sees across
            EXPECT_GT(across.x, 0.5f);                      // and not shrunk to a dot
        }
        ++auras;
        if (auras == 1) Play("shot shop_aura_reveal");
        Play("tap AccRevealClose");
    }
    // Fails if no model reached the measurement, in which case the loop would have checked
    // nothing.
    EXPECT_GT(auras, 0);
}

TEST_F(LobbyShop, ASecondLaunchFindsWhatTheFirstBought) {
    Account().silverCubeCount = 1500;
    Open(ShopType::Stone);
    // The label carries a thousands separator, so the price must be written as it is shown.
    Buy("1,500");
    Launch();
    EXPECT_EQ(LocalPlayer::Account().stoneCount, 110);
    EXPECT_EQ(LocalPlayer::Account().silverCubeCount, 0);
    EXPECT_EQ(LocalPlayer::Account().onlyBuyOnceShopItem[102], 1);
}

TEST_F(LobbyShop, TheWalletCountsUpInTwentiethsAndEndsOnTheAmount) {
    Open(ShopType::Stone);
    auto& wallet = *shop->Object().Find("StoneFx")->Get<UIWorldWalletDirection>();
    const Label& count = *shop->Object().Find("StoneFx")->Find("Count")->Get<Label>();
    // The step is the amount divided by 20 in whole numbers, and the last step jumps to the
    // amount. 40 climbs by 2; 30 climbs by 1 to 19 and then shows 30; 7 has a step of 0, so it
    // shows 0 until the final 7.
    const struct {
        int amount;
        std::vector<std::string> shown;
    } cases[] = {
        {40, {"2",  "4",  "6",  "8",  "10", "12", "14", "16", "18", "20",
              "22", "24", "26", "28", "30", "32", "34", "36", "38", "40"}},
        {30, {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
              "11", "12", "13", "14", "15", "16", "17", "18", "19", "30"}},
        {7, {"0", "7"}},
    };
    for (const auto& [amount, expected] : cases) {
        wallet.StartDirection(amount);
        std::vector<std::string> shown;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            // Steps single frames so that no short-lived text is missed. Repeats are dropped,
            // which is why the many zeros for 7 appear once.
            Engine::Step();
            if (count.Object().IsShown() && (shown.empty() || shown.back() != count.Text()))
                shown.push_back(count.Text());
        }
        EXPECT_EQ(shown, expected) << amount;
        // The counter must have hidden itself within the 360 frames, so the next amount starts
        // clean.
        EXPECT_FALSE(count.Object().IsShown());
    }
}

TEST_F(LobbyShop, EveryWonAccessoryStaysInTheRevealsViewThroughAWholeTurn) {
    Open(ShopType::Acc);
    SceneObject* model = shop->Object().Find("AccReveal/AccStage/AccModel");
    SceneObject* eye = shop->Object().Find("AccReveal/AccStage/AccCamera");
    ASSERT_NE(model, nullptr);
    ASSERT_NE(eye, nullptr);
    const Camera& camera = *eye->Get<Camera>();
    const auto all = LocalPlayer::TableManager().accData.GetAllTable();
    for (const TAcc* acc : all) {
        SCOPED_TRACE(acc->accModelPath);
        // Every other one is owned, so a box of any kind draws this one.
        Account().accCollections.erase(acc->id);
        // Works together with the erase above: after the first round the others are already owned,
        // and the erase alone makes this accessory the missing one.
        for (const TAcc* other : all)
            if (other != acc && !Account().accCollections[other->id]) Account().AddAccCollection(other->id);
        Account().silverCubeCount = 400;
        Buy("400");
        ASSERT_TRUE(Account().accCollections[acc->id]);

        // The blocks, or for an aura of particles alone where its particles start.
        std::vector<std::pair<const SceneObject*, Bounds>> parts;
        for (const MeshRenderer* renderer : model->GetAllInChildren<MeshRenderer>())
            if (renderer->mesh) parts.emplace_back(&renderer->Object(), renderer->mesh->bounds);
        if (parts.empty())
            for (const ParticleEmitter* emitter : model->GetAllInChildren<ParticleEmitter>())
                parts.emplace_back(&emitter->Object(), emitter->StartBounds());
        // Without this, an empty list would pass everything below: low would stay 1 and high 0,
        // which lie inside the view and average to exactly 0.5.
        ASSERT_FALSE(parts.empty());

        // A whole turn of the stand is 4 s; the float of a hand piece is shorter.
        Vec2 low{1}, high{0};
        // 42 steps of 0.1 s make 4.2 s, slightly more than one full turn.
        for (int step = 0; step < 42; ++step) {
            Play("wait 0.1");
            for (const auto& [part, bounds] : parts) {
                // The matrix is read anew at each step because the part moves. The result is an
                // axis-aligned box around the turned one, so it can be larger than the part but
                // not smaller.
                const Bounds seen = bounds.Transformed(part->WorldMatrix());
                for (int corner = 0; corner < 8; ++corner) {
                    // The three bits of the corner number choose max or min for x, y and z; corner
                    // 5, for example, is max x, min y, max z.
                    const Vec3 point{corner & 1 ? seen.max.x : seen.min.x, corner & 2 ? seen.max.y : seen.min.y,
                                     corner & 4 ? seen.max.z : seen.min.z};
                    const Vec3 at = camera.WorldToViewport(point);
                    low = glm::min(low, Vec2{at});
                    high = glm::max(high, Vec2{at});
                }
            }
        }
        // The view spans 0 to 1 on both axes, and low and high cover all the sampled steps. A
        // sweep from 0.1 to 0.8 has its middle at 0.45 and passes the centring check; one from 0.1
        // to 0.7 has it at 0.4 and fails.
        EXPECT_GE(low.x, 0.0f);
        EXPECT_GE(low.y, 0.0f);
        EXPECT_LE(high.x, 1.0f);
        EXPECT_LE(high.y, 1.0f);
        // Turned about its own middle, it sweeps about the middle of the view, where the glow is.
        EXPECT_NEAR((low.x + high.x) / 2, 0.5f, 0.08f);
        EXPECT_NEAR((low.y + high.y) / 2, 0.5f, 0.08f);
        Play("tap AccRevealClose");
    }
}

}  // namespace
