/*
 * Helpers for placing pieces in a stage, finding floor to stand on and looking up the boss. The
 * floor queries go to NavSurface and fall back to the plain point when it gives no answer, so
 * callers get a position either way. SetBlocking and StandInLevel change the level first and
 * rebuild that surface last, so later queries see the change.
 */
#include "stages/StageTools.h"

#include "actors/AMonsterActor.h"
#include "data/LocalPlayer.h"
#include "data/services/ResourceManager.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "stages/StageBuilder.h"

namespace StageTools {

SceneObject& Spawn(const std::string& inPath, const Vec3& inPos, const Quat& inRotation) {
    const ObjectTemplate* source = LocalPlayer::ResourceManager().LoadReource<ObjectTemplate>(inPath);
    if (!source) throw DataError("a stage cannot do without " + inPath);
    return source->Instantiate(inPos, inRotation);
}

Vec3 OnGround(const Vec3& inPos) {
    return NavSurface::Nearest(inPos).value_or(inPos);
}

Vec3 WithinReach(const Vec3& inFrom, const Vec3& inOffset) {
    return NavSurface::WalkToward(inFrom, inFrom + inOffset).value_or(inFrom + inOffset);
}

Vec3 OutAndWithinReach(const Vec3& inFrom, const Vec3& inOffset) {
    constexpr float OnFloor = 0.1f, Step = 0.25f, Reach = 2;
    constexpr float ToCorner = 1.5f;  // a square piece's corner lies this much further out than its nearest rim

    // The floor nearest the middle of a piece may lie on its other side: the walk starts where the way along the
    // offset comes out of it. An offset that ends within the piece ends at its rim that way.
    Vec3 from = inFrom;
    const auto nearest = NavSurface::Nearest(inFrom);
    const float inside = nearest ? glm::length(Flat(*nearest - inFrom)) : 0;
    const Vec3 way = Normalized(Flat(inOffset));
    if (inside > OnFloor && glm::length(way) > 0)
        for (float along = Step; along <= inside * ToCorner; along += Step) {
            const Vec3 at = inFrom + way * along;
            const auto ground = NavSurface::Nearest(at, Reach);
            if (!ground || glm::length(Flat(*ground - at)) > OnFloor) continue;
            from = *ground;
            break;
        }
    // The offset is measured again from the new start, so the goal stays inFrom + inOffset.
    return WithinReach(from, inFrom + inOffset - from);
}

void SetBlocking(SceneObject& ioWall, bool isBlocking) {
    for (Collider* collider : ioWall.GetAllInChildren<Collider>()) collider->SetEnabled(isBlocking);
    if (NavSurface* surface = World::Find<NavSurface>()) surface->Build();
}

void StandInLevel(SceneObject& ioPiece) {
    NavSurface* surface = World::Find<NavSurface>();
    if (!surface) return;
    ioPiece.SetParent(&surface->Object());
    surface->Build();
}

const TUnit* FindBossUnit(const TStage& inStage) {
    const TUnit* boss = nullptr;
    for (const auto& rateSet : inStage.monsterRateDatas) {
        for (const auto& [unitID, weight] : rateSet) {
            const TUnit* unit = LocalPlayer::TableManager().unitData[unitID];
            if (!unit || unit->unitType != GameDefine::EActorType::Boss) continue;
            boss = unit;
            // Leaves this rate set only, so a boss in a later set replaces this one.
            break;
        }
    }
    if (!boss) Log::Error("{} : 보스 아이디가 없습니다", inStage.id);
    return boss;
}

const AActorBase* StageBoss() {
    // IsInit is asked first, so a query before the builder exists ends in null.
    const AMonsterActor* boss = StageBuilder::IsInit() ? StageBuilder::Instance().GetBossActor() : nullptr;
    return boss && !boss->IsDie() && boss->Object().IsShown() ? boss : nullptr;
}

}  // namespace StageTools
