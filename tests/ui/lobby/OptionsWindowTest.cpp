#include "data/dialog/UIDialog.h"
#include "data/services/SoundManager.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "tests/data/GameDataFixture.h"
#include "tests/play/driver/PlayDriver.h"
#include "ui/lobby/options/UIOptionManager.h"

namespace {

class OptionsWindow : public GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        Engine::Reset();
        LocalPlayer::Instance().StartRoutine(&LocalPlayer::Cor_InitGame);
        Play("wait 0.5");
        UIDialog::Instance().optionManager->ShowOption();
        Play("wait 0.3");
    }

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
    Play("wait 0.3; drag BgmSlider -30 0; drag EffectSlider -300 0; tap ApplyButton; until shown 적용되었습니다");
    const float bgm = SoundManager::Instance().bgmSoundValue;
    EXPECT_LT(bgm, 0.7f);
    EXPECT_GT(bgm, 0.3f);
    EXPECT_EQ(SoundManager::Instance().effectSoundValue, 0);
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

}  // namespace
