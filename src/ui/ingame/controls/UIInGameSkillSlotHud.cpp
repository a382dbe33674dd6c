/*
 * Shows the cool time and charge of one skill and forwards its button's presses to the hud given
 * to SetInit. OnStartSkill starts a routine that polls the skill every frame until it can be used
 * again, and clears the charge. OnBuildUp splits a charge into a level and a gauge, and a new
 * level brings its own look. Both paths set the stage camera's zoom: a charge level moves it in,
 * the start of a cool time moves it back.
 */
#include "ui/ingame/controls/UIInGameSkillSlotHud.h"

#include "actors/AHeroActor.h"
#include "data/StaticFunction.h"
#include "data/services/EffectChecker.h"
#include "data/services/EffectManager.h"
#include "data/services/SoundManager.h"
#include "data/widgets/UICustomButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "stages/GameSceneManager.h"
#include "ui/common/cards/UISkillInform.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/controls/UIInGameSkillHud.h"

REGISTER_COMPONENT(UIInGameSkillSlotHud)

namespace {

struct ChargeLook {
    Color color;
    const char* effect;
    float zoom;
};

// Indexed by the charge's level. A null effect means a tint alone, without zoom or sound.
constexpr std::array<ChargeLook, 3> ChargeLooks{{
    {Color::Hex(0x00ff00), nullptr, 0},
    {Color::Hex(0xffeb04), GameDefine::EngageSkillEffect_2, 1.5f},
    {Color::Hex(0xff0000), GameDefine::EngageSkillEffect_3, 3},
}};
constexpr float ChargeTintTime = 0.4f;
constexpr float ChargeEffectScale = 2;
constexpr float ChargeEffectLift = 0.1f;
constexpr float ChargeVolume = 0.5f;
constexpr float ZoomInSpeed = 0.5f;
constexpr float ZoomBackSpeed = 0.05f;

void Zoom(float inValue, float inSpeed) {
    GameSceneManager::Instance().ZoomCamera(inValue, inSpeed);
}

}  // namespace

void UIInGameSkillSlotHud::SetInit(SkillPtr inSkill, UIInGameSkillHud& inEventSender) {
    // Stopped before the skill is replaced, as the cool time routine reads skillData every frame
    // and an empty slot would leave it null.
    StopAllRoutines();
    skillData = std::move(inSkill);
    skillID = skillData ? skillData->skillID : 0;
    coolTimeLabel->SetText("");
    coolTimeImg->Object().Hide();
    skillInform->Object().SetActive(skillData != nullptr);
    disableMark->SetActive(!skillData);
    if (skillData) skillInform->SetSkillInform(skillID);

    const auto forwardTo = [&](void (UIInGameSkillHud::*inHandler)(const SkillPtr&)) {
        // The handler keeps a plain pointer to the hud, so the hud must outlive the button's use
        // of it. The skill is read at the press, not at binding.
        return [this, sender = &inEventSender, inHandler] {
            if (skillData) (sender->*inHandler)(skillData);
        };
    };
    customButton->onStartPressEvent = forwardTo(&UIInGameSkillHud::OnPressStartSkillHud);
    customButton->onPressEvent = forwardTo(&UIInGameSkillHud::OnPressSkillHud);
    customButton->onEndPressEvent = forwardTo(&UIInGameSkillHud::OnPressEndSkillHud);
    // A skill may be bound while it is still cooling, so its state is shown at once.
    OnStartSkill();
}

void UIInGameSkillSlotHud::OnStartSkill() {
    if (skillData) RestartRoutine(&UIInGameSkillSlotHud::Cor_CheckCoolTime);
    OnBuildUp(0);
}

Routine UIInGameSkillSlotHud::Cor_CheckCoolTime() {
    Zoom(0, ZoomBackSpeed);
    coolTimeImg->Object().Show();
    // Waits until the skill can be used, not just for the cool time, so the cover can stay on with
    // no seconds left.
    while (!skillData->IsAbleSkill()) {
        const float secondsLeft = std::max(0.0f, skillData->coolTime - skillData->currentCoolTime);
        // With a cool time of 8 and 6 passed, 2 seconds are left and a quarter is covered. The
        // test also avoids dividing by a cool time of zero.
        coolTimeImg->fillAmount = secondsLeft > 0 ? secondsLeft / skillData->coolTime : 0;
        coolTimeLabel->SetText(std::to_string(static_cast<int>(secondsLeft)));
        co_await NextFrame();
    }
    coolTimeImg->Object().Hide();
    StaticFunction::Tweenscale(*skillRoot);
}

void UIInGameSkillSlotHud::OnBuildUp(float inCharge) {
    // A charge of 1.4 is level 1 with the gauge at 0.4.
    const int level = static_cast<int>(inCharge);
    buildUpGaugeImg->fillAmount = inCharge - static_cast<float>(level);
    if (inCharge == 0)
        buildUpImg->Object().Hide();
    else if (level != static_cast<int>(curBuildUp))
        ShowChargeLevel(level);
    curBuildUp = inCharge;
}

void UIInGameSkillSlotHud::ShowChargeLevel(int inLevel) {
    buildUpImg->Object().Show();
    // Back to the default colour, so that each tint starts from the same one.
    buildUpImg->color = Color{};
    // A level past the table still shows and bounces the image, but has no tint, effect, zoom or
    // sound.
    if (inLevel < std::ssize(ChargeLooks)) {
        const ChargeLook& look = ChargeLooks[inLevel];
        Tween::Tint(buildUpImg->Object(), look.color, ChargeTintTime);
        if (look.effect) {
            SceneObject* hero = StageHero().myTransform;
            if (EffectChecker* effect =
                    EffectManager::Instance().CreateEffectOnChild(look.effect, hero, ChargeEffectScale)) {
                effect->Object().SetLocalRotation(Euler(-90, 0, 0));
                effect->Object().SetLocalPosition(Axis::Up * ChargeEffectLift);
            }
            Zoom(look.zoom, ZoomInSpeed);
            SoundManager::Instance().PlaySound("UI/Dungeon_1", ChargeVolume);
        }
    }
    StaticFunction::Tweenscale(*buildUpImg);
}
