#include "tests/ui/ScreenLayout.h"

#include <fmt/format.h>

#include "actors/AHeroActor.h"
#include "data/dialog/UIDialog.h"
#include "data/widgets/UICustomButton.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "stages/StageTools.h"
#include "stages/theater/BubblePool.h"
#include "tests/ui/lobby/HeroOnScreen.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/bars/UIActorHpHud.h"
#include "ui/ingame/bars/UIInGameBossMeterHud.h"
#include "ui/ingame/floating/UIDamageHud.h"
#include "ui/ingame/floating/UIHealHud.h"
#include "ui/ingame/floating/UIInGameBuffInstancePool.h"
#include "ui/ingame/floating/UIInGameStateHudPool.h"
#include "ui/ingame/map/UIInGameMapHud.h"
#include "ui/ingame/notices/UIInGameHeroInform.h"
#include "ui/ingame/notices/UIInGameItemGetPool.h"
#include "voxel/volume/Volume.h"

namespace {

constexpr float Slack = 3;           // units by which two boxes may touch, for outlines and rounding
constexpr float FaintAlpha = 0.05f;  // fainter than this is not seen
constexpr float OpaqueAlpha = 0.9f;  // hides what lies behind
constexpr float ShadeAlpha = 0.15f;  // over the whole screen, sets a window apart from what lies under it
constexpr float BarsApart = 2;       // points between two foes' bars and names, at the least
const Rect Screen{-ScreenSize / 2.0f, ScreenSize / 2.0f};
/// The battle screen's bars and panels: the hero's bars, purse and buffs at the top left, the boss's bar, the small map
/// and the buttons in the top right corner; the stick, and the buttons under the right thumb; the level-up mark's
/// words. The hero's bar is told from the foes' by its parent.
constexpr std::string_view Panels[] = {
    "PassiveButton", "HudRoot/HpBar", "SteminaBar",      "GoldLabelPlate", "KeyLabelPlate",   "HeroBuffs",
    "BuffRoot",      "PauseButton",   "MapRoot",         "BossHp",         "RelicListButton", "Joystick",
    "AttackButton",  "SkillButton1",  "SkillButton2",    "SkillButton3",   "DodgeButton",     "PotionButton",
    "PlayBanner",    "LobbyBanner",   "LevelUpMark/Text"};

/// What hangs over an actor: his bar and name, which follow him, and the numbers and words put over him, which stay
/// where they were put and rise; what he says follows him.
struct Over {
    static constexpr int64_t Unknown = -1;
    int64_t actor = Unknown;  // whose, when the slot knows
    bool isNumber = false;    // damage, heal, experience and loot counts
    bool rises = false;       // a number that rises and fades as it goes: damage, heal, experience
    bool isBar = false;       // his health bar and name
    Vec3 place{0};            // his point on the screen when it was put there; for a bar or bubble, where he is
};

constexpr float NumberLift = 20;   // a damage number stands this much over its actor's point
constexpr float LootLift = 50;     // and the loot list this much over the hero's
constexpr float MeterReach = 150;  // screen points from the boss's head beyond which his meter is not read as his

/// Whether and over whom the object hangs. The boss's damage number stands at a place of its own on the screen, so it
/// is laid out as the rest of the screen is.
std::optional<Over> OverOf(const SceneObject& inObject) {
    if (const auto* number = inObject.GetInParents<UIDamageHud>()) {
        for (const AActorBase* actor : World::FindAll<AActorBase>())
            if (actor->actorIdx == number->idx && actor->actorType == GameDefine::EActorType::Boss) return std::nullopt;
        return Over{number->idx, true, true, false, number->Object().Position() - Axis::Up * NumberLift};
    }
    if (const auto* number = inObject.GetInParents<UIHealHud>())
        return Over{number->idx, true, true, false, number->Object().Position()};
    if (const auto* number = inObject.GetInParents<UIInGameExp>())
        return Over{StageHero().actorIdx, true, true, false, number->Object().Position()};
    if (const auto* loot = inObject.GetInParents<UIIngameItemGetHud>())
        return Over{StageHero().actorIdx, true, false, false,
                    loot->Object().Parent()->Position() - Axis::Up * LootLift};
    if (const auto* bar = inObject.GetInParents<UIActorHpHud>())
        return Over{bar->actorIdx, false, false, true, bar->Object().Position()};
    if (const auto* bubble = inObject.GetInParents<BubbleSlot>())
        return Over{bubble->idx, false, false, false, bubble->Object().Position()};
    if (inObject.GetInParents<UIInGameStateHud>() || inObject.GetInParents<UIInGameBuffIntanceSlot>() ||
        inObject.GetInParents<UIInGameBossMeterHud>())
        return Over{};
    return std::nullopt;
}

/// Two widgets that may cross as the world moves under the screen (see the header).
bool MayCross(const std::optional<Over>& inA, const std::optional<Over>& inB) {
    if (!inA || !inB) return inA || inB;
    if (inA->actor == Over::Unknown || inB->actor == Over::Unknown || inA->actor != inB->actor) return true;
    const Over& number = inA->isNumber ? *inA : *inB;
    const Over& other = inA->isNumber ? *inB : *inA;
    if (!number.isNumber || other.isNumber) return number.isNumber;
    if (number.rises && !other.isBar) return true;
    // Over his own bar or bubble, put there while he stood where he stands now.
    const Vec3 moved = number.place - other.place;
    return std::abs(moved.x) > Slack || std::abs(moved.y) > Slack;
}

struct Shown {
    enum class Kind { Label, Button, Sprite, Speaker } kind;
    const SceneObject* object;
    Rect box;  // in canvas units; a label's is the text's
    std::string name;
    float alpha = 1;
    float fade = 1;                         // what it takes over from its ancestors, as a window fading in
    const UIInGameMapHud* onMap = nullptr;  // marks on a map lie where what they stand for does, one over another
    std::optional<Over> over;
};

bool IsButton(const SceneObject& inObject) {
    return inObject.Get<Button>() || inObject.Get<UICustomButton>();
}

bool IsBelow(const SceneObject* inObject, const SceneObject* inAncestor) {
    for (const SceneObject* up = inObject ? inObject->Parent() : nullptr; up; up = up->Parent())
        if (up == inAncestor) return true;
    return false;
}

/// The battle map that an object lies on, if any.
const UIInGameMapHud* MapOf(const SceneObject& inObject) {
    return inObject.GetInParents<UIInGameMapHud>();
}

bool Crosses(const Rect& inA, const Rect& inB) {
    const Vec2 overlap = inA.Intersection(inB).Size();
    return overlap.x > Slack && overlap.y > Slack;
}

bool Holds(const Rect& inOuter, const Rect& inInner) {
    return inInner.min.x >= inOuter.min.x - Slack && inInner.min.y >= inOuter.min.y - Slack &&
           inInner.max.x <= inOuter.max.x + Slack && inInner.max.y <= inOuter.max.y + Slack;
}

/// Whether a label lies on a plate drawn over the other widget, its own or an opaque one (or one that fades in with
/// it, as a conversation's balloon does): then the plate is what sits there.
bool IsOnAPlate(const std::vector<Shown>& inShown, size_t inLabel, size_t inOther) {
    const Shown &label = inShown[inLabel], &other = inShown[inOther];
    for (size_t index = inOther + 1; index < inLabel; ++index) {
        const Shown& plate = inShown[index];
        if (plate.kind != Shown::Kind::Label && !IsBelow(other.object, plate.object) && Holds(plate.box, label.box) &&
            (plate.alpha > OpaqueAlpha || IsBelow(label.object, plate.object) ||
             (plate.alpha > OpaqueAlpha * plate.fade && plate.fade >= label.fade - FaintAlpha)))
            return true;
    }
    return false;
}

std::string NameOf(const SceneObject& inObject, const Label* inLabel) {
    std::string name = inObject.Path();
    if (inLabel) name += " \"" + inLabel->PlainText() + "\"";
    return name;
}

/// The conversation's speakers, as their camera draws them over the canvases below it.
std::vector<Shown> Speakers() {
    std::vector<Shown> speakers;
    const SceneObject* eye = World::FindObject("SpeakerCamera");
    if (!eye || !eye->IsShown() || !eye->Get<Camera>()) return speakers;
    for (const char* name : {"Speaker1", "Speaker2"}) {
        const SceneObject* speaker = World::FindObject(name);
        if (!speaker || !speaker->IsShown()) continue;
        const Rect drawn = MeshesOnScreen(*eye->Get<Camera>(), *speaker);
        const Rect seen = Rect{drawn.min - ScreenSize / 2.0f, drawn.max - ScreenSize / 2.0f}.Intersection(Screen);
        if (!seen.IsEmpty()) speakers.push_back({Shown::Kind::Speaker, speaker, seen, speaker->Path()});
    }
    return speakers;
}

/// From a point to a box; 0 inside it.
float DistanceToBox(Vec2 inPoint, const Rect& inBox) {
    return glm::length(glm::max(glm::max(inBox.min - inPoint, inPoint - inBox.max), Vec2{0}));
}

float DistanceToSegment(Vec2 inPoint, Vec2 inFrom, Vec2 inTo) {
    const Vec2 along = inTo - inFrom;
    const float share = glm::dot(along, along) > 0 ? glm::dot(inPoint - inFrom, along) / glm::dot(along, along) : 0;
    return glm::distance(inPoint, inFrom + along * std::clamp(share, 0.0f, 1.0f));
}

/// From a segment to a box; 0 where they meet.
float SegmentToBox(Vec2 inFrom, Vec2 inTo, const Rect& inBox) {
    float least = std::min(DistanceToBox(inFrom, inBox), DistanceToBox(inTo, inBox));
    const Vec2 corners[] = {inBox.min, {inBox.max.x, inBox.min.y}, inBox.max, {inBox.min.x, inBox.max.y}};
    bool isLeft = false, isRight = false;
    for (const Vec2 corner : corners) {
        least = std::min(least, DistanceToSegment(corner, inFrom, inTo));
        const Vec2 along = inTo - inFrom, toCorner = corner - inFrom;
        (along.x * toCorner.y - along.y * toCorner.x < 0 ? isRight : isLeft) = true;
    }
    // A segment whose line splits the corners, and whose own box crosses the box, runs through it.
    const bool isCrossingBoxes = std::max(inFrom.x, inTo.x) >= inBox.min.x &&
                                 std::min(inFrom.x, inTo.x) <= inBox.max.x &&
                                 std::max(inFrom.y, inTo.y) >= inBox.min.y && std::min(inFrom.y, inTo.y) <= inBox.max.y;
    return isLeft && isRight && isCrossingBoxes ? 0 : least;
}

}  // namespace

Rect TextBox(Label& ioLabel, const Canvas& inCanvas) {
    const Vec2 printed = ioLabel.PrintedSize();
    const Rect local = ioLabel.LocalRect(), box = inCanvas.RectOf(ioLabel);
    const Vec2 scale{local.Size().x > 0 ? box.Size().x / local.Size().x : 1,
                     local.Size().y > 0 ? box.Size().y / local.Size().y : 1};
    const Vec2 share{ioLabel.align == Label::Align::Pivot ? PivotShare(ioLabel.pivot).x
                                                          : float(int(ioLabel.align) - int(Label::Align::Left)) / 2,
                     PivotShare(ioLabel.pivot).y};
    const float left = (ioLabel.size.x - printed.x) * share.x, top = (ioLabel.size.y - printed.y) * (1 - share.y);
    const Vec2 min{left, ioLabel.size.y - top - printed.y};
    return {box.min + min * scale, box.min + (min + printed) * scale};
}

Rect TextOnCanvas(Label& ioLabel) {
    return TextBox(ioLabel, *ioLabel.Object().GetInParents<Canvas>());
}

float MeshClearance(const Camera& inCamera, const SceneObject& inObject, const Rect& inBox) {
    const Rect box{inBox.min + ScreenSize / 2.0f, inBox.max + ScreenSize / 2.0f};
    float least = std::numeric_limits<float>::max();
    for (const MeshRenderer* renderer : inObject.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Object().IsShown()) continue;
        // Each corner and each side of a face once, however many faces share them.
        const Mesh::Outline& outline = renderer->mesh->OutlineOf();
        thread_local std::vector<Vec3> drawn;
        inCamera.WorldToScreen(outline.corners, renderer->Object().WorldMatrix(), drawn);
        for (const auto& [from, to] : outline.edges)
            least = std::min(least, SegmentToBox(Vec2(drawn[size_t(from)]), Vec2(drawn[size_t(to)]), box));
    }
    return least;
}

std::vector<std::string> WordsInTheFightFaults() {
    std::vector<std::string> faults;
    const AHeroActor& hero = StageHero();
    const SceneObject& figure = hero.bodyTransform ? *hero.bodyTransform : hero.Object();
    const AActorBase* boss = StageTools::StageBoss();
    constexpr auto Head = static_cast<size_t>(GameDefine::EPartsType::Head);
    const SceneObject* face =
        boss && boss->parts.size() > Head && boss->parts[Head] ? &boss->parts[Head]->Object() : nullptr;
    struct Word {
        std::string name;
        Rect box;
        int64_t actor;          // a state word's own: none other's
        bool rises = false;     // a number that rises over him
        bool isSaid = false;    // what he says
        bool isNumber = false;  // his damage, heal and experience numbers and the counts of his loot
        bool isNotice = false;  // a buff's notice over him
    };
    std::vector<Word> words;
    int64_t stateWords = Over::Unknown;
    const bool isBannerShown = UIDialog::IsInit() && !UIDialog::Instance().StageBannersShown().empty();
    for (Canvas* canvas : Canvas::FrontToBack())
        for (const Canvas::Entry& entry : canvas->ShownWidgets()) {
            auto* label = dynamic_cast<Label*>(entry.widget);
            if (!label || !label->Object().IsShown() || entry.alpha * label->Alpha() < FaintAlpha ||
                Text::Trim(label->PlainText()).empty() || label->shownLetters == 0)
                continue;
            const std::optional<Over> over = OverOf(label->Object());
            const auto* number = label->Object().GetInParents<UIDamageHud>();
            const auto* notice = label->Object().GetInParents<UIInGameBuffIntanceSlot>();
            const bool isMeter = label->Object().GetInParents<UIInGameBossMeterHud>() != nullptr;
            const bool isBosss =
                boss && ((number && number->idx == boss->actorIdx) || (notice && notice->target == boss) || isMeter);
            if (!over && !isBosss) continue;
            const Rect whole = TextBox(*label, *canvas);
            // The meter stands with him on the screen, however high he leaps.
            if (const Rect onScreen = whole.Intersection({-ScreenSize / 2.0f, ScreenSize / 2.0f});
                isMeter && boss && (onScreen.min != whole.min || onScreen.max != whole.max))
                faults.push_back(NameOf(label->Object(), label) + " leaves the screen");
            const Rect box = whole.Intersection(entry.clip);
            if (box.IsEmpty()) continue;
            const int64_t actor = isBosss                        ? boss->actorIdx
                                  : notice && notice->target     ? notice->target->actorIdx
                                  : over->actor == Over::Unknown ? --stateWords
                                                                 : over->actor;
            const std::string name = NameOf(label->Object(), label);
            if (actor != hero.actorIdx && MeshClearance(*Camera::Main(), figure, box) <= 0)
                faults.push_back(name + " lies over the hero");
            // His own numbers and notices may cross his face as they rise and fade; the meter over his head never,
            // nor does it stray from him: but while a notice across the top of the screen, drawn over them all, holds
            // the room over his head.
            const bool isMeterHeld = isMeter && isBannerShown;
            if (face && (!isBosss || (isMeter && !isMeterHeld)) && MeshClearance(*Camera::Main(), *face, box) <= 0)
                faults.push_back(name + " lies over the boss's face");
            if (face && isMeter && !isMeterHeld && MeshClearance(*Camera::Main(), *face, box) > MeterReach)
                faults.push_back(name + " hangs far from the boss's head");
            words.push_back({name, box, actor, over && over->rises,
                             label->Object().GetInParents<BubbleSlot>() != nullptr, over && over->isNumber,
                             notice != nullptr});
        }
    // None lies over the battle screen's bars, the small map or the buttons, but while the big map is open.
    std::vector<std::pair<std::string, Rect>> panels;
    for (Canvas* canvas : Canvas::FrontToBack())
        for (const Canvas::Entry& entry : canvas->ShownWidgets()) {
            const Widget& widget = *entry.widget;
            if (!widget.Object().IsShown() || entry.alpha * widget.Alpha() < FaintAlpha) continue;
            const auto* label = dynamic_cast<const Label*>(&widget);
            if (!dynamic_cast<const Sprite*>(&widget) && !(label && !Text::Trim(label->PlainText()).empty())) continue;
            for (const SceneObject* up = &widget.Object(); up; up = up->Parent())
                if (std::ranges::any_of(Panels, [&](std::string_view inPanel) {
                        const size_t slash = inPanel.find('/');
                        return slash == std::string_view::npos
                                   ? inPanel == up->name
                                   : inPanel.substr(slash + 1) == up->name && up->Parent() &&
                                         inPanel.substr(0, slash) == up->Parent()->name;
                    })) {
                    const Rect box = label ? TextBox(*const_cast<Label*>(label), *canvas) : canvas->RectOf(widget);
                    panels.emplace_back(up->Path(), box.Intersection(entry.clip));
                    break;
                }
        }
    const bool isMapOpen = std::ranges::any_of(panels, [](const auto& inPanel) {
        return !inPanel.second.Intersection(Rect{Vec2{-1}, Vec2{1}}).IsEmpty();
    });
    for (const Word& word : words)
        for (const auto& [panel, box] : panels)
            if (!isMapOpen && Crosses(word.box, box)) {
                faults.push_back(word.name + " lies over " + panel);
                break;
            }
    // Two foes' bars and names make room for each other; and a foe's stands on his side of the hero, never sent
    // across him away from its foe.
    const std::vector<AActorBase*> actors = World::FindAll<AActorBase>();
    const Rect him = [&] {
        const Rect drawn = MeshesOnScreen(*Camera::Main(), figure);
        return Rect{drawn.min - ScreenSize / 2.0f, drawn.max - ScreenSize / 2.0f};
    }();
    std::vector<std::pair<std::string, Rect>> bars;
    for (const UIActorHpHud* bar : World::FindAll<UIActorHpHud>()) {
        if (!bar->Object().IsShown()) continue;
        std::optional<Rect> around;
        for (Widget* part : bar->Object().GetAllInChildren<Widget>()) {
            auto* label = dynamic_cast<Label*>(part);
            if (!part->Object().IsShown() || part->Alpha() < FaintAlpha ||
                (!dynamic_cast<Sprite*>(part) && !(label && !Text::Trim(label->PlainText()).empty())))
                continue;
            const Canvas& canvas = *part->Object().GetInParents<Canvas>();
            const Rect box = label ? TextBox(*label, canvas) : canvas.RectOf(*part);
            around = around ? Rect{glm::min(around->min, box.min), glm::max(around->max, box.max)} : box;
        }
        if (!around) continue;
        const auto foe = std::ranges::find(actors, bar->actorIdx, &AActorBase::actorIdx);
        if (bar->actorIdx != hero.actorIdx && foe != actors.end() && (*foe)->hudTransform && !him.IsEmpty()) {
            const float at = Camera::Main()->WorldToScreen((*foe)->hudTransform->Position()).x - ScreenSize.x / 2;
            if ((at < him.min.x && around->min.x > him.max.x) || (at > him.max.x && around->max.x < him.min.x))
                faults.push_back(fmt::format(
                    "{} stands across the hero from its foe (at {:.0f}; he at {:.0f} to {:.0f}, "
                    "the bar at {:.0f} to {:.0f})",
                    NameOf(bar->Object(), nullptr), at, him.min.x, him.max.x, around->min.x, around->max.x));
        }
        // Nor do they rest on one another, read as one.
        for (const auto& [other, box] : bars)
            if (const float gap = std::max({around->min.x - box.max.x, box.min.x - around->max.x,
                                            around->min.y - box.max.y, box.min.y - around->max.y});
                gap < BarsApart)
                faults.push_back(NameOf(bar->Object(), nullptr) + (gap < -Slack ? " crosses " : " touches ") + other);
        bars.emplace_back(NameOf(bar->Object(), nullptr), *around);
    }
    // Where the boss fights, the foes he calls crowd round the hero, and their own words are left out: the hero's
    // words and the boss's, and the state words, must read apart from every other.
    const auto isLeftOut = [&](int64_t inActor) {
        return boss && inActor != hero.actorIdx && inActor != boss->actorIdx && inActor >= 0;
    };
    // Two speakers' balloons lie apart, the one's not drawn over the other's.
    std::vector<std::pair<std::string, Rect>> balloons;
    for (const BubbleSlot* bubble : World::FindAll<BubbleSlot>()) {
        const SceneObject* pop = bubble->Object().IsShown() ? bubble->Object().Find("Pop") : nullptr;
        const Widget* plate = pop && pop->IsShown() ? pop->Get<Widget>() : nullptr;
        if (!plate || plate->Alpha() < FaintAlpha) continue;
        const Rect box = pop->GetInParents<Canvas>()->RectOf(*plate);
        const std::string name = fmt::format("{} of actor {}", pop->Path(), bubble->idx);
        for (const auto& [other, otherBox] : balloons)
            if (Crosses(box, otherBox)) faults.push_back(name + " crosses " + other);
        balloons.emplace_back(name, box);
    }
    // Nor do an actor's own numbers and counts lie over what he says, nor his buffs' notices over his numbers: but the
    // boss's, whose number stands at its own place on the screen.
    const auto areOwnPiled = [&](const Word& inA, const Word& inB) {
        const bool isBosss = boss && inA.actor == boss->actorIdx;
        return (inA.isNumber && inB.isSaid) || (inA.isNotice && inB.isNumber && !isBosss);
    };
    for (size_t a = 0; a < words.size(); ++a)
        for (size_t b = a + 1; b < words.size(); ++b)
            if (words[a].actor != words[b].actor
                    ? !(isLeftOut(words[a].actor) && isLeftOut(words[b].actor)) && Crosses(words[a].box, words[b].box)
                    : (areOwnPiled(words[a], words[b]) || areOwnPiled(words[b], words[a])) &&
                          Crosses(words[a].box, words[b].box))
                faults.push_back(words[a].name + " crosses " + words[b].name);
    return faults;
}

std::optional<float> ShoutsRoom() {
    const AHeroActor& hero = StageHero();
    const BubbleSlot* shout = nullptr;
    for (const BubbleSlot* bubble : World::FindAll<BubbleSlot>())
        if (bubble->idx == hero.actorIdx && bubble->Object().IsShown()) shout = bubble;
    if (!shout) return std::nullopt;
    std::optional<Rect> around;
    for (Label* label : shout->Object().GetAllInChildren<Label>()) {
        if (!label->Object().IsShown() || Text::Trim(label->PlainText()).empty() || label->shownLetters == 0) continue;
        const Rect box = TextOnCanvas(*label);
        around = around ? Rect{glm::min(around->min, box.min), glm::max(around->max, box.max)} : box;
    }
    if (!around) return std::nullopt;
    return MeshClearance(*Camera::Main(), hero.bodyTransform ? *hero.bodyTransform : hero.Object(), *around);
}

float SpeakersClearance(const Rect& inBox) {
    const SceneObject* eye = World::FindObject("SpeakerCamera");
    if (!eye || !eye->IsShown() || !eye->Get<Camera>()) return std::numeric_limits<float>::max();
    float least = std::numeric_limits<float>::max();
    for (const char* name : {"Speaker1", "Speaker2"}) {
        const SceneObject* speaker = World::FindObject(name);
        if (speaker && speaker->IsShown()) least = std::min(least, MeshClearance(*eye->Get<Camera>(), *speaker, inBox));
    }
    return least;
}

std::vector<std::string> ScreenLayoutFaults() {
    std::vector<std::string> faults;
    std::vector<Shown> shown;  // in drawing order
    const int speakerDepth = [] {
        const SceneObject* eye = World::FindObject("SpeakerCamera");
        return eye && eye->Get<Camera>() ? eye->Get<Camera>()->depth : 0;
    }();
    bool speakersPlaced = false;

    std::vector<Canvas*> canvases = Canvas::FrontToBack();
    std::reverse(canvases.begin(), canvases.end());
    for (Canvas* canvas : canvases) {
        if (!speakersPlaced && canvas->depth > speakerDepth) {
            for (Shown& speaker : Speakers()) shown.push_back(std::move(speaker));
            speakersPlaced = true;
        }
        for (const Canvas::Entry& entry : canvas->ShownWidgets()) {
            Widget& widget = *entry.widget;
            const SceneObject& object = widget.Object();
            if (!object.IsShown() || entry.alpha * widget.Alpha() < FaintAlpha) continue;
            const Rect box = canvas->RectOf(widget);
            if (dynamic_cast<Sprite*>(&widget) && entry.alpha * widget.Alpha() >= ShadeAlpha && Holds(box, Screen)) {
                shown.clear();  // a window's shade: what lies under it is out of play
                continue;
            }
            if (auto* label = dynamic_cast<Label*>(&widget)) {
                if (Text::Trim(label->PlainText()).empty() || label->shownLetters == 0) continue;
                const Rect text = TextBox(*label, *canvas);
                const std::string name = NameOf(object, label);
                if (label->PrintedFontSize() != label->fontSize)
                    faults.push_back(
                        fmt::format("{} shrinks to {} from {}", name, label->PrintedFontSize(), label->fontSize));
                // Half on screen and half off, it is cut; a list scrolls, and a panel parked off screen is not seen.
                // So is what hangs over an actor near the edge, but for what he says, which its pool keeps on the
                // screen.
                const std::optional<Over> over = OverOf(object);
                const Vec2 onScreen = text.Intersection(Screen).Size(), whole = text.Size();
                if (!object.GetInParents<ScrollView>() && (!over || object.GetInParents<BubbleSlot>()) &&
                    !Holds(Screen, text) && onScreen.x * onScreen.y > 0.5f * whole.x * whole.y)
                    faults.push_back(name + " leaves the screen");
                const Rect seen = text.Intersection(entry.clip);
                if (!seen.IsEmpty())
                    shown.push_back({Shown::Kind::Label, &object, seen, name, entry.alpha * widget.Alpha(), entry.alpha,
                                     nullptr, over});
                continue;
            }
            const Rect seen = box.Intersection(entry.clip).Intersection(Screen);
            if (seen.IsEmpty()) continue;
            const auto* sprite = dynamic_cast<Sprite*>(&widget);
            if (!sprite || sprite->fillAmount <= 0) continue;  // a bare touch area or an empty gauge draws nothing
            if (sprite->SpriteName().find("Glow") != std::string::npos) continue;  // soft: its box says little
            shown.push_back({IsButton(object) ? Shown::Kind::Button : Shown::Kind::Sprite, &object, seen,
                             NameOf(object, nullptr), entry.alpha * widget.Alpha(), entry.alpha, MapOf(object),
                             OverOf(object)});
        }
    }
    if (!speakersPlaced)
        for (Shown& speaker : Speakers()) shown.push_back(std::move(speaker));

    // Hidden behind an opaque sprite or button drawn later that takes it in whole, a widget is out of play.
    std::vector<bool> isHidden(shown.size(), false);
    for (size_t below = 0; below < shown.size(); ++below)
        for (size_t above = below + 1; above < shown.size() && !isHidden[below]; ++above)
            isHidden[below] = shown[above].kind != Shown::Kind::Label && shown[above].alpha > OpaqueAlpha &&
                              !IsBelow(shown[above].object, shown[below].object) &&
                              Holds(shown[above].box, shown[below].box);

    for (size_t below = 0; below < shown.size(); ++below) {
        const Shown& a = shown[below];
        if (isHidden[below]) {
            // A mark on the map that another takes in whole can be neither seen nor touched.
            for (size_t above = below + 1; above < shown.size() && a.onMap && a.kind == Shown::Kind::Button; ++above)
                if (shown[above].onMap == a.onMap && shown[above].kind == Shown::Kind::Button &&
                    shown[above].object->GetInParents<ScrollView>() == a.object->GetInParents<ScrollView>() &&
                    Holds(shown[above].box, a.box)) {
                    faults.push_back(shown[above].name + " hides " + a.name);
                    break;
                }
            continue;
        }
        for (size_t above = below + 1; above < shown.size(); ++above) {
            const Shown& b = shown[above];
            if (!Crosses(a.box, b.box) || IsBelow(b.object, a.object) || IsBelow(a.object, b.object) ||
                (a.onMap && a.onMap == b.onMap) || MayCross(a.over, b.over))
                continue;
            // A sprite that takes it in whole marks it: a frame, a glow, the shade of something locked.
            const bool isMark = b.kind == Shown::Kind::Sprite && Holds(b.box, a.box);
            const bool isNotice = b.kind == Shown::Kind::Sprite && b.box.Size().x >= ScreenSize.x - Slack;
            const bool isCovered =
                (a.kind == Shown::Kind::Label && !isMark) ||
                (a.kind == Shown::Kind::Button && b.kind != Shown::Kind::Label && !isMark && !isNotice);
            const bool isHalfOver =
                b.kind == Shown::Kind::Label && !Holds(a.box, b.box) && !IsOnAPlate(shown, above, below);
            if (isCovered)
                faults.push_back(b.name + " covers " + a.name);
            else if (isHalfOver)
                faults.push_back(b.name + " lies half over " + a.name);
        }
    }
    return faults;
}
