/*
 * Plays the gain of a currency as two routines side by side: one counts a label up and finally
 * hides the root, the other launches the coins one after another. Each coin then runs its own
 * routine, which bursts out, flies to its end point, plays a sound and hides the coin. The count
 * and the coins share no state, so their timings match only through the constants.
 */
#include "ui/lobby/shop/UIWorldWalletDirection.h"

#include "data/services/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"

REGISTER_COMPONENT(UIWorldWalletDirection)
REGISTER_COMPONENT(UIWorldWalletDirectionSlot)

namespace {

constexpr float CountDelay = 1;
constexpr float CountStepSeconds = 0.05f;
constexpr float ShowTotalSeconds = 3;
constexpr float LaunchGap = 0.05f;
constexpr float FlightHalf = 0.5f;  // the burst, then the flight home
constexpr float BurstScale = 3;

RandomStream& CoinScatter() {
    static RandomStream stream(7);
    return stream;
}

}  // namespace

void UIWorldWalletDirection::SetInit() {
    root->Hide();
}

// The step is a whole-number division, so the count may fall short of the amount: 50 gives steps
// of 2, and an amount below 20 gives steps of 0.
void UIWorldWalletDirection::StartDirection(int inAmount) {
    upValue = inAmount / CountSteps;
    curValue = 0;
    amount = inAmount;
    root->Show();
    // Coins and label may still be visible from a run that was cut short; each is shown again when
    // its turn comes.
    for (const Ref<UIWorldWalletDirectionSlot>& coin : walletSlot) coin->Object().Hide();
    addCountLabel->Object().Hide();
    StopAllRoutines();
    StartRoutine(&UIWorldWalletDirection::Cor_StartDirection);
    StartRoutine(&UIWorldWalletDirection::Cor_UpWalletDirection);
}

Routine UIWorldWalletDirection::Cor_StartDirection() {
    co_await Seconds(CountDelay);
    addCountLabel->Object().Show();
    // Runs 19 times, one less than CountSteps, and leaves the last step to the exact amount. With
    // 50 the label climbs to 38 and then shows 50.
    for (int step = 1; step < CountSteps; ++step) {
        curValue += upValue;
        addCountLabel->SetText(std::to_string(curValue));
        co_await Seconds(CountStepSeconds);
    }
    addCountLabel->SetText(std::to_string(amount));
    // After the 1 second delay and 19 steps of 0.05 seconds, the root hides about 4.95 seconds
    // after the start.
    co_await Seconds(ShowTotalSeconds);
    root->Hide();
}

Routine UIWorldWalletDirection::Cor_UpWalletDirection() {
    for (const Ref<UIWorldWalletDirectionSlot>& coin : walletSlot) {
        coin->Object().Show();
        coin->StartDirection();
        co_await Seconds(LaunchGap);
    }
    co_await NextFrame();
}

void UIWorldWalletDirectionSlot::StartDirection() {
    // A coin launched again in mid-flight would otherwise have two routines moving it.
    StopAllRoutines();
    StartRoutine(&UIWorldWalletDirectionSlot::Cor_Direction);
}

Routine UIWorldWalletDirectionSlot::Cor_Direction() {
    SceneObject& coin = Object();
    coin.SetLocalScale(Vec3{BurstScale});
    coin.SetLocalPosition(Vec3{0});
    // Each coin draws its own offset from one shared stream, so the coins spread out above the
    // start point and to both sides.
    const Vec3 offset = Axis::Up * static_cast<float>(CoinScatter().Range(80, 120)) +
                        Axis::Right * static_cast<float>(CoinScatter().Range(-100, 100));
    Tween::Scale(coin, Vec3{BurstScale}, 0.01f);
    Tween::Position(coin, startPos + offset, FlightHalf, Ease::Out);
    // The waits equal the tween lengths, so the flight home starts as the burst ends and the coin
    // hides on arrival, one second after launch.
    co_await Seconds(FlightHalf);

    Tween::Position(coin, endPos, FlightHalf, Ease::In);
    Tween::Scale(coin, Vec3{1}, FlightHalf);
    co_await Seconds(FlightHalf);
    SoundManager::Instance().PlaySound("Get_1", 1);
    coin.Hide();
}
