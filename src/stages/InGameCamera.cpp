#include "stages/InGameCamera.h"

#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(InGameCamera)

namespace {

constexpr float BossBlendSpeed = 0.2f;
constexpr float BossShowStep = 0.2f;  // share of the way each frame
constexpr float WinStep = 0.01f;
constexpr Vec3 WinOffset{6, 2.2f, 12.8f};
constexpr float WinLookHeight = 2;
constexpr float SightHeight = 1.5f;  // of the hero's middle, which the following modes keep in sight
// In a boss fight the root looks at the boss, who stands on the floor: up or down only a little, but as he lands right
// on it a look at him would tip it over, and the view that it carries with it under the floor.
constexpr float RootMostPitch = 10;
constexpr float LensMostPitch = 80;  // short of straight down, where it would have no side to face
// The fight's view faces along the line from the hero to the boss. Where the two stand close, a step of either swings
// that line far round, and where they stand on one spot it has no way at all: the view turns after it less the nearer
// they stand, and not at all within a body's width of each other; and never faster than a player can follow.
constexpr float BearingHeldWithin = 1.5f;
constexpr float BearingFollowedFrom = 5;
constexpr float BearingMostTurnSpeed = 90;  // degrees a second
// A share of what is left of the turn each frame would creep on for ever, and where the two stand close it is a small
// share: turned far round, the view would still drift a hair each frame ten seconds on. The last degrees it turns at
// no less than this, and then stands still.
constexpr float BearingLeastTurnSpeed = 2;  // degrees a second

// The fight's view looks on at the boss, but never so far off the hero that he would stand in the picture's sides or
// foot, where the stick and the buttons lie, or under the bars along its top: as a dash or a rush carries the two apart
// faster than the view comes round after the boss, it turns as much more as keeps him within this much of the picture,
// its middle by width, from the bottom by height.
constexpr float HeroMostAside = 0.2f;
constexpr float HeroLowest = 0.2f, HeroHighest = 0.75f;

/// Swings a vector round the origin toward another while blending its length.
Vec3 SlerpVector(const Vec3& inFrom, const Vec3& inTo, float inT) {
    const Vec3 axis = Normalized(glm::cross(inFrom, inTo));
    if (axis == Vec3{0}) return Lerp(inFrom, inTo, inT);
    const Vec3 direction = AngleAxis(Angle(inFrom, inTo) * inT, axis) * Normalized(inFrom);
    return direction * Lerp(glm::length(inFrom), glm::length(inTo), inT);
}

void TurnToward(SceneObject& ioObject, const Vec3& inPoint, float inShare) {
    ioObject.SetRotation(Slerp(ioObject.Rotation(), LookRotation(inPoint - ioObject.Position()), inShare));
}

/// Turns toward the point as TurnToward does, but round the upright and up or down apart, so that it never rolls: a
/// swing to a point behind goes round the upright, and a point nearly over or under it tips it no further than
/// inMostPitch. Round the upright it faces along inBearing where one is given, by inBearingShare of the turn and no
/// more than inMostYaw radians, nor less than inLeastYaw where it is turning at all.
void TurnUprightToward(SceneObject& ioObject, const Vec3& inPoint, float inShare, float inMostPitch,
                       const Vec3* inBearing = nullptr, float inBearingShare = 0,
                       float inMostYaw = std::numbers::pi_v<float>, float inLeastYaw = 0) {
    const Vec3 facing = ioObject.Forward(), toPoint = inPoint - ioObject.Position();
    const Vec3 along = inBearing ? *inBearing : toPoint;
    const float yaw = std::atan2(facing.x, facing.z), pitch = std::atan2(facing.y, glm::length(Flat(facing)));
    const float flat = glm::length(Flat(toPoint));
    const float mostPitch = glm::radians(inMostPitch);
    // A point right over or under it has no side to turn to.
    const float toYaw = glm::length(Flat(along)) > 1e-3f ? std::atan2(along.x, along.z) : yaw;
    const float toPitch = std::clamp(std::atan2(toPoint.y, flat), -mostPitch, mostPitch);
    const float turn = std::remainder(toYaw - yaw, 2 * std::numbers::pi_v<float>);
    const float share = Clamp01(inBearing ? inBearingShare : inShare);
    const float step = share > 0 ? std::min(std::max(std::abs(turn) * share, inLeastYaw), std::abs(turn)) : 0;
    const float nextYaw = yaw + std::copysign(std::min(step, inMostYaw), turn);
    const float nextPitch = Lerp(std::clamp(pitch, -mostPitch, mostPitch), toPitch, inShare);
    ioObject.SetRotation(LookRotation(
        {std::cos(nextPitch) * std::sin(nextYaw), std::sin(nextPitch), std::cos(nextPitch) * std::cos(nextYaw)}));
}

/// Where the point stands in the picture of a lens with that many units aside and up at one unit ahead, seen from the
/// object's place as it faces inFacing: 0 to 1 across and up; behind it, beyond either side.
Vec2 InPicture(const SceneObject& inEye, const Quat& inFacing, const Vec2& inHalfExtent, const Vec3& inPoint) {
    const Vec3 seen = glm::conjugate(inFacing) * (inPoint - inEye.Position());
    if (seen.z <= 1e-3f) return Vec2{-1};
    return Vec2(seen) / seen.z / inHalfExtent * 0.5f + 0.5f;
}

/// Turns the eye, upright, the least way toward the point that brings it within the frame of the picture.
void KeepInFrame(SceneObject& ioEye, const Vec2& inHalfExtent, const Vec3& inPoint) {
    const auto isFramed = [&](const Quat& inFacing) {
        const Vec2 at = InPicture(ioEye, inFacing, inHalfExtent, inPoint);
        return std::abs(at.x - 0.5f) <= HeroMostAside && at.y >= HeroLowest && at.y <= HeroHighest;
    };
    if (isFramed(ioEye.Rotation())) return;
    const Vec3 facing = ioEye.Forward(), toPoint = Normalized(inPoint - ioEye.Position());
    if (glm::length(Flat(toPoint)) < 1e-3f) return;  // right under it: no upright way to face it
    const auto facingAt = [&](float inShare) { return LookRotation(Normalized(Lerp(facing, toPoint, inShare))); };
    float out = 0, in = 1;
    for (int step = 0; step < 12; ++step) {
        const float half = (out + in) / 2;
        (isFramed(facingAt(half)) ? in : out) = half;
    }
    ioEye.SetRotation(facingAt(in));
}

}  // namespace

void InGameCamera::StopMode() {
    StopAllRoutines();
    shakeTr->SetLocalPosition(Vec3{0});
    KeepHeroInSight(false);
}

void InGameCamera::KeepHeroInSight(bool inIsOn) {
    if (Camera* lens = shakeTr->Get<Camera>()) {
        const bool isKept = inIsOn && traceTarget;
        lens->keptInSight = isKept ? std::optional(traceTarget->Position() + Axis::Up * SightHeight) : std::nullopt;
        lens->keptInSightOf = isKept ? traceTarget : Ref<SceneObject>{};
        lens->keptInSightRise = SightHeight;
    }
}

void InGameCamera::SetBaiscCamera(SceneObject& inHero, bool isImmediate) {
    StopMode();
    traceTarget = &inHero;
    if (isImmediate) {
        cameraTr->SetLocalPosition(basicCameraPos->LocalPosition());
        cameraTr->SetLocalRotation(basicCameraPos->LocalRotation());
        cameraRootTr->SetPosition(AheadOfHero(1));
    }
    StartRoutine(&InGameCamera::Cor_TraceTarget);
    StartRoutine(&InGameCamera::Cor_ChangeBasicCamera);
}

void InGameCamera::SetBossCamera(SceneObject& inHero, SceneObject& inBoss) {
    StopMode();
    traceTarget = &inHero;
    bossTarget = &inBoss;
    bossBoom = cameraTr->LocalPosition();
    easeBack = 1;
    StartRoutine(&InGameCamera::Cor_TraceBossTarget);
    StartRoutine(&InGameCamera::Cor_ChangeBossCamera);
}

void InGameCamera::SetBossShowCamera() {
    StopMode();
    StartRoutine(&InGameCamera::Cor_BossShowCamera);
}

void InGameCamera::SetWinCamera() {
    StopMode();
    StartRoutine(&InGameCamera::Cor_WinCamera);
}

Vec3 InGameCamera::AheadOfHero(float inSteps) const {
    return traceTarget->Position() + traceTarget->Forward() * (forwardValue * inSteps);
}

// One step of a critically damped spring.
void InGameCamera::DampRootToward(const Vec3& inPoint) {
    const float stiffness = 2 / traceSpeed;
    const float decay = std::exp(-stiffness * Time::Delta());
    const Vec3 gap = cameraRootTr->Position() - inPoint;
    const Vec3 drift = (velocity_2 + gap * stiffness) * Time::Delta();
    velocity_2 = (velocity_2 - drift * stiffness) * decay;
    cameraRootTr->SetPosition(inPoint + (gap + drift) * decay);
}

Vec3 InGameCamera::EaseOutWay() const {
    return bossEaseBackWay == Vec3{0} ? bossBoom : Normalized(bossEaseBackWay) * glm::length(bossBoom);
}

// The view looks at the boss's feet. Leaping, he springs high over them, and the view, which turns after him gently,
// would lose his head over the picture's top: it eases out along bossEaseBackWay, turned as it is, just as far as keeps
// the top of him under bossHeadRoom, which also draws the hero in toward the middle, away from the buttons at the
// sides.
float InGameCamera::BossEaseBack() const {
    const Camera* lens = shakeTr->Get<Camera>();
    if (!lens) return 1;
    float top = -std::numeric_limits<float>::max();
    for (const MeshRenderer* renderer : bossTarget->GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Bounds box = renderer->mesh->bounds.Transformed(renderer->Object().WorldMatrix());
        if (box.Size().y > 0.1f) top = std::max(top, box.max.y);  // a mark on the floor is left out
    }
    if (top < bossTarget->Position().y) return 1;
    // In the lens's frame: the top of the boss over his feet, seen from its pose, and a boom's length of the way out.
    const Quat toLens = glm::inverse(cameraTr->Rotation());
    const Vec3 head = toLens * (Vec3{bossTarget->Position().x, top, bossTarget->Position().z} -
                                cameraRootTr->Position() - cameraRootTr->Rotation() * bossBoom);
    const Vec3 out = toLens * (cameraRootTr->Rotation() * EaseOutWay());
    // The top stands at the picture's edge where its height is that share of its depth.
    const float edge = std::tan(glm::radians(lens->fieldOfView) / 2) * (2 * bossHeadRoom - 1);
    // Eased out by s booms, head.y - s * out.y = edge * (head.z - s * out.z).
    const float gain = edge * out.z - out.y;
    if (gain >= 0) return 1;
    return 1 + std::clamp((edge * head.z - head.y) / gain, 0.0f, bossMostEaseBack - 1);
}

Routine InGameCamera::Cor_TraceTarget() {
    while (traceTarget) {
        DampRootToward(AheadOfHero(1));
        TurnToward(*cameraTr, AheadOfHero(2), basicRotationSpeed);
        cameraTr->SetLocalPosition(basicCameraPos->LocalPosition() + basicCameraPos->Forward() * zoom);
        KeepHeroInSight(true);
        co_await NextFrame();
    }
}

Routine InGameCamera::Cor_ChangeBasicCamera() {
    for (float t = 0; t < 1;) {
        t += Time::Delta();
        cameraTr->SetLocalPosition(Lerp(cameraTr->LocalPosition(), basicCameraPos->LocalPosition(), t));
        cameraTr->SetLocalRotation(Slerp(cameraTr->LocalRotation(), basicCameraPos->LocalRotation(), t));
        cameraRootTr->SetRotation(Slerp(cameraRootTr->Rotation(), NoRotation, t));
        co_await NextFrame();
    }
}

Routine InGameCamera::Cor_TraceBossTarget() {
    while (traceTarget && bossTarget) {
        const Vec3 boss = bossTarget->Position();
        const Vec3 drop = Axis::Up * (Distance(boss, traceTarget->Position()) * limitBossMinusPosY);
        DampRootToward(AheadOfHero(1) + drop);
        const Vec3 bearing = Flat(boss - traceTarget->Position());
        const float following =
            Clamp01((glm::length(bearing) - BearingHeldWithin) / (BearingFollowedFrom - BearingHeldWithin));
        TurnUprightToward(*cameraRootTr, boss, bossRotationSpeed, RootMostPitch, &bearing,
                          bossRotationSpeed * following, glm::radians(BearingMostTurnSpeed) * Time::Delta(),
                          glm::radians(BearingLeastTurnSpeed) * Time::Delta());
        TurnUprightToward(*cameraTr, boss, bossRotationSpeed, LensMostPitch);
        easeBack = std::max(BossEaseBack(), easeBack - bossEaseInSpeed * Time::Delta());
        cameraTr->SetLocalPosition(bossBoom + EaseOutWay() * (easeBack - 1));
        if (const Camera* lens = shakeTr->Get<Camera>())
            KeepInFrame(*cameraTr, lens->HalfExtentAt(1), traceTarget->Position() + Axis::Up * SightHeight);
        KeepHeroInSight(true);
        co_await NextFrame();
    }
}

Routine InGameCamera::Cor_ChangeBossCamera() {
    for (float t = 0; t < 1;) {
        t += Time::Delta() * BossBlendSpeed;
        bossBoom = Lerp(bossBoom, bossCameraPos->LocalPosition(), std::min(t, 1.0f));
        co_await NextFrame();
    }
}

Routine InGameCamera::Cor_BossShowCamera() {
    while (true) {
        cameraTr->SetPosition(SlerpVector(cameraTr->Position(), bossShowCameraPos->Position(), BossShowStep));
        cameraTr->SetRotation(Slerp(cameraTr->Rotation(), bossShowCameraPos->Rotation(), BossShowStep));
        co_await NextFrame();
    }
}

Routine InGameCamera::Cor_WinCamera() {
    cameraTr->SetParent(traceTarget);
    while (traceTarget) {
        cameraTr->SetLocalPosition(SlerpVector(cameraTr->LocalPosition(), WinOffset, WinStep));
        cameraTr->LookAt(traceTarget->Position() + Axis::Up * WinLookHeight);
        KeepHeroInSight(true);  // where the fight ended at a wall, the view beside him lies beyond it
        co_await NextFrame();
    }
}

void InGameCamera::ChangeZoom(float inValue, float inSpeed) {
    if (zoom != inValue) RestartRoutine(&InGameCamera::Cor_Zoom, inValue, inSpeed);
}

// Counts frames rather than scaled time, so that it keeps its pace in slow motion.
Routine InGameCamera::Cor_Zoom(float inValue, float inSpeed) {
    const float step = Time::FixedStep * inSpeed;
    for (float t = step; t <= 1; t += step) {
        zoom = Lerp(zoom, inValue, t);
        co_await NextFrame();
    }
    zoom = inValue;
}

void InGameCamera::ShakeCamera(float inAmount, float inDuration) {
    RestartRoutine(&InGameCamera::Cor_Shake, inAmount, inDuration);
}

Routine InGameCamera::Cor_Shake(float inAmount, float inDuration) {
    RandomStream jitter(Time::FrameCount());
    for (float remaining = inDuration; remaining > 0;) {
        remaining -= Time::Delta();
        if (Time::Delta() > 0)
            shakeTr->SetLocalPosition(Lerp(Vec3{0}, jitter.InsideUnitSphere() * inAmount, remaining / inDuration));
        co_await NextFrame();
    }
    shakeTr->SetLocalPosition(Vec3{0});
}
