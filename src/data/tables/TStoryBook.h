#pragma once

#include <string>

#include "data/csv/CsvTableBase.h"

/// A page of the story book. Its texts are shown as they are, in the account's language.
struct TStoryBook final : CsvTableBase {
    std::string storyTitle;
    std::string storyContent;
    std::string storyTitleEn;  // empty where the Korean serves
    std::string storyContentEn;
    int openCount = 0;  // no page is locked

    FIELDS_WITH_BASE(CsvTableBase, storyTitle, storyContent, storyTitleEn, storyContentEn, openCount)
};
