#include "actors/cast/AGoddessActor.h"

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "stages/GameSceneManager.h"
#include "ui/lobby/help/HelpPageManager.h"

REGISTER_COMPONENT(AGoddessActor)

namespace {

constexpr float GoddessScale = 0.5f;
constexpr float HoverDistance = 3;
constexpr float FollowShare = 0.02f;  // of the way, each frame
constexpr float FollowTurnShare = 0.03f;
constexpr float SettleSpeed = 2;
constexpr float HoverCheckTime = 0.2f;
constexpr float AsideFacingAway = 7;   // in her own units, to her left, facing straight away from the camera
constexpr float WallClearance = 0.7f;  // from the middle of her body to a wall that pushes it out
constexpr int MaxWallsPushingOut = 3;
constexpr float WallReleaseSpeed = 6;   // a second, as her body glides back out once no wall is in the way
constexpr float HeadClearance = 0.05f;  // of his head's height in the picture, from her feet to the top of his hair
constexpr float HeadSliver = 0.05f;     // of his head's box: an open arm of hers across a tuft of his hair
constexpr float RiseSpeed = 12;         // a second
constexpr float SinkSpeed = 3;

/// The box round the shown meshes below an object in a camera's picture, in screen units; empty when none is before
/// the camera.
struct PictureBox {
    Vec2 min{1e9f}, max{-1e9f};
    bool IsEmpty() const { return min.x > max.x; }
};

PictureBox InPicture(const Camera& inCamera, const SceneObject& inObject) {
    PictureBox seen;
    for (const MeshRenderer* renderer : inObject.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsShown()) continue;
        const Bounds box = renderer->mesh->bounds.Transformed(renderer->Object().WorldMatrix());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec3 onScreen = inCamera.WorldToScreen(point);
            if (onScreen.z <= 0) return {};
            seen.min = glm::min(seen.min, Vec2{onScreen}), seen.max = glm::max(seen.max, Vec2{onScreen});
        }
    }
    return seen;
}

}  // namespace

void AGoddessActor::DialogActorInit() {
    ADialogActor::DialogActorInit();
    worldCamera = Camera::Main();
    Object().SetLocalScale(Vec3{GoddessScale});
    target = GameSceneManager::Instance().heroActor;
    targetTr = target->hudTransform;
    PlayAnim("Idle_goddess", WrapMode::Loop);
    StartRoutine(&AGoddessActor::Cor_TraceTarget);
    for (BoxCollider* box : Object().GetAllInChildren<BoxCollider>()) box->Remove();
    floatTr = Object().Find("Float");
    if (floatTr) floatRest = floatTr->LocalPosition();
}

// Her body hangs behind her, and once she has trailed the hero up the picture and taken his facing, behind is the
// camera's side: it would hang before his legs. Once she has come up to him, the further she faces away from the
// camera, the further her body glides to her left, beside him in the picture; facing across the view or towards the
// camera, and while she follows him, it hangs as it is.
void AGoddessActor::OnFrame() {
    if (!floatTr || !worldCamera) return;
    const Vec3 facing = Normalized(Flat(Object().Forward())), away = Normalized(Flat(worldCamera->Object().Forward()));
    const float wanted = isFollowing ? 0 : std::max(glm::dot(facing, away), 0.0f);
    const float step = SettleSpeed * Time::Delta();
    asideShare = std::clamp(wanted, asideShare - step, asideShare + step);
    floatTr->SetLocalPosition(floatRest - Vec3{AsideFacingAway * asideShare, 0, 0});
    KeepBodyInsideWalls();
    if (isRisingOverHead) RiseClearOfHeroHead();
}

// Where her body would stand on the hero's head in the picture, as when he runs back under her to a spot she hovers
// beside, it rises at once until her feet are clear over his hair, and sinks back once he has passed.
void AGoddessActor::RiseClearOfHeroHead() {
    const SceneObject* head = target ? target->Object().Find("Head") : nullptr;
    const PictureBox his = head ? InPicture(*worldCamera, *head) : PictureBox{};
    const PictureBox her = InPicture(*worldCamera, *floatTr);
    float wanted = 0;
    const Vec2 across = glm::min(her.max, his.max) - glm::max(her.min, his.min), headSize = his.max - his.min;
    if (!his.IsEmpty() && !her.IsEmpty() && across.x > 0 && across.y > 0 &&
        across.x * across.y > HeadSliver * headSize.x * headSize.y) {
        // Screen units a world unit up makes where her body hangs.
        const Vec3 at = floatTr->Position();
        const float perUnit = worldCamera->WorldToScreen(at + Axis::Up).y - worldCamera->WorldToScreen(at).y;
        const float hair = his.max.y + HeadClearance * headSize.y;
        if (perUnit > 0) wanted = (hair - her.min.y) / perUnit;
    }
    const float step = (wanted > 0 ? RiseSpeed : SinkSpeed) * Time::Delta();
    rise = wanted > 0 ? std::min(wanted, rise + step) : std::max(rise - step, 0.0f);
    floatTr->SetPosition(floatTr->Position() + Axis::Up * rise);
}

// Where her body would hang in a wall, or beyond one from the hero, as when he stands with his back to it, it is pushed
// out square from that wall at once, clear of it, keeping its place along the wall, and glides back once the wall is no
// longer in the way.
void AGoddessActor::KeepBodyInsideWalls() {
    if (!target) return;
    const Vec3 body = floatTr->Position();
    const Vec3 from{target->Position().x, body.y, target->Position().z};
    Vec3 push{0};
    for (int wall = 0; wall < MaxWallsPushingOut; ++wall) {  // in a corner, out of one wall and then the other
        const Vec3 toBody = Flat(body + push - from);
        const float length = glm::length(toBody);
        if (length < 0.01f) break;
        const auto hit = Physics::Raycast({from, toBody}, length + WallClearance, LayerMask::Named("Wall"));
        if (!hit) break;
        const Vec3 normal = Normalized(Flat(hit->normal));
        const float inside = glm::dot(body + push - hit->point, normal);
        if (inside >= WallClearance) break;
        push += normal * (WallClearance - inside);
    }
    const float release = WallReleaseSpeed * Time::Delta();
    wallPush = glm::length(push) >= glm::length(wallPush) ? push : MoveTowards(wallPush, push, release);
    floatTr->SetPosition(body + wallPush);
}

void AGoddessActor::ShowHelpPage(GameDefine::HelpPage inHelpType) {
    bool& wasShown = LocalPlayer::Account().isHelpPage[inHelpType];
    if (wasShown) return;
    HelpPageManager::Instance().ShowHelpPage(inHelpType);
    wasShown = true;
    LocalPlayer::LocalData().SaveAccountData();
}

bool AGoddessActor::IsFarFromTarget() const {
    return Distance(Position(), targetTr->Position()) > HoverDistance;
}

Routine AGoddessActor::Cor_TraceTarget() {
    isFollowing = true;
    for (; IsFarFromTarget(); co_await NextFrame()) {
        if (Time::Delta() == 0) continue;
        Object().SetPosition(Lerp(Position(), targetTr->Position(), FollowShare));
        Object().SetRotation(
            Slerp(Object().Rotation(), LookRotation(targetTr->Position() - Position()), FollowTurnShare));
    }
    isFollowing = false;
    StartRoutine(&AGoddessActor::Cor_RotationTargetDir);
}

Routine AGoddessActor::Cor_RotationTargetDir() {
    for (float t = 0; t < 1; co_await NextFrame()) {
        t = std::min(t + SettleSpeed * Time::Delta(), 1.0f);
        Object().SetRotation(Slerp(Object().Rotation(), targetTr->Rotation(), t));
    }
    StartRoutine(&AGoddessActor::Cor_CheckMove);
}

Routine AGoddessActor::Cor_CheckMove() {
    while (!IsFarFromTarget()) co_await Seconds(HoverCheckTime);
    StartRoutine(&AGoddessActor::Cor_TraceTarget);
}
