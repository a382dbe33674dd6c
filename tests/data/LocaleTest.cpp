#include "data/services/LocaleManager.h"
#include "tests/data/GameDataFixture.h"

namespace {

using LocaleTest = GameDataFixture;

}  // namespace

TEST_F(LocaleTest, TableTextsTurnEnglishByTheirKoreanAndBreakLinesWhereTheCellSaysSo) {
    UseTable(LocalPlayer::TableManager().locale, "#id,#kr,#en", "1,안녕\\n친구,Hello\\nfriend\n2,잘 가,Bye");
    const LocaleManager& locale = LocalPlayer::LocaleManager();
    EXPECT_EQ(locale.GetLocaleString(1), "안녕\n친구");
    EXPECT_EQ(locale.TranslateText("잘 가"), "잘 가");  // a Korean account reads the table's own words

    LocalPlayer::Account().locale = GameDefine::Locale::EN;
    EXPECT_EQ(locale.GetLocaleString(1), "Hello\nfriend");
    EXPECT_EQ(locale.TranslateText("잘 가"), "Bye");
    EXPECT_EQ(locale.TranslateText("안녕\n친구"), "Hello\nfriend");
    EXPECT_EQ(locale.TranslateText("처음 보는 말"), "처음 보는 말");
}

TEST_F(LocaleTest, EveryLineOfTheStoryHasItsEnglish) {
    LocalPlayer::Account().locale = GameDefine::Locale::EN;
    for (const TConversation* line : LocalPlayer::TableManager().conversationData.GetAllTable())
        for (const std::string& text : {line->conversation_1, line->conversation_2})
            EXPECT_TRUE(text.empty() || LocalPlayer::LocaleManager().TranslateText(text) != text) << line->id;
}
