/*
 * Ties an accessory to its table row and keeps its offset in whole units, so GetPos returns
 * rounded values.
 */
#include "data/records/AccData.h"

#include "data/LocalPlayer.h"

AccData::AccData(int inAccID) : accID(inAccID), accTable(LocalPlayer::TableManager().accData[inAccID]) {}

Vec3 AccData::GetPos() const {
    return Vec3(posX, posY, posZ);
}

void AccData::SetPos(Vec3 inPos) {
    posX = RoundToInt(inPos.x);
    posY = RoundToInt(inPos.y);
    posZ = RoundToInt(inPos.z);
}
