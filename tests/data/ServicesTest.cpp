#include "data/dialog/UIDialog.h"
#include "data/services/BackKeyManager.h"
#include "data/services/EffectManager.h"
#include "data/services/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEmitter.h"
#include "tests/data/GameDataFixture.h"

namespace {

using ServicesTest = GameDataFixture;

TEST_F(ServicesTest, AnEffectEndedEarlyIsNotEndedAgainInItsNextLife) {
    EffectManager& effects = EffectManager::Instance();
    EffectChecker* first = effects.CreateEffectOnWorldPos(GameDefine::HitEffectName, Vec3{0});
    const float duration = first->Object().Get<ParticleEmitter>()->Duration();
    StepSeconds(duration * 0.6f);
    first->DeactiveEffect();
    first->DeactiveEffect();

    EXPECT_EQ(effects.CreateEffectOnWorldPos(GameDefine::HitEffectName, Vec3{0}), first);
    EXPECT_NE(effects.CreateEffectOnWorldPos(GameDefine::HitEffectName, Vec3{0}), first);
    StepSeconds(duration * 0.6f);
    EXPECT_TRUE(first->Object().IsShown());
    StepSeconds(duration);
    EXPECT_FALSE(first->Object().IsShown());
}

TEST_F(ServicesTest, NewerSoundsComeFirstUntilTheirRanksRunOut) {
    SoundManager& sounds = SoundManager::Instance();
    const auto rankOf = [&](size_t inSource) {
        return sounds.Object().GetAllInChildren<AudioSource>(true).at(inSource)->priority;
    };
    sounds.PlaySound("Hit_3");
    sounds.PlaySound("Slash_5");
    EXPECT_EQ(rankOf(0), 200);
    EXPECT_EQ(rankOf(1), 199);
    for (int played = 2; played < 200; ++played) sounds.PlaySound("Hit_3");
    EXPECT_EQ(rankOf(0), 1);
    sounds.PlaySound("Hit_3");
    EXPECT_EQ(rankOf(0), 200);
}

TEST_F(ServicesTest, TheBackKeyAnswersTheTopBoxAndAnAnswerMayAskAgain) {
    ObjectTemplate::Load("UIPrefab/UIDialog")->Instantiate();
    UIDialog& dialog = UIDialog::Instance();
    std::string answers;
    dialog.ShowConfirmMessage("", [&] { answers += "confirm"; });
    dialog.ShowOkCancelMessage(
        "", [&] { answers += "ok "; },
        [&] {
            answers += "cancel ";
            dialog.ShowOkCancelMessage("", {}, [&] { answers += "again "; });
        });
    for (int press = 0; press < 4; ++press) BackKeyManager::Instance().BackKeyResponse();
    EXPECT_EQ(answers, "cancel again confirm");
}

TEST_F(ServicesTest, TheLaterOfTwoQuickFadesHolds) {
    const SceneObject& root = ObjectTemplate::Load("UIPrefab/UIDialog")->Instantiate();
    for (const bool endsIn : {true, false}) {
        UIDialog::Instance().Fade(!endsIn);
        StepSeconds(0.1f);
        UIDialog::Instance().Fade(endsIn);
        StepSeconds(0.5f);
        for (const char* part : {"Fade", "Loading", "DisableClick"})
            EXPECT_EQ(root.Find(part)->IsShown(), !endsIn) << part;
    }
}

}  // namespace
