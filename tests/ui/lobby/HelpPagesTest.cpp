/*
 * Checks the lobby's help pages through the manager that shows them. Each test opens pages by
 * button or by direct call, then looks them up by name under one shared root object. The tests
 * cover opening and closing, the back key, and whether the text and icons of two pages match the
 * expected wording and the real menu.
 */
#include "data/services/BackKeyManager.h"
#include "engine/core/Enum.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/data/GameDataFixture.h"
#include "tests/engine/Inline.h"
#include "ui/lobby/help/HelpPageManager.h"
#include "ui/lobby/help/UIHelpButton.h"

namespace {

using GameDefine::HelpPage;

class HelpPages : public GameDataFixture {
protected:
    static HelpPageManager& Manager() { return HelpPageManager::Instance(); }
    static SceneObject& Root() { return *Manager().Object().Find("HelpRoot"); }
    // A page is a child of the root named after its enum value, so a null result means it has not
    // been made yet.
    static SceneObject* Page(HelpPage inKind) { return Root().Find(EnumName(inKind)); }
    // Counts by name because a lookup by name yields one object and would not reveal a duplicate
    // page.
    static int CountPages(HelpPage inKind) {
        return static_cast<int>(std::ranges::count_if(
            Root().Children(), [&](const SceneObject* inChild) { return inChild->name == EnumName(inKind); }));
    }
};

TEST_F(HelpPages, EveryKindOpensItsOwnPageFromItsButtonEvenWhenSeenBefore) {
    for (int kind = 0; kind < static_cast<int>(HelpPage::Max); ++kind) {
        const auto page = static_cast<HelpPage>(kind);
        LocalPlayer::Account().isHelpPage[page] = true;  // the goddess has shown it once already
        // Doubled braces print as single ones, so for Weapon the text ends in {UIHelpButton:
        // {helpMessageType: Weapon}}}.
        MakeFromYaml(
            fmt::format("{{use: Widget/HelpButton, with: {{UIHelpButton: {{helpMessageType: {}}}}}}}", EnumName(page)))
            .Get<UIHelpButton>()
            ->OnClickBtn();
        StepSeconds(0.1f);

        // Stops the test on a missing page, since the next line dereferences it.
        ASSERT_TRUE(Page(page)) << EnumName(page);
        EXPECT_TRUE(Page(page)->IsShown()) << EnumName(page);
        Manager().OnClose();
        EXPECT_FALSE(Root().IsActive());
    }
    // The streamed message is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HelpPages, APageIsMadeOnceAndClosingHidesOnlyTheLastShown) {
    Manager().ShowHelpPage(HelpPage::Weapon);
    Manager().OnClose();
    Manager().ShowHelpPage(HelpPage::Weapon);
    Manager().ShowHelpPage(HelpPage::Skill);
    EXPECT_EQ(CountPages(HelpPage::Weapon), 1);
    // Showing Skill does not hide Weapon, which is still open from the call before.
    EXPECT_TRUE(Page(HelpPage::Weapon)->IsShown() && Page(HelpPage::Skill)->IsShown());

    Manager().OnClose();
    EXPECT_FALSE(Root().IsActive());
    EXPECT_FALSE(Page(HelpPage::Skill)->IsActive());
    // Weapon keeps its own active flag although the root above it is now off, so the close touched
    // only the root and the last page shown.
    EXPECT_TRUE(Page(HelpPage::Weapon)->IsActive());
}

TEST_F(HelpPages, TheSkillPageListsTheThirteenBasicBuffsInTheirOrder) {
    Manager().ShowHelpPage(HelpPage::InGameSkill);
    StepSeconds(0.1f);
    std::vector<std::string> entries;
    for (const SceneObject* entry : Page(HelpPage::InGameSkill)->Find("BuffGrid")->Children())
        if (entry->IsActive()) entries.push_back(entry->Find("Desc")->Get<Label>()->Text());
    // Guards the fixed positions read below.
    ASSERT_EQ(entries.size(), 13u);
    EXPECT_EQ(entries.front(), "공격력 업\n - 공격력이 30% 상승합니다");
    EXPECT_EQ(entries[2], "크리티컬 업\n - 크리티컬 확률이 50% 상승합니다");  // critical before attack speed
    EXPECT_EQ(entries.back(), "중독\n - 초당 최대HP 의 1%의 중독 데미지를 받습니다");
}

TEST_F(HelpPages, TheLobbyPageTellsOfTheMenuButtonsInTheirOrderEachWithItsOwnIcon) {
    // The menu's buttons from the top down, and the page's points read line by line, left to right.
    SceneObject& menu = MakeFromYaml("{use: UIPrefab/Lobby/Menu}");
    std::vector<const SceneObject*> buttons;
    for (const char* name : {"DungeonButton", "ModelButton", "BuildUpButton", "OptionButton"})
        buttons.push_back(menu.Find(name));
    // Height grows upwards, so descending y puts the top button first.
    std::ranges::sort(buttons, std::ranges::greater{},
                      [](const SceneObject* inButton) { return inButton->LocalPosition().y; });

    Manager().ShowHelpPage(HelpPage::Lobby);
    StepSeconds(0.1f);
    std::vector<const SceneObject*> tips;
    for (const SceneObject* child : Page(HelpPage::Lobby)->Find("Window")->Children())
        if (child->name.starts_with("Tip")) tips.push_back(child);
    // Higher rows come first, then smaller x within a row: points at (100, 50), (0, -50) and
    // (-100, 50) sort to (-100, 50), (100, 50), (0, -50). Heights are compared exactly, so tips in
    // one row must share the same y.
    std::ranges::sort(tips, [](const SceneObject* inA, const SceneObject* inB) {
        return inA->LocalPosition().y != inB->LocalPosition().y ? inA->LocalPosition().y > inB->LocalPosition().y
                                                                : inA->LocalPosition().x < inB->LocalPosition().x;
    });

    ASSERT_EQ(tips.size(), buttons.size());
    for (std::size_t i = 0; i < tips.size(); ++i) {
        const std::string name = buttons[i]->Find("Text")->Get<Label>()->Text();
        EXPECT_EQ(tips[i]->Find("Icon")->Get<Sprite>()->SpriteName(),
                  buttons[i]->Find("Icon")->Get<Sprite>()->SpriteName())
            << name;
        EXPECT_NE(tips[i]->Find("Text")->Get<Label>()->Text().find(name), std::string::npos) << name;
    }
}

TEST_F(HelpPages, TheBackKeyClosesTheOpenPageOnly) {
    struct Window final : Component, IBackKeyPopUp {
        void BackKeyResponse() override { ++answers; }
        int answers = 0;
    };
    Window& below = SceneObject::Create("Below").Add<Window>();
    // Pushed before any page opens, so it waits beneath them for the back key.
    BackKeyManager::Instance().PushPopup(&below);
    Manager().ShowHelpPage(HelpPage::Lobby);
    Manager().ShowHelpPage(HelpPage::Acc);

    // Two pages were shown, yet one press closes the root and the next already reaches the window
    // below.
    BackKeyManager::Instance().BackKeyResponse();
    EXPECT_FALSE(Root().IsActive());
    EXPECT_EQ(below.answers, 0);
    BackKeyManager::Instance().BackKeyResponse();
    EXPECT_EQ(below.answers, 1);
}

}  // namespace
