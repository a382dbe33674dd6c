/*
 * Narrows the three channels to bytes, so they must be 0 to 255, and makes the colour opaque.
 */
#include "data/tables/TColor.h"

Color32 TColor::GetColor() const {
    return {static_cast<uint8_t>(colorR), static_cast<uint8_t>(colorG), static_cast<uint8_t>(colorB), 255};
}
