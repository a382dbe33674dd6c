#pragma once

#include <string>

#include "data/csv/CsvTableBase.h"

/// A page of the story book. Its texts are Korean; an English account reads them through the text table.
struct TStoryBook final : CsvTableBase {
    std::string storyTitle;
    std::string storyContent;
    int openCount = 0;  // no page is locked

    FIELDS_WITH_BASE(CsvTableBase, storyTitle, storyContent, openCount)
};
