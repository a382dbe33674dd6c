/*
 * Drives the options window through short play scripts and checks where a setting ends up: the
 * live sound manager, the stored preferences or the player's account. Each test starts from a
 * reset engine with the window already open, since the set-up runs the game's start routine and
 * then shows it. Steps that must succeed go through Play, while the absence of an object or text
 * is checked by calling the driver directly and expecting its std::runtime_error.
 */
#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/widgets/Label.h"
#include "tests/data/GameDataFixture.h"
#include "tests/play/driver/PlayDriver.h"
#include "ui/lobby/options/UIOptionManager.h"

namespace {

class OptionsWindow : public GameDataFixture {
protected:
    // The waits belong to the order: the start routine gets half a second to run before the window
    // is asked to open, and the window gets 0.3 seconds before a test sends its first command.
    void SetUp() override {
        GameDataFixture::SetUp();
        Engine::Reset();
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        Play("wait 0.5");
        UIDialog::Instance().optionManager->ShowOption();
        Play("wait 0.3");
    }

    // Runs the commands between semicolons one after another. A command that throws is reported
    // with its own text and the loop goes on, so one failure may bring others after it.
    void Play(std::string_view inCommands) {
        for (const std::string_view command : Text::Split(inCommands, ';')) {
            SCOPED_TRACE(command);
            EXPECT_NO_THROW(driver.Run(Text::Trim(command)));
        }
    }

    PlayDriver driver{Application::DataFolder(), 1};
};

TEST_F(OptionsWindow, VolumesChangeOnlyWhenApplied) {
    Play("shot options; drag BgmSlider -150 0; tap OptionCloseButton");
    EXPECT_EQ(SoundManager::Instance().bgmSoundValue, 1);
    EXPECT_EQ(Preferences::GetFloat("BgmSound"), 1);

    UIDialog::Instance().optionManager->ShowOption();
    // The second drag goes far enough to end at exactly 0, while the shorter one must stop between
    // 0.3 and 0.7.
    Play("wait 0.3; drag BgmSlider -30 0; drag EffectSlider -300 0; tap ApplyButton; until shown 적용되었습니다");
    const float bgm = SoundManager::Instance().bgmSoundValue;
    EXPECT_LT(bgm, 0.7f);
    EXPECT_GT(bgm, 0.3f);
    EXPECT_EQ(SoundManager::Instance().effectSoundValue, 0);
    // The fallback of 1 cannot hide a missing entry, because bgm is already known to be below 0.7.
    EXPECT_EQ(Preferences::GetFloat("BgmSound", 1), bgm);
}

TEST_F(OptionsWindow, ShadowsTurnOffAndOnAndAreSavedEachTime) {
    Play("expect 켜짐; expect ShadowMark; tap ShadowButton");
    EXPECT_EQ(LocalPlayer::Account().shadowType, AccountData::NoShadows);
    Play("expect OptionCloseButton; expect 꺼짐; shot options_no_shadow");
    EXPECT_THROW(driver.Run("expect ShadowMark"), std::runtime_error);

    // The switch says what the box shows, also when the window opens on shadows already off.
    Play("tap OptionCloseButton");
    UIDialog::Instance().optionManager->ShowOption();
    // The last tap leaves shadows off, unlike the state the test began with, so the check after
    // Launch cannot pass on the starting value.
    Play("wait 0.3; expect 꺼짐; tap ShadowButton; expect 켜짐; expect ShadowMark; tap ShadowButton");
    Launch();
    EXPECT_EQ(LocalPlayer::Account().shadowType, AccountData::NoShadows);
}

TEST_F(OptionsWindow, AnEmptyCommunityAddressSaysSoAndTheBackKeyCloses) {
    Play("tap CafeButton; until shown 커뮤니티 페이지는 아직 준비 중입니다; key Escape; wait 0.1");
    EXPECT_THROW(driver.Run("expect OptionCloseButton"), std::runtime_error);
}

TEST_F(OptionsWindow, ConfirmingTheLanguageInUseOnlyCloses) {
    Play("tap LanguageButton; shot options_language; tap KrButton; tap SelectLanguageButton; wait 0.5");
    EXPECT_THROW(driver.Run("expect SelectLanguageButton"), std::runtime_error);
    EXPECT_THROW(driver.Run("expect 언어가 변경되었습니다."), std::runtime_error);
    EXPECT_EQ(LocalPlayer::Account().locale, GameDefine::Locale::KR);
}

TEST_F(OptionsWindow, ANoticesWordsKeepToItsBandsMiddleAndShowWhileItDoes) {
    // Frame by frame through its whole show: never an empty band at its full height, never the words beside its middle.
    const auto watch = [&](const char* inNotice) {
        const SceneObject& notice = *World::FindObject(inNotice);
        const SceneObject& band = *notice.Find("Band");
        const SceneObject& words = *notice.Find("Message");
        int frames = 0;
        // The cap of 600 frames ends the loop for a notice that never hides, and the last check
        // then fails instead of the test hanging.
        for (; notice.IsShown() && frames < 600; ++frames) {
            // Fading and flattening both make words unreadable, so the two are multiplied: alpha
            // 0.8 at half height gives 0.4, under the limit of 0.5.
            const float read = words.Get<Label>()->Alpha() * words.LocalScale().y;
            EXPECT_NEAR(words.LocalPosition().x, band.LocalPosition().x, 1) << inNotice << " at frame " << frames;
            if (band.LocalScale().y > 0.99f) {
                EXPECT_GT(read, 0.5f) << inNotice << "'s band stands with its words faded, at frame " << frames;
            }
            driver.Run(fmt::format("wait {}", Time::FrameSeconds));
        }
        // A notice that was not showing would skip the loop and its checks, so a minimum number of
        // frames is asked for.
        EXPECT_GT(frames, 100) << inNotice;
        EXPECT_FALSE(notice.IsShown()) << inNotice;
    };
    Play("tap CafeButton; until shown WindowBanner/Message");
    watch("WindowBanner");
    Play("key Escape; wait 0.1");
    UIDialog::Instance().ShowSlideMessage(958122);
    watch("LobbyBanner");
    UIDialog::Instance().ShowInGameSlideMessage(952602);
    watch("PlayBanner");
}

}  // namespace
