/*
 * Dresses a body with pooled accessories, at most one for each socket. A socket is the accessory
 * type used as an index into two parallel arrays: the fixed pivots and the objects now worn there.
 * Changing releases the old object to AccManager, loads the new one, and hangs it under the pivot.
 */
#include "voxel/model/DefaultModel.h"

#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/records/AccData.h"
#include "voxel/model/AccManager.h"

namespace {
constexpr float AccOffsetUnit = 0.1f;
}

REGISTER_COMPONENT(DefaultModel)

void DefaultModel::ChangeAcc(const AccData& inAccData) {
    const TAcc* row = LocalPlayer::TableManager().accData[inAccData.accID];
    if (!row) return;
    // Released before loading, so that the pool can hand the same object out again when the model
    // is unchanged. If loading then fails, the socket stays empty.
    ReleaseAcc(row->accType);

    SceneObject* acc = AccManager::Instance().LoadAcc(row->accModelPath);
    if (!acc) return;
    const auto socket = static_cast<size_t>(row->accType);
    acc->Show();
    acc->SetParent(accPivot.at(socket));
    accObject[socket] = acc;
    // Only the position is given; the other members take their defaults, whatever the object's
    // last use left in them. An offset of 5 becomes 0.5.
    acc->SetLocal({.position = inAccData.GetPos() * AccOffsetUnit});
    // A reused object may still be on the layer of the body that wore it last.
    StaticFunction::ChangeLayer(*acc, accPivot[socket]->layer);
}

void DefaultModel::MoveAcc(GameDefine::AccType inType, Vec3 inPos) {
    if (SceneObject* acc = accObject.at(static_cast<size_t>(inType)))
        acc->SetLocalPosition(inPos * AccOffsetUnit);
    else
        Log::Info("해당 위치에는 악세가 없습니다{}", EnumName(inType));
}

void DefaultModel::SetSocketLayer(GameDefine::AccType inType, Layer inLayer) {
    StaticFunction::ChangeLayer(*accPivot.at(static_cast<size_t>(inType)), inLayer);
}

void DefaultModel::ReleaseAcc(GameDefine::AccType inType) {
    const auto socket = static_cast<size_t>(inType);
    SceneObject* acc = std::exchange(accObject.at(socket), nullptr);
    // A scene change takes every accessory back, and may have handed this one to another body since.
    if (acc && acc->Parent() == accPivot[socket]) AccManager::Instance().DeactiveAcc(*acc);
}

void DefaultModel::ReleaseAllAcc() {
    for (size_t socket = 0; socket < accObject.size(); ++socket) ReleaseAcc(static_cast<GameDefine::AccType>(socket));
}
