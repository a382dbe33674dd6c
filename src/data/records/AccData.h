#pragma once

#include "engine/core/Math.h"

struct TAcc;

/// One owned accessory.
struct AccData {
    explicit AccData(int inAccID);

    Vec3 GetPos() const;
    void SetPos(Vec3 inPos);

    int accID = 0;
    int accCount = 1;
    const TAcc* accTable = nullptr;
    int posX = 0;  // the wearer's offset from the socket; a saved key holds -50 to 49
    int posY = 0;
    int posZ = 0;
};
