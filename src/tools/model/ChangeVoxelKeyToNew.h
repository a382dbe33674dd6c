#pragma once

#include <string>
#include <vector>

#include "data/tables/TVoxel.h"
#include "engine/scene/Component.h"

class Label;

/// Rewrites the four default model tables from the old voxel keys (part on top, colour in the middle) to the ones that
/// the game reads (colour on top, part in the middle). It asks first, as it would ruin tables that are new already.
class ChangeVoxelKeyToNew final : public Component {
public:
    static constexpr int KeyValue_Color = 100'000;
    static constexpr int KeyValue_Type = 100'000'000;
    static constexpr int NewKeyValue_Type = 100'000;
    static constexpr int NewKeyValue_Color = 1'000'000;

    static int GetKeyToPosIndex(int inKey) { return inKey % KeyValue_Type % KeyValue_Color; }
    static int GetKeyToColorID(int inKey) { return inKey % KeyValue_Type / KeyValue_Color; }
    static int GetNewKey(int posKey, int typeKey, int colorKey) {
        return posKey + typeKey * NewKeyValue_Type + colorKey * NewKeyValue_Color;
    }
    static int ConvertKey(int inKey) {
        return GetNewKey(GetKeyToPosIndex(inKey), inKey / KeyValue_Type, GetKeyToColorID(inKey));
    }

    void OnFirstFrame() override { StartRoutine(&ChangeVoxelKeyToNew::Cor_Convert); }

private:
    Routine Cor_Convert();
    void ConvertAll();
    static bool Convert(const std::string& inName);
    /// Into the project's model-table folder, numbering the rows from 1.
    static bool SaveTable(const std::vector<TVoxel>& voxelTableList, const std::string& inFileName);

    Ref<Label> reportLabel;

    COMPONENT(ChangeVoxelKeyToNew, Component, reportLabel)
};
