#include "ui/ingame/floating/UIDamageHud.h"

#include "actors/AActorBase.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "stages/StageTools.h"
#include "stages/theater/BubblePool.h"
#include "ui/common/WidgetChores.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/floating/UIDamageHudPool.h"
#include "ui/ingame/floating/UIInGameBuffInstancePool.h"

REGISTER_COMPONENT(UIDamageHud)

namespace {

constexpr Color burnDamageColor = Color::Hex(0xff0000);
constexpr Color electricShockColor = Color::Hex(0xffeb04);
constexpr Color addictionColor = Color::Hex(0x00ff00);
constexpr Vec3 BossNumberPos{0, 250, 0};
constexpr float NumberLift = 20;
constexpr int CountedFromHit = 5;
constexpr int CountUpSteps = 5;
constexpr float CountUpStepTime = 0.02f;
constexpr float CountUpAllowance = 0.3f;  // of the clip's length
constexpr float LongestStay = 2;

/// Where the boss stands on the screen, across, in a widget's parent's units: his number, at its own place, steps aside
/// toward him.
std::optional<float> BossOnScreenX(const SceneObject& inNumber) {
    const AActorBase* boss = StageTools::StageBoss();
    const Camera* uiCamera = UIInGameManager::IsInit() ? UIInGameManager::Instance().uiCamera.Get() : nullptr;
    if (!boss || boss->IsDie() || !uiCamera || !Camera::Main() || !inNumber.Parent()) return std::nullopt;
    const std::optional<Rect> figure = FigureOnScreen(*boss, *Camera::Main(), *uiCamera, *inNumber.Parent());
    return figure ? std::optional<float>(figure->Center().x) : std::nullopt;
}

/// Where an actor's figure is seen, in a widget's parent's units.
std::optional<Rect> FigureOf(const SceneObject& inNumber, const AActorBase& inActor) {
    const Camera* uiCamera = UIInGameManager::IsInit() ? UIInGameManager::Instance().uiCamera.Get() : nullptr;
    if (!uiCamera || !Camera::Main() || !inNumber.Parent()) return std::nullopt;
    return FigureOnScreen(inActor, *Camera::Main(), *uiCamera, *inNumber.Parent());
}

}  // namespace

std::vector<Rect> UIDamageHud::KeptOffHer() const {
    // The others' words, and the counts of the loot the hero takes, which it has been moved off.
    std::vector<Rect> kept = WordsOverOthers(Object(), idx);
    if (const std::optional<Rect> loot = LootShown(Object())) kept.push_back(*loot);
    return kept;
}

void UIDamageHud::ClearTotals() {
    totalDamageValue = hitCount = addDamage = 0;
    criMark->Object().Hide();
}

void UIDamageHud::ShowDamageHud(UIDamageHudPool& inPool, const AActorBase& inActor, int inDamage,
                                GameDefine::Damage inDamageType) {
    eventSender = &inPool;
    idx = inActor.actorIdx;
    isFoes = inActor.actorType != GameDefine::EActorType::Hero && inActor.actorType != GameDefine::EActorType::Boss;
    counted = isFoes ? &inActor : nullptr;
    if (inActor.actorType == GameDefine::EActorType::Boss)
        Object().SetLocalPosition(BossNumberPos);
    else
        PlaceOver(Object(), inActor.hudTransform->Position(), NumberLift);

    totalDamageValue += inDamage;
    switch (inDamageType) {
        using enum GameDefine::Damage;
        case Normal:
        case Cri:
            ++hitCount;
            criMark->Object().SetActive(inDamageType == Cri);
            break;
        case Burn: AddDamageOverTime(inDamage, "불", burnDamageColor); break;
        case ElecticShock: AddDamageOverTime(inDamage, "감전", electricShockColor); break;
        case Addiction: AddDamageOverTime(inDamage, "독", addictionColor); break;
    }
    label_AddDamage->Object().SetActive(addDamage > 0);

    const bool isHero = inActor.actorType == GameDefine::EActorType::Hero;
    label_Damage->color = isHero ? allyDmamageColor : enemyDamageColor;
    criMark->color = isHero ? allyCriBackColor : enemyCriBackColor;

    StopAllRoutines();
    StartRoutine(&UIDamageHud::Cor_CheckDeactiveTime);
    StartRoutine(&UIDamageHud::Cor_DamageDirection);
    // Put over another, with its first figure shown, it reads clear of the words already there and of the hero's
    // face as it rises, wherever he goes. The hero's own stands by his head, off the boss's face, where it is read as
    // what he loses rather than as a blow on the boss; the boss's, at its one place on the screen, off the boss's face
    // and the hero's, off his shout, and, frame by frame, off the others' words, which come and go under it and follow
    // their foes.
    // It is placed as wide as it grows, its total shown for the while, so that the numbers beside it stay apart as
    // they count up.
    const Vec3 put = Object().LocalPosition();
    int aside = 0;
    const bool isBoss = inActor.actorType == GameDefine::EActorType::Boss;
    const std::string firstFigure = label_Damage->Text();
    label_Damage->SetText(Text::WithThousands(totalDamageValue));
    totalWidth = label_Damage->PrintedSize().x;
    const float lift = isHero || isBoss ? 0 : LiftClearOfOthers(Object(), idx, aside);
    label_Damage->SetText(firstFigure);
    StartRoutine(&UIDamageHud::Cor_KeepAside, put + Axis::Up * lift, aside, isBoss ? NoActor : idx, isHero);
}

float UIDamageHud::GrowthToCome() {
    if (!Object().Parent() || !label_Damage->Object().IsShown()) return 0;
    const float wide = label_Damage->size.x;
    const float scale = wide > 0 ? label_Damage->RectIn(*Object().Parent()).Size().x / wide : 1;
    return std::max(totalWidth - label_Damage->PrintedSize().x, 0.0f) * scale;
}

void UIDamageHud::OnAfterAnimation() {
    if (!isKeptAside || !Object().IsShown()) return;
    if (isHis) {
        Object().SetLocalPosition(keptPlace);
        KeepByHisHead(Object(), keptWay, true);
    } else {
        KeepOffHisFaceAsDrawn(Object(), idx);
        // Lifted by its clip past the top of the screen: back within it, the number of a foe gone too. Moved off his
        // face, or lifted, onto another foe's number or the counts of the loot the hero takes: off them, so that both
        // read whole; so does the number of a foe killed and seen no more, where it lies nearest.
        KeepOnScreen(Object());
        // The boss's, placed clear of his meter where it stood then: off it where it has since been lifted back over
        // his risen head beside it on its line, where the two would read as one.
        if (!isFoes) KeepOffTheMeter(Object(), idx);
        const std::optional<Rect> over = counted ? FigureOf(Object(), *counted) : std::nullopt;
        if (isFoes) KeepOffOthersNumbers(Object(), idx, true, over, &wentOffNumbers);
        // And off the goddess's face as it is drawn, the clip having swelled and lifted it.
        if (isFoes) KeepOffHerFace(Object(), idx, KeptOffHer(), over);
    }
    // Moved after his notices were placed in the frame: they rise over it as it is drawn now.
    if (UIInGameBuffInstancePool* notices =
            UIInGameManager::IsInit() ? UIInGameManager::Instance().BuffNotices() : nullptr)
        notices->RiseOverNumbersOf(idx);
}

Routine UIDamageHud::Cor_KeepAside(Vec3 inPlace, int inAside, int64_t inKeptFor, bool inIsHis) {
    isKeptAside = true;
    isHis = inIsHis;
    keptPlace = inPlace;
    keptWay = wentOffNumbers = Vec2{0};
    for (int aside = inAside;; co_await NextFrame()) {
        Object().SetLocalPosition(inPlace);
        if (isHis)
            KeepByHisHead(Object(), keptWay);
        else {
            KeepAside(Object(), aside, inKeptFor, inKeptFor == NoActor, true, false, std::nullopt,
                      inKeptFor == NoActor ? BossOnScreenX(Object()) : std::nullopt);
            // Lifted over the others' words past the top of the screen, or put over a foe gone off it: back within
            // it. Pushed down off the panels, or aside off a face, onto the number of another of a pack struck at
            // once, which it had been lifted over: off that one too. Off the loot's counts as the hero is drawn.
            KeepOnScreen(Object());
            if (isFoes) KeepOffOthersNumbers(Object(), idx);
            // Off the goddess's face too, where it still stands over the foe it counts.
            if (isFoes)
                KeepOffHerFace(Object(), idx, KeptOffHer(), counted ? FigureOf(Object(), *counted) : std::nullopt);
        }
    }
}

void UIDamageHud::AddDamageOverTime(int inDamage, const char* inName, const Color& inColor) {
    addDamage += inDamage;
    label_AddDamage->color = inColor;
    label_AddDamage->SetText(fmt::format("{} +{}", TranslatedText(inName), addDamage));
}

Routine UIDamageHud::Cor_DamageDirection() {
    hitLabel->Object().SetActive(hitCount >= CountedFromHit);
    hitLabel->SetText(std::to_string(hitCount));

    const int upDamage = std::max(1, totalDamageValue / CountUpSteps);
    for (int current = upDamage; current < totalDamageValue; current += upDamage) {
        label_Damage->SetText(Text::WithThousands(current));
        co_await Seconds(CountUpStepTime);
    }
    label_Damage->SetText(Text::WithThousands(totalDamageValue));
    co_await Seconds(anim->clip->length - CountUpAllowance);
    eventSender->DeactiveDamageHud(*this);
}

Routine UIDamageHud::Cor_CheckDeactiveTime() {
    co_await Seconds(LongestStay);
    eventSender->DeactiveDamageHud(*this);
}
