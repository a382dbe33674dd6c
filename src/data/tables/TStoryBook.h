#pragma once

#include <string>

#include "data/csv/CsvTableBase.h"

/// A page of the story book.
struct TStoryBook final : CsvTableBase {
    std::string storyTitle;
    std::string storyContent;

    FIELDS_WITH_BASE(CsvTableBase, storyTitle, storyContent)
};
