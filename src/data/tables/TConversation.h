#pragma once

#include <string>

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// One line of a cut-scene dialogue.
struct TConversation final : CsvTableBase {
    GameDefine::TheaterDirection direction = GameDefine::TheaterDirection::None;
    int groupID = 0;    // the dialogue it belongs to
    int modelID_1 = 0;  // 0 leaves the side empty, 2 shows the hero's current model
    int modelID_2 = 0;
    GameDefine::Emotion emotionType_1{};  // Normal shows no icon
    GameDefine::Emotion emotionType_2{};
    std::string conversation_1;  // plain text, not a text id
    std::string conversation_2;

    FIELDS_WITH_BASE(CsvTableBase, direction, groupID, modelID_1, modelID_2, emotionType_1, emotionType_2,
                     conversation_1, conversation_2)
};
