#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/body/UActorColor.h"
#include "data/GameDefine.h"
#include "engine/scene/Component.h"

class DefaultModel;
class UActorRecoil;
struct AccData;
struct TUnit;
struct TWeapon;
struct UnitData;
namespace GameStruct {
struct HitData;
}
namespace Tesselo {
class Volume;
}

using HitPtr = std::shared_ptr<GameStruct::HitData>;

/// The first layer of every creature: who it is, its voxel body and what it wears.
class AActorBase : public Component {
public:
    static constexpr int DefaultEndureLevel = 2;

    // Set-up, in this order. A pooled monster goes through all three again.
    virtual void Init();
    virtual void Init_UnitSetting(std::shared_ptr<UnitData> inUnitData);
    virtual void After_UnitSetting();

    virtual void TakeHit(const HitPtr& inHitData);
    virtual void DieActor();
    virtual Vec3 GetActorForward() const { return Object().Forward(); }
    virtual void UpdateDeltaTime(float /*inDelta*/) {}
    bool IsDie() const { return isDie; }

    Vec3 Position() const { return Object().Position(); }
    /// Turns about the up axis only.
    void FacePoint(const Vec3& inPoint) { FaceDirection(inPoint - Position()); }
    void FaceDirection(const Vec3& inDirection);

    // Body and equipment. An unknown model leaves the body as it is.
    void ChangeParts(int inUnitID);
    void ChangeParts(const std::string& inModelName);
    void MakeWeapon(const TWeapon* inWeaponTable);
    void RemoveWeapon();
    void ChangeAcc(const AccData& inAccData);
    void MoveAcc(GameDefine::AccType inType, const Vec3& inPos);
    void ReleaseAcc(GameDefine::AccType inType);
    void ReleaseAllAcc();
    /// Dresses the body as the player dressed his hero: what he wears in each socket, and nothing in the others.
    void WearEquippedAcc();

    LayerMask ignoreLayer;  // its own side, which attacks and searches pass over; for a trap, whom it hits
    GameDefine::EActorType actorType = GameDefine::EActorType::Hero;
    int64_t actorIdx = 0;  // new with every set-up

    Ref<SceneObject> myTransform;
    Ref<SceneObject> hudTransform;     // over the head
    Ref<SceneObject> bodyTransform;    // what the recoil moves
    Ref<SceneObject> centerTransform;  // where effects, missiles and drops aim
    Ref<SceneObject> weaponTransform;
    Ref<SceneObject> rootMotionTransform;

    std::shared_ptr<UnitData> unitData;
    const TUnit* unitTable = nullptr;
    std::vector<Ref<Tesselo::Volume>> parts;  // in EPartsType order
    Ref<SceneObject> weaponObject;
    UActorColor myActorColor;
    Ref<UActorRecoil> myActorRecoil;
    Ref<SceneObject> directionObject;  // the marker on the ground
    Ref<DefaultModel> defaultModel;
    bool isDie = false;
    std::string currentModelName;

    // A clip's trigger events switch these for the rest of the AI state.
    int currentEndureHitLevel = DefaultEndureLevel;  // the attack level from which a hit staggers
    int defaultEndureHitLevel = DefaultEndureLevel;
    bool isImmune = false;
    bool isDash = false;
    bool isEnableAvoid = true;
    bool isEnableSkillDirection = false;  // the stick steers the running skill
    bool isEnableSkillCancel = false;

    float unitScale = 1;

protected:
    virtual void MakeDefaultParts();

    void TakeActorIndex() { actorIdx = ++unitIDX; }
    /// Hangs a new body under the actor and takes over its parts and pivots.
    void AttachDefaultModel();
    std::vector<SceneObject*> FindHitboxes() const;
    /// Moves every shown object below the actor to the actor's layer.
    void SpreadLayer();

private:
    SceneObject* AttachChild(const std::string& inPath);

    static inline int64_t unitIDX = 1;

    COMPONENT(AActorBase, Component, ignoreLayer, actorType, hudTransform, bodyTransform, centerTransform,
              weaponTransform, parts, defaultModel, unitScale)
};
