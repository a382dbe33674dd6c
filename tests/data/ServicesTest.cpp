/*
 * Exercises the services behind the screens: pooled effects, sound ranks, the back key, dialogs
 * and fades, cached resources and touch input. Most of these rules concern time or order, so the
 * tests alternate calls with engine frames, sixty to the second, and record callbacks in a string
 * or list whose final content shows both what ran and in which sequence. Tests of the dialog
 * instantiate its template before they ask for UIDialog::Instance().
 */
#include "data/dialog/UIDialog.h"
#include "data/services/BackKeyManager.h"
#include "data/services/EffectManager.h"
#include "data/services/ResourceManager.h"
#include "data/services/SoundManager.h"
#include "data/widgets/UICustomButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/ObjectTemplate.h"
#include "tests/data/GameDataFixture.h"
#include "ui/lobby/options/UIOptionManager.h"

namespace {

using ServicesTest = GameDataFixture;

TEST_F(ServicesTest, AnEffectEndedEarlyIsNotEndedAgainInItsNextLife) {
    EffectManager& effects = EffectManager::Instance();
    EffectChecker* first = effects.CreateEffectOnWorldPos(GameDefine::HitEffectName, Vec3{0});
    const float duration = first->Object().Get<ParticleEmitter>()->Duration();
    // Ends the first life at 0.6 of its length, with 0.4 still to run.
    StepSeconds(duration * 0.6f);
    first->DeactiveEffect();
    // A second call must not offer the object for reuse twice; otherwise both creations below
    // would get the same one.
    first->DeactiveEffect();

    EXPECT_EQ(effects.CreateEffectOnWorldPos(GameDefine::HitEffectName, Vec3{0}), first);
    EXPECT_NE(effects.CreateEffectOnWorldPos(GameDefine::HitEffectName, Vec3{0}), first);
    StepSeconds(duration * 0.6f);
    // The second life is now 0.6 old, and the end due from the first life fell at 0.4 of it. Still
    // being shown proves that the old end was dropped.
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
    // The loop makes plays 3 to 200, each taking the next lower rank from 200 down, so the last of
    // them gets 1. A lower number comes first.
    for (int played = 2; played < 200; ++played) sounds.PlaySound("Hit_3");
    EXPECT_EQ(rankOf(0), 1);
    sounds.PlaySound("Hit_3");
    // Below 1 the ranks start over at 200.
    EXPECT_EQ(rankOf(0), 200);
}

TEST_F(ServicesTest, TheBackKeyAnswersTheTopBoxAndAnAnswerMayAskAgain) {
    ObjectTemplate::Load("UIPrefab/UIDialog")->Instantiate();
    UIDialog& dialog = UIDialog::Instance();
    std::string answers;
    // The back key answers a confirm box with its only callback and a box of two choices with its
    // cancel.
    dialog.ShowConfirmMessage("", [&] { answers += "confirm"; });
    dialog.ShowOkCancelMessage(
        "", [&] { answers += "ok "; },
        [&] {
            answers += "cancel ";
            // The new box opens while the old one is still answering. It must end up on top and
            // survive the old one's closing, so that the second press reaches it.
            dialog.ShowOkCancelMessage("", {}, [&] { answers += "again "; });
        });
    // Three boxes take three presses; the fourth finds none open and must add nothing.
    for (int press = 0; press < 4; ++press) BackKeyManager::Instance().BackKeyResponse();
    EXPECT_EQ(answers, "cancel again confirm");
}

TEST_F(ServicesTest, ANoticeAnswersTheBackKeyBeforeAWindowOpenedUnderIt) {
    // As when a notice is shown over a screen that opens its window after it: the notice lies over every window.
    ObjectTemplate::Load("UIPrefab/UIDialog")->Instantiate();
    UIDialog& dialog = UIDialog::Instance();
    std::string answers;
    dialog.ShowConfirmMessage("", [&] { answers += "confirm"; });
    // The option window opens last, so a plain last-opened-first-closed order would spend the
    // press on it and leave the notice unanswered.
    dialog.optionManager->ShowOption();
    BackKeyManager::Instance().BackKeyResponse();
    EXPECT_EQ(answers, "confirm");
}

TEST_F(ServicesTest, TheLaterOfTwoQuickFadesHolds) {
    const SceneObject& root = ObjectTemplate::Load("UIPrefab/UIDialog")->Instantiate();
    // Fade(true) ends with the cover hidden and Fade(false) with it shown. Both orders are tried,
    // since a late end of the first fade would do harm in either: it would hide a cover that
    // should stay or bring back one that should be gone.
    for (const bool endsIn : {true, false}) {
        UIDialog::Instance().Fade(!endsIn);
        // Short enough that the first fade is still under way when the second begins.
        StepSeconds(0.1f);
        UIDialog::Instance().Fade(endsIn);
        StepSeconds(0.5f);
        for (const char* part : {"Fade", "Loading", "DisableClick"})
            EXPECT_EQ(root.Find(part)->IsShown(), !endsIn) << part;
    }
}

TEST_F(ServicesTest, EachFamilyLooksForANameOnceUnderItsOwnFolderAndRemembersAFailure) {
    ResourceManager& resources = LocalPlayer::ResourceManager();
    EXPECT_EQ(resources.LoadEffect("Nowhere"), nullptr);
    EXPECT_EQ(resources.LoadEffect("Nowhere"), nullptr);
    EXPECT_EQ(resources.LoadAttackPrefab("Nowhere"), nullptr);
    // Three failed lookups leave two entries: the repeated effect is not reported again, while the
    // same name under the collider folder counts as a separate lookup.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"파일 로드 실패 - Effect/Nowhere", "파일 로드 실패 - Collider/Nowhere"}));

    const ObjectTemplate* hit = resources.LoadEffect(GameDefine::HitEffectName);
    ASSERT_NE(hit, nullptr);
    // The same pointer comes back, so the template is shared between callers.
    EXPECT_EQ(resources.LoadEffect(GameDefine::HitEffectName), hit);
    EXPECT_EQ(resources.LoadAttackPrefab(GameDefine::HitEffectName), nullptr);  // an effect is no collider
}

TEST_F(ServicesTest, ACustomButtonHoldsUntilItsReleaseAndOnlyDragsWhileDisabled) {
    UICustomButton& button = SceneObject::Create("Button").Add<UICustomButton>();
    std::string events;
    int holds = 0;
    button.onStartPressEvent = [&] { events += "start "; };
    button.onPressEvent = [&] { ++holds; };
    button.onEndPressEvent = [&] { events += "end "; };
    button.onClickEvent = [&] { events += "click "; };
    button.onDragEvent = [&](Vec2) { events += "drag "; };

    button.OnPress(true);
    StepSeconds(1);
    button.OnPress(false);
    button.OnClick();
    StepSeconds(0.5f);
    EXPECT_EQ(events, "start end click ");
    // One hold for each of the 60 frames before the release; the half second after it adds none.
    EXPECT_EQ(holds, 60);

    button.SetEnabled(false);
    button.OnPress(true);
    button.OnPress(false);
    button.OnClick();
    // Of the four calls made while disabled, only this one reaches its callback.
    button.OnDrag({1, 0});
    EXPECT_EQ(events, "start end click drag ");

    // Let go while disabled, it holds no more once enabled again
    button.SetEnabled(true);
    button.OnPress(true);
    button.SetEnabled(false);
    button.OnPress(false);
    button.SetEnabled(true);
    // Cleared after the button is enabled again, so only a press that wrongly outlived the
    // disabling could count.
    holds = 0;
    StepSeconds(0.5f);
    EXPECT_EQ(holds, 0);
}

TEST_F(ServicesTest, APinchIsTheChangeInSpanOfExactlyTwoFingers) {
    UICustomButton& button = SceneObject::Create("Button").Add<UICustomButton>();
    std::vector<float> pinches;
    button.onDoubleDragEvent = [&](float inDelta) { pinches.push_back(inDelta); };
    const auto finger = [](Input::Event::Type inType, int inFinger, float inX) {
        Input::Post({.type = inType, .pointer = inFinger, .position = {inX, 360}});
    };

    finger(Input::Event::Type::Down, 1, 500);
    finger(Input::Event::Type::Down, 2, 800);
    // Events are posted first and take effect with the step, so several moves before one step
    // count as a single change.
    Engine::Step();
    finger(Input::Event::Type::Move, 2, 780);
    Engine::Step();
    finger(Input::Event::Type::Move, 1, 480);
    finger(Input::Event::Type::Move, 2, 820);
    Engine::Step();
    // The value is the old span minus the new, positive as the fingers close. The first frame has
    // no earlier span and gives 0; then 300 - 280 = 20 and 280 - 340 = -60.
    EXPECT_EQ(pinches, (std::vector<float>{0, 20, -60}));

    finger(Input::Event::Type::Down, 3, 100);
    finger(Input::Event::Type::Move, 2, 700);
    Engine::Step();
    // Finger 2 moved, but with a third finger down no pinch is reported at all.
    EXPECT_EQ(pinches.size(), 3u);
}

TEST_F(ServicesTest, AnInfoCardStandsBesideTheTouchTowardTheMiddle) {
    const SceneObject& root = ObjectTemplate::Load("UIPrefab/UIDialog")->Instantiate();
    const auto touchAt = [](Vec2 inPoint) {
        // The finger is already up when the card is asked for, so the card goes by the last touch.
        Input::Post({.type = Input::Event::Type::Down, .position = inPoint});
        Input::Post({.type = Input::Event::Type::Up, .position = inPoint});
        Engine::Step();
    };
    touchAt({1040, 560});  // right of and above the middle
    UIDialog::Instance().ShowSkillInform(10001);
    // Measured from the middle at (640, 360) the touch lies at (400, 200), and the card is shifted
    // from there by 260 and 110 toward the middle. The second touch mirrors it, with the weapon
    // card's own distances of 160 and 130.
    EXPECT_LT(Distance(root.Find("SkillCard")->LocalPosition(), {400 - 260, 200 - 110, 0}), 1e-3f);

    touchAt({240, 160});
    UIDialog::Instance().ShowWeaponInform(109);
    EXPECT_LT(Distance(root.Find("WeaponCard")->LocalPosition(), {-400 + 160, -200 + 130, 0}), 1e-3f);
}

}  // namespace
