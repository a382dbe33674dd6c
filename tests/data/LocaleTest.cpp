#include <algorithm>
#include <cctype>
#include <regex>

#include "data/StaticFunction.h"
#include "data/services/LocaleManager.h"
#include "tests/data/GameDataFixture.h"

namespace {

using LocaleTest = GameDataFixture;

}  // namespace

TEST_F(LocaleTest, TableTextsTurnEnglishByTheirKoreanAndBreakLinesWhereTheCellSaysSo) {
    UseTable(LocalPlayer::TableManager().locale, "#id,#kr,#en",
             "1,안녕\\n친구,Hello\\nfriend\n2,잘 가,Bye\n3,큐브 1\\c375개,1\\c375 cubes");
    const LocaleManager& locale = LocalPlayer::LocaleManager();
    EXPECT_EQ(locale.GetLocaleString(1), "안녕\n친구");
    EXPECT_EQ(locale.GetLocaleString(3), "큐브 1,375개");  // a cell cannot hold the comma of a count's thousands
    EXPECT_EQ(locale.TranslateText("잘 가"), "잘 가");     // a Korean account reads the table's own words
    EXPECT_EQ(locale.TranslateText("안녕\\n친구"), "안녕\n친구");  // as another table's cell spells them

    LocalPlayer::Account().locale = GameDefine::Locale::EN;
    EXPECT_EQ(locale.GetLocaleString(1), "Hello\nfriend");
    EXPECT_EQ(locale.TranslateText("잘 가"), "Bye");
    EXPECT_EQ(locale.TranslateText("안녕\n친구"), "Hello\nfriend");
    EXPECT_EQ(locale.TranslateText("안녕\\n친구"), "Hello\nfriend");
    EXPECT_EQ(locale.TranslateText("처음 보는 말"), "처음 보는 말");
    EXPECT_EQ(locale.GetLocaleString(3), "1,375 cubes");
}

// A count in a shipped text groups its thousands as the counts written by the game do, in both languages.
TEST_F(LocaleTest, CountsInTheShippedTextsGroupTheirThousands) {
    const std::regex ungrouped{"[0-9]{4}"};
    for (const TLocalize* row : LocalPlayer::TableManager().locale.GetAllTable())
        for (GameDefine::Locale language : {GameDefine::Locale::KR, GameDefine::Locale::EN}) {
            LocalPlayer::Account().locale = language;
            const std::string text = LocalPlayer::LocaleManager().GetLocaleString(row->id);
            EXPECT_FALSE(std::regex_search(text, ungrouped)) << row->id << " " << text;
        }
}

TEST_F(LocaleTest, EveryLineOfTheStoryHasItsEnglish) {
    LocalPlayer::Account().locale = GameDefine::Locale::EN;
    for (const TConversation* line : LocalPlayer::TableManager().conversationData.GetAllTable())
        for (const std::string& text : {line->conversation_1, line->conversation_2})
            EXPECT_TRUE(text.empty() || LocalPlayer::LocaleManager().TranslateText(text) != text) << line->id;
}

// Each line of a talk and each page of the story book ends its last sentence in English: a full stop, a question or
// an exclamation mark or an ellipsis, or a closing quote after one.
TEST_F(LocaleTest, EveryTalkLineAndStoryPageEndsItsSentenceInEnglish) {
    const auto ended = [](std::string_view inText) {
        while (!inText.empty() && std::isspace(static_cast<unsigned char>(inText.back()))) inText.remove_suffix(1);
        for (const std::string_view quote : {"\"", "\u201d", "'", "\u2019"})
            if (inText.ends_with(quote)) {
                inText.remove_suffix(quote.size());
                break;
            }
        return std::ranges::any_of(std::initializer_list<std::string_view>{".", "!", "?", "\u2026"},
                                   [&](std::string_view inMark) { return inText.ends_with(inMark); });
    };
    LocalPlayer::Account().locale = GameDefine::Locale::EN;
    const LocaleManager& locale = LocalPlayer::LocaleManager();
    int lines = 0;
    for (const TConversation* line : LocalPlayer::TableManager().conversationData.GetAllTable())
        for (const std::string& text : {line->conversation_1, line->conversation_2})
            if (!text.empty()) {
                ++lines;
                const std::string english = locale.TranslateText(text);
                EXPECT_TRUE(ended(english)) << "talk line " << line->id << ": " << english;
            }
    for (const TStoryBook* page : LocalPlayer::TableManager().storyBookData.GetAllTable()) {
        ++lines;
        const std::string english = locale.TranslateText(page->storyContent);
        EXPECT_TRUE(ended(english)) << "story page " << page->id << ": " << english;
    }
    EXPECT_GT(lines, 50);
}

// The goddess teaches a line to a bubble, one bubble after another: in English each reads as a sentence of its own, or
// a bubble that shows the tail of one alone reads as cut off.
TEST_F(LocaleTest, EachOfTheGoddesssLessonLinesIsASentenceInEnglish) {
    constexpr int FirstLesson = 954100, LastLesson = 954138;
    const std::regex markup{R"(\[[0-9A-Fa-f]{6}\]|\[-\])"};
    LocalPlayer::Account().locale = GameDefine::Locale::EN;
    for (int id = FirstLesson; id <= LastLesson; ++id) {
        const std::string text = std::regex_replace(LocalPlayer::LocaleManager().GetLocaleString(id), markup, "");
        ASSERT_FALSE(text.empty()) << id;
        EXPECT_FALSE(std::islower(static_cast<unsigned char>(text.front()))) << id << " " << text;
        EXPECT_NE(std::string_view(".!?").find(text.back()), std::string_view::npos) << id << " " << text;
    }
}

TEST_F(LocaleTest, TheFixedTextsOfBuffsPassivesAndGearReadEnglishInAnEnglishAccount) {
    const auto isKorean = [](const std::string& inText) {
        return std::ranges::any_of(inText,
                                   [](char inByte) { return uint8_t(inByte) >= 0xEA && uint8_t(inByte) <= 0xED; });
    };
    LocalPlayer::Account().locale = GameDefine::Locale::EN;
    std::vector<std::string> texts;
    for (const auto& [type, passive] : LocalPlayer::TableManager().passiveData)
        for (const auto& [level, row] : passive->levelUpTable)
            texts.push_back(StaticFunction::GetPassiveValueText(type, row));
    for (const auto& buff : EnumEntries<GameDefine::Buff>())
        texts.insert(texts.end(), {StaticFunction::GetBuffName(buff.value), StaticFunction::GetBuffDesc(buff.value)});
    for (const auto& ability : EnumEntries<GameDefine::AccAbility>())
        texts.push_back(StaticFunction::GetAccAbilityDesc(ability.value));
    for (const auto& kind : EnumEntries<GameDefine::AttackType>())
        texts.push_back(StaticFunction::GetSkillAttackTypeName(kind.value));
    for (const auto& weapon : EnumEntries<GameDefine::WeaponType>())
        texts.push_back(StaticFunction::GetWeaponTypeName(weapon.value));
    for (const std::string& text : texts) EXPECT_FALSE(isKorean(text)) << text;
}

// The currency that the shop sells as gems has that one name in both languages wherever the texts speak of it; the
// growth screen's refusal keeps the words the game has always said.
TEST_F(LocaleTest, TheGemsGoByOneNameInEachLanguage) {
    constexpr int ShortOfStonesID = 951042;
    const auto has = [](const std::string& inText, std::string_view inWord) {
        return inText.find(inWord) != std::string::npos;
    };
    int gemTexts = 0;
    for (const TLocalize* row : LocalPlayer::TableManager().locale.GetAllTable()) {
        std::string english = row->en;
        std::ranges::transform(english, english.begin(), [](char inChar) { return char(std::tolower(inChar)); });
        if (!has(english, "gem") || row->id == ShortOfStonesID) continue;
        ++gemTexts;
        EXPECT_TRUE(has(row->kr, "보석")) << row->id << " " << row->kr;
        EXPECT_FALSE(has(row->kr, "조각")) << row->id << " " << row->kr;
    }
    EXPECT_GT(gemTexts, 5);
}

TEST_F(LocaleTest, AnIdThatTheTableLacksShowsAsItsNumberAndCountsGroupTheirThousands) {
    const LocaleManager& locale = LocalPlayer::LocaleManager();
    EXPECT_EQ(locale.GetLocaleString(9999999), "9999999");
    EXPECT_EQ(locale.GetLocaleString(-5), "-5");
    const struct {
        int64_t count;
        const char* shown;
    } cases[] = {{0, "0"},          {999, "999"},          {1000, "1,000"},
                 {-1500, "-1,500"}, {-100000, "-100,000"}, {1234567890123, "1,234,567,890,123"}};
    for (const auto& [count, shown] : cases) EXPECT_EQ(locale.GetLocaleCount(count), shown) << count;
    EXPECT_TRUE(errors.empty());
}
