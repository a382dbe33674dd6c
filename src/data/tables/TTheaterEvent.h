/*
 * Adds an event type to the fields that each table row shares.
 */
#pragma once

#include "data/GameDefine.h"
#include "data/csv/CsvTableBase.h"

/// A story event.
struct TTheaterEvent final : CsvTableBase {
    GameDefine::TheaterEvent eventType{};

    FIELDS_WITH_BASE(CsvTableBase, eventType)
};
