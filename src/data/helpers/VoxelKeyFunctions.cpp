/*
 * Packs a voxel into one integer, unpacks it again and writes a list of such keys as table text.
 */
#include "data/helpers/VoxelKeyFunctions.h"

#include "data/LocalPlayer.h"

namespace {

constexpr int FallbackColorID = 1;

}  // namespace

int StaticFunction::CalculVoxelKey(const VoxelData& inVoxel) {
    const int colorID = LocalPlayer::TableManager().GetColorToKey(inVoxel.color);
    // Colour 3, part 2 and position 456 give 3200456. The fields only stay apart while the part is
    // 0 to 9 and the position 0 to 99999.
    return (colorID ? colorID : FallbackColorID) * KeyColorStep + static_cast<int>(inVoxel.partType) * KeyPartStep +
           inVoxel.posIndex;
}

VoxelData StaticFunction::CalculKeyToVoxel(int inKey) {
    VoxelData voxel{.posIndex = GetKeyToPosIndex(inKey),
                    .partType = static_cast<GameDefine::EPartsType>(GetKeyToType(inKey))};
    const CsvTable<TColor>& palette = LocalPlayer::TableManager().colorTable;
    const int colorID = GetKeyToColorID(inKey);
    // Without even a fallback row, the voxel keeps its default colour.
    if (const TColor* row = palette[palette.ContainKey(colorID) ? colorID : FallbackColorID])
        voxel.color = row->GetColor();
    return voxel;
}

std::string StaticFunction::MakeModelTableText(const std::vector<int>& inKeys) {
    std::string text = "#id,#voxelKey\n#int,#int";
    // Ids count from 1, and each row brings its own leading line break, so the text ends without
    // one.
    for (size_t i = 0; i < inKeys.size(); ++i) text += fmt::format("\n{},{}", i + 1, inKeys[i]);
    return text;
}
