/*
 * Gives a creature its unit data, voxel body, weapon and accessories, and handles hits, death and
 * turning. Init hangs the default model under the actor and takes over its parts and pivots, which
 * the later calls rely on: ChangeParts meshes into the parts and MakeWeapon hangs the weapon on
 * its pivot. Init_UnitSetting then finds the table row, from which After_UnitSetting picks the
 * ground marker before it marks the actor as living. Hits and death go to the recoil, and death
 * also to the scene manager.
 */
#include "actors/AActorBase.h"

#include "actors/body/UActorRecoil.h"
#include "data/LocalPlayer.h"
#include "data/services/ResourceManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectTemplate.h"
#include "stages/GameSceneManager.h"
#include "voxel/model/BuildManager.h"
#include "voxel/model/DefaultModel.h"

REGISTER_COMPONENT(AActorBase)

namespace {

constexpr const char* DefaultModelPath = "Character/DefaultModel";
constexpr Vec3 WeaponHoldAngles{0, -90, -90};

const char* MarkerPathOf(GameDefine::EActorType inType) {
    using enum GameDefine::EActorType;
    switch (inType) {
        case Hero: return GameDefine::HeroDirObjectName;
        case Elite:
        case Curse: return GameDefine::EliteDirObjectName;
        case Boss: return GameDefine::BossDirObjectName;
        default: return nullptr;
    }
}

// Visits parents before their children and leaves out the root itself. An inactive object ends the
// walk on its branch, so active objects beneath it are not visited either.
template <class Call>
void ForEachActiveBelow(const SceneObject& inRoot, const Call& inCall) {
    for (SceneObject* child : inRoot.Children()) {
        if (!child->IsActive()) continue;
        inCall(*child);
        ForEachActiveBelow(*child, inCall);
    }
}

}  // namespace

void AActorBase::Init() {
    TakeActorIndex();
    myTransform = &Object();
    myActorRecoil = &Object().GetOrAdd<UActorRecoil>();
    MakeDefaultParts();
}

void AActorBase::Init_UnitSetting(std::shared_ptr<UnitData> inUnitData) {
    const TUnit* row = LocalPlayer::TableManager().unitData[inUnitData->unitID];
    // Checked before any member changes, so a throw leaves the previous unitData and unitTable
    // still belonging together.
    if (!row) throw DataError(fmt::format("an actor cannot be set up as the unknown unit {}", inUnitData->unitID));

    unitData = std::move(inUnitData);
    unitTable = row;
    // Both start from the row; the default is kept so that AAIActor::ResetState can restore the
    // current level after a clip has changed it.
    currentEndureHitLevel = defaultEndureHitLevel = row->endureHit;
}

void AActorBase::After_UnitSetting() {
    myActorColor.SetInit(parts);
    myActorRecoil->SetRecoil(*bodyTransform, myActorColor);

    // A pooled actor still carries the marker of its last set-up, which would otherwise stay
    // beside the new one.
    if (directionObject) directionObject->Destroy();
    const char* marker = MarkerPathOf(unitTable->unitType);
    directionObject = marker ? AttachChild(marker) : nullptr;
    isDie = false;
}

void AActorBase::TakeHit(const HitPtr&) {
    myActorRecoil->PlayActorRecoil();
}

// The flag is set before the scene manager is told, so whatever OnDieActor runs already sees a
// dead actor. AAIActor asks for its Die state before calling this, because ChangeAiState ignores
// the dead.
void AActorBase::DieActor() {
    isDie = true;
    myActorRecoil->ActorDie();
    GameSceneManager::Instance().OnDieActor(this);
}

void AActorBase::FaceDirection(const Vec3& inDirection) {
    // A direction without a horizontal part gives no heading, and the actor keeps the one it has.
    // This happens when a skill starts with the stick released, since joystickDir is then zero.
    if (const Vec3 heading = Normalized(Flat(inDirection)); heading != Vec3{0})
        Object().SetRotation(LookRotation(heading));
}

void AActorBase::ChangeParts(int inUnitID) {
    if (inUnitID == GameDefine::CustomModelID)
        ChangeParts(GameDefine::CustomPartsName);
    else if (const TUnit* row = LocalPlayer::TableManager().unitData[inUnitID])
        ChangeParts(row->modelPath);
}

void AActorBase::ChangeParts(const std::string& inModelName) {
    // Asking again for the model already worn costs no meshing.
    if (inModelName == currentModelName) return;

    const BuildManager& builder = LocalPlayer::BuildManager();
    const auto& models = LocalPlayer::TableManager().defaultModelData;
    BuildManager::PartRows rows;
    if (inModelName == GameDefine::CustomPartsName)
        rows = BuildManager::SortByPart(builder.LoadCustomParts());
    else if (const auto model = models.find(inModelName); model != models.end())
        rows = BuildManager::SortByPart(model->second);
    else
        return Log::Missing("There is no model '{}'", inModelName);

    // Recorded only once the rows are found, so after a failed lookup the name still matches the
    // body on show.
    currentModelName = inModelName;
    for (size_t i = 0; i < std::min(parts.size(), rows.size()); ++i) builder.MakeParts(rows[i], *parts[i]);
}

void AActorBase::MakeWeapon(const TWeapon* inWeaponTable) {
    if (!inWeaponTable) return;
    // The old weapon goes before the new one is loaded, so a model that cannot be loaded leaves
    // the hand empty. A null table, by contrast, returns above and keeps the old weapon.
    RemoveWeapon();

    const ObjectTemplate* model = ObjectTemplate::Load("Weapon/" + inWeaponTable->weaponPath);
    if (!model) return Log::Missing("무기 를 로드하지 못했습니다");
    weaponObject = &model->Instantiate(weaponTransform);
    if (auto* box = weaponObject->GetInChildren<BoxCollider>()) box->Remove();
    weaponObject->SetLocalRotation(Euler(WeaponHoldAngles));
    weaponObject->SetLocalPosition(Vec3{0});
}

void AActorBase::RemoveWeapon() {
    if (!weaponObject) return;
    weaponObject->Hide();
    weaponObject->Destroy();
    weaponObject = nullptr;
}

void AActorBase::ChangeAcc(const AccData& inAccData) {
    defaultModel->ChangeAcc(inAccData);
}

void AActorBase::MoveAcc(GameDefine::AccType inType, const Vec3& inPos) {
    defaultModel->MoveAcc(inType, inPos);
}

void AActorBase::ReleaseAcc(GameDefine::AccType inType) {
    defaultModel->ReleaseAcc(inType);
}

void AActorBase::ReleaseAllAcc() {
    defaultModel->ReleaseAllAcc();
}

void AActorBase::WearEquippedAcc() {
    // Clearing first empties the sockets for which nothing is equipped now; the loop below only
    // adds.
    ReleaseAllAcc();
    const AccountData& account = LocalPlayer::Account();
    for (int accID : account.equipAcc)
        if (const auto owned = account.accCollections.find(accID); owned != account.accCollections.end())
            ChangeAcc(*owned->second);
}

void AActorBase::MakeDefaultParts() {
    // Keeps a second Init from hanging another body under the actor.
    if (!parts.empty()) return;
    AttachDefaultModel();
    defaultModel->SetInit();
    for (SceneObject* hitbox : FindHitboxes()) hitbox->Destroy();
}

void AActorBase::AttachDefaultModel() {
    const Ref<SceneObject> body = AttachChild(DefaultModelPath);
    defaultModel = body->Get<DefaultModel>();
    parts = defaultModel->parts;
    hudTransform = defaultModel->hudPivotTr;
    weaponTransform = defaultModel->weaponPivotTr;
    centerTransform = defaultModel->centerPivotTr;
    bodyTransform = defaultModel->bodyPivotTr;
}

// Collects the objects instead of acting on them during the walk, so the caller can destroy them
// without changing the tree being walked.
std::vector<SceneObject*> AActorBase::FindHitboxes() const {
    std::vector<SceneObject*> hitboxes;
    ForEachActiveBelow(Object(), [&](SceneObject& inObject) {
        if (inObject.name == "Hitbox") hitboxes.push_back(&inObject);
    });
    return hitboxes;
}

void AActorBase::SpreadLayer() {
    ForEachActiveBelow(Object(), [&](SceneObject& ioObject) { ioObject.layer = Object().layer; });
}

SceneObject* AActorBase::AttachChild(const std::string& inPath) {
    const ObjectTemplate* source = LocalPlayer::ResourceManager().LoadReource<ObjectTemplate>(inPath);
    if (!source) return nullptr;

    SceneObject& child = source->Instantiate(&Object());
    // Only the top object of the new branch takes the layer here; what hangs below it keeps its
    // own until SpreadLayer runs.
    child.layer = Object().layer;
    child.SetLocal({});
    child.Show();
    return &child;
}
