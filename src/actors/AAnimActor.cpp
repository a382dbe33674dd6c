/*
 * Connects a moving unit to the AnimEventController found among its children, which plays its
 * clips. Setting up the unit binds the controller and then registers the idle, run and skill clips
 * with it; the playing calls and queries are passed straight on, so they need that set-up first.
 */
#include "actors/AAnimActor.h"

#include "actors/events/AnimEventController.h"
#include "data/LocalPlayer.h"

REGISTER_COMPONENT(AAnimActor)

namespace {
constexpr float RunClipSpeedPerUnit = 0.1f;
}

void AAnimActor::Init_UnitSetting(std::shared_ptr<UnitData> inUnitData) {
    // The base call stores unitData, which the lines below read because the argument has been
    // moved away.
    AMoveActor::Init_UnitSetting(std::move(inUnitData));
    BindAnimController();
    SetMotionAnim(unitData->equipMotionID);
    animEventContoller->AddAnimBySkillID(unitData->skillIDList);
}

void AAnimActor::PlayAnim(const std::string& inAnimName, WrapMode inWrapMode, float inAnimSpeed, bool isCrossFade) {
    animEventContoller->PlayAnimation(inAnimName, inWrapMode, inAnimSpeed, isCrossFade);
}

bool AAnimActor::IsPlayAnim() const {
    return animEventContoller->isPlay;
}

float AAnimActor::GetCurrentAnimLength() const {
    return animEventContoller->animLength;
}

void AAnimActor::SetAnimEndEvent(std::function<void()> inDel) {
    animEventContoller->SetAnimEndEvent(std::move(inDel));
}

float AAnimActor::MoveAnimSpeed() const {
    // A larger body runs with slower steps: at speed 5 and scale 2 this gives 5 * 0.1 / 2 = 0.25.
    return MoveSpeed() * RunClipSpeedPerUnit / unitScale;
}

void AAnimActor::SetMotionAnim(int inUnitID) {
    const TUnit* motion = LocalPlayer::TableManager().unitData[inUnitID];
    if (!motion) return Log::Missing("유닛 테이블을 못찾았습니다 - {}", inUnitID);
    animEventContoller->AddRunAnim(motion->runAnimName);
    animEventContoller->AddIdleAnim(motion->idleAnimName);
}

void AAnimActor::BindAnimController() {
    animEventContoller = Object().GetInChildren<AnimEventController>();
    animEventContoller->SetInit(this);
}
