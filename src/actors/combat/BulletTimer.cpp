/*
 * Drops the time scale by an amount set for each kind of event, waits, then raises it frame by
 * frame to 1. StartBullet sets the flag of its kind and restarts the one routine, so a newer slow
 * motion takes over from a running one. The flags stay set until that routine ends, and through
 * them a higher kind holds off the lower ones.
 */
#include "actors/combat/BulletTimer.h"

#include "stages/GameSceneManager.h"

REGISTER_COMPONENT(BulletTimer)

namespace {

constexpr float ZoomInSpeed = 8;
constexpr float ZoomBackSpeed = 0.05f;

constexpr struct {
    float timeScale, waitTime, speed;
    float zoom;  // 0 leaves the camera alone
} SlowMotions[] = {
    {0.2f, 0.1f, 4, 0},     // HeroHit
    {0.1f, 0.05f, 20, 10},  // ActionHit
    {0.2f, 0.15f, 10, 0},   // ChanSkill
    {0.2f, 0.5f, 2, 15},    // HeroDie
    {0.1f, 0.3f, 4, 15},    // ClearStage
};

}  // namespace

bool BulletTimer::IsAbleBullet(BulletType inType) const {
    // Only the flags above inType are searched, so a kind can restart itself: ActionHit (1) looks
    // at 2 to 4.
    return std::find(bulletCheck.begin() + int(inType) + 1, bulletCheck.end(), true) == bulletCheck.end();
}

void BulletTimer::OnDestroy() {
    if (std::ranges::count(bulletCheck, true) > 0) Time::SetScale(1);
}

void BulletTimer::StartBullet(BulletType inType) {
    if (!IsAbleBullet(inType)) return;

    const auto& kind = SlowMotions[size_t(inType)];
    if (kind.zoom != 0) GameSceneManager::Instance().ZoomCamera(kind.zoom, ZoomInSpeed);
    // A blow that lands in the frame of a pause does not lift the pause.
    if (Time::Scale() > 0) Time::SetScale(kind.timeScale);
    speed = kind.speed;
    waitTime = kind.waitTime;
    bulletCheck[size_t(inType)] = true;
    RestartRoutine(&BulletTimer::Cor_Bullet);
}

Routine BulletTimer::Cor_Bullet() {
    co_await Seconds(waitTime);
    for (;; co_await NextFrame()) {
        if (Time::Scale() > 0) Time::SetScale(Time::Scale() + Time::Delta() * speed);
        if (Time::Scale() > 1) break;
    }
    // The last step overshoots, so the scale is put at exactly 1.
    Time::SetScale(1);
    bulletCheck = {};
    GameSceneManager::Instance().ZoomCamera(0, ZoomBackSpeed);
}
