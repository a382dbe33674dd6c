#include "ui/ingame/RunningStage.h"

#include <deque>
#include <utility>

#include "actors/AActorBase.h"
#include "actors/AHeroActor.h"
#include "actors/AUnitActor.h"
#include "actors/cast/AGoddessActor.h"
#include "data/LocalPlayer.h"
#include "data/StaticFunction.h"
#include "data/dialog/UIDialog.h"
#include "data/services/LocaleManager.h"
#include "data/tables/TStage.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "stages/GameSceneManager.h"
#include "stages/StageTools.h"
#include "stages/theater/BubblePool.h"
#include "stages/theater/TheaterManager.h"
#include "ui/ingame/UIInGameAllyHud.h"
#include "ui/ingame/UIInGameManager.h"
#include "ui/ingame/bars/UIActorHpHud.h"
#include "ui/ingame/bars/UIInGameBossMeterHud.h"
#include "ui/ingame/floating/UIDamageHud.h"
#include "ui/ingame/floating/UIHealHud.h"
#include "ui/ingame/floating/UIInGameBuffInstancePool.h"
#include "ui/ingame/floating/UIInGameStateHudPool.h"
#include "ui/ingame/notices/UIInGameHeroInform.h"
#include "ui/ingame/notices/UIInGameItemGetPool.h"
#include "ui/ingame/notices/UIInGameStageName.h"

namespace {

constexpr float AsideGap = 12;    // between a widget moved aside and the hero's figure, or a word lifted over another
constexpr float PanelGap = 2;     // between a word moved off a panel and the panel: their own rims set them apart
constexpr float NumbersGap = 12;  // between two numbers side by side on one line, which read as one where they touch
constexpr float MeterApart = 30;  // past the gap aside, between the boss's meter and a number beside it on its line
constexpr int LiftTries = 4;      // words passed over, one above another, before it settles
constexpr float FarthestReach = 400;  // of what a word or a bar shows, from its place, in interface units
// Round the hero's shout, which swells past its size as it pops up, and round the boss's face, which may move on
// within the frame after a word has been placed by it.
constexpr float Allowance = 8;
constexpr float WordsApart = 4;  // at least, between a word moved off the goddess's face and what it keeps off
// Added to how far the hero's own number stands from his head where it lies over the others' words: it rather stands a
// little farther off them.
constexpr float OthersCost = 30;
// How much farther from his head his number may stay where it stood the frame before.
constexpr float StayAllowance = 12;
// How much farther from the boss his number moved aside may stay on the side it went to, than on the other.
constexpr float TowardAllowance = 60;
// The soft shade under a floating word, which lets its letters read on bright light: it keeps nothing off the others.
constexpr std::string_view WordShade = "Kit_GlowShade";

/// What a space's words are measured against, worked out by `inWork` the first time a frame asks for that space and
/// kept for the rest of the frame. A reference to it holds while the frame asks for other spaces.
template <class T, class Work>
const T& OnceAFrameFor(const SceneObject& inSpace, Work&& inWork) {
    static int64_t frame = -1;
    static std::deque<std::pair<const SceneObject*, T>> seen;
    if (frame != Time::FrameSerial()) frame = Time::FrameSerial(), seen.clear();
    for (const auto& [space, value] : seen)
        if (space == &inSpace) return value;
    return seen.emplace_back(&inSpace, inWork()).second;
}

/// The box of what a widget shows, in another object's units: the letters of its labels and its sprites, but the soft
/// shade under its words.
std::optional<Rect> ShownBox(const SceneObject& inWidget, const SceneObject& inSpace) {
    std::optional<Rect> around;
    for (Widget* widget : inWidget.GetAllInChildren<Widget>()) {
        if (!widget->Object().IsShown() || widget->Alpha() <= 0) continue;
        Rect box = widget->RectIn(inSpace);
        if (auto* label = dynamic_cast<Label*>(widget)) {
            if (label->PlainText().empty() || label->shownLetters == 0) continue;
            const Vec2 scale{widget->size.x > 0 ? box.Size().x / widget->size.x : 1,
                             widget->size.y > 0 ? box.Size().y / widget->size.y : 1};
            const Vec2 half = label->PrintedSize() * scale / 2.0f;
            box = {box.Center() - half, box.Center() + half};
        } else if (const auto* sprite = dynamic_cast<Sprite*>(widget); !sprite || sprite->SpriteName() == WordShade) {
            continue;
        }
        around = around ? Rect{glm::min(around->min, box.min), glm::max(around->max, box.max)} : box;
    }
    return around;
}

/// The battle screen's panels that the words over the actors keep off, in a space's units: the hero's bars, purse and
/// buffs, the boss's bar, the small map and the buttons of the top corners, which the words would read under or over,
/// and the banner under them that names what was found while it shows; and the stick with its key, which lies past its
/// rim, and the buttons below with theirs, and the level-up mark's words low in the middle while it shows, which a word
/// laid on would read as one with; and a banner across the top of the screen while it shows, drawn over them all. Each
/// with whether it holds the top of the screen, off which a word moves down, else up. None while the big map is open,
/// which covers them all.
struct Panel {
    Rect box;
    bool isTop;
    /// For a banner, which stands clear of the screen's top: the top of the screen, up to which a word that stands
    /// mostly over it goes over it rather than under.
    std::optional<float> ceiling;
    /// For a banner, the foot and the top of its band once it has opened whole, which the words under it keep above
    /// and those over it below.
    std::optional<float> foot, top;
    /// For a notice's words with no plate of their own (the level-up mark's), the room kept round them, or a word
    /// laid close by reads as one with them.
    float room = 0;
    /// What a word keeps off: a banner at its whole band's height.
    Rect Kept() const {
        return {{box.min.x - room, (foot ? std::min(box.min.y, *foot) : box.min.y) - room},
                {box.max.x + room, (top ? std::max(box.max.y, *top) : box.max.y) + room}};
    }
};
constexpr const char* PanelNames[] = {
    "PassiveButton",   "HudRoot/HpBar", "SteminaBar",    "GoldLabelPlate",  "KeyLabelPlate", "HeroBuffs",
    "BuffRoot",        "PauseButton",   "MapRoot/Plate", "MapTitle",        "MapTitlePlate", "BossHp",
    "RelicListButton", "Joystick/Base", "Joystick/Key",  "AttackButton",    "SkillButton1",  "SkillButton2",
    "SkillButton3",    "DodgeButton",   "PotionButton",  "LevelUpMark/Text"};
constexpr std::string_view Mark = "Text";  // the level-up mark's words, on the list
constexpr float MarkRoom = 4;              // kept round them, past the gap off a panel
constexpr const char* FoundBanner = "BattleItemRoot/Body";
std::vector<Panel> PanelsNow(const SceneObject& inSpace) {
    static Ref<const UIInGameManager> found;
    static std::vector<Ref<SceneObject>> objects;
    const UIInGameManager& hub = UIInGameManager::Instance();
    if (found.Get() != &hub) {
        found = &hub;
        objects.clear();
        for (const char* name : PanelNames)
            if (SceneObject* object = hub.Object().Find(name)) objects.emplace_back(object);
        if (SceneObject* banner = hub.Object().Find(FoundBanner)) objects.emplace_back(banner);
    }
    std::vector<Panel> panels;
    const Camera* uiCamera = hub.uiCamera;
    if (uiCamera) {
        const Vec2 middle{inSpace.ToLocalPoint(uiCamera->Object().Position())};
        for (const Ref<SceneObject>& object : objects)
            if (object && object->IsShown())
                if (const std::optional<Rect> box = ShownBox(*object, inSpace))
                    panels.push_back({*box, box->Center().y > middle.y, std::nullopt, std::nullopt, std::nullopt,
                                      object->name == Mark ? MarkRoom : 0});
        // The banners stand on a canvas of their own, laid over the screen as the battle screen's is.
        if (UIDialog::IsInit())
            for (const SceneObject* banner : UIDialog::Instance().StageBannersShown()) {
                const SceneObject* canvas = banner->Parent();
                const std::optional<Rect> box = canvas ? ShownBox(*banner, *canvas) : std::nullopt;
                if (!box) continue;
                const auto toSpace = [&](Vec2 inPoint) {
                    return Vec2{inSpace.ToLocalPoint(uiCamera->Object().ToWorldPoint({inPoint, 0}))};
                };
                const Vec2 low = toSpace(box->min), high = toSpace(box->max);
                const Rect onSpace{glm::min(low, high), glm::max(low, high)};
                // Its band opens from its middle as it comes in: the words under it and over it keep off it at its
                // whole height from its first frame, rather than a frame behind its edges as they grow over them.
                std::optional<float> foot, top;
                if (const SceneObject* band = banner->Find("Band"); band && band->Get<Widget>()) {
                    const float half = band->Get<Widget>()->size.y / 2;
                    const float low = toSpace(box->Center() - Vec2{0, half}).y,
                                high = toSpace(box->Center() + Vec2{0, half}).y;
                    foot = std::min({onSpace.min.y, low, high});
                    top = std::max({onSpace.max.y, low, high});
                }
                panels.push_back({onSpace, onSpace.Center().y > middle.y, toSpace(ScreenSize / 2.0f).y, foot, top});
            }
        // The floor's title is read as one of them while it shows: the words under it and over it keep off its
        // band from rule to rule, as it swells in and once it has settled. Over it, as over a banner that they
        // stand mostly over: taken down, they would lie on the faces under it.
        if (const UIInGameStageName* title = World::Find<UIInGameStageName>())
            if (const std::optional<Rect> band = title->BandIn(inSpace)) {
                const float ceiling =
                    Vec2{inSpace.ToLocalPoint(uiCamera->Object().ToWorldPoint({ScreenSize / 2.0f, 0}))}.y;
                panels.push_back({*band, false, ceiling, band->min.y, band->max.y});
            }
        // The big map takes the middle of the screen.
        if (std::ranges::any_of(panels, [&](const Panel& inPanel) {
                return inPanel.box.min.x < middle.x && inPanel.box.max.x > middle.x && inPanel.box.min.y < middle.y &&
                       inPanel.box.max.y > middle.y;
            }))
            panels.clear();
    }
    return panels;
}

/// The same, worked out once a frame for each space that asks.
const std::vector<Panel>& PanelsOf(const SceneObject& inSpace) {
    return OnceAFrameFor<std::vector<Panel>>(inSpace, [&] { return PanelsNow(inSpace); });
}

/// The vertical way that takes a box off the panels it crosses, down off those at the top and up off those below,
/// trying a few times; 0 where it crosses none. Over a banner only where that leaves it off `inRoomAmong` too, where
/// given: all the panels, for a box taken off the banners alone. Over a banner where it stands mostly over it, or where
/// `inIsOver` says so, the way it went off one the frame before, which holds while it has room there.
float OffPanels(Rect inBox, const std::vector<Panel>& inPanels, const std::vector<Panel>* inRoomAmong = nullptr,
                bool isDownOnly = false, std::optional<bool> inIsOver = std::nullopt) {
    const std::vector<Panel>& roomAmong = inRoomAmong ? *inRoomAmong : inPanels;
    float way = 0;
    for (int tries = 0; tries < LiftTries; ++tries) {
        const Rect moved{inBox.min + Vec2{0, way}, inBox.max + Vec2{0, way}};
        const auto crossed = std::ranges::find_if(
            inPanels, [&](const Panel& inPanel) { return !inPanel.Kept().Intersection(moved).IsEmpty(); });
        if (crossed == inPanels.end()) break;
        // Down off a banner by its height at least, so that the words it would cover keep their order, one above
        // another.
        const float band = crossed->ceiling ? crossed->Kept().Size().y + PanelGap : 0;
        const float down = std::min(std::floor(crossed->Kept().min.y - PanelGap - moved.max.y), -band);
        const float up = std::ceil(crossed->Kept().max.y + PanelGap - moved.min.y);
        // Over a banner where it stands mostly over it already and there is room there, on the screen and off the
        // other panels.
        const auto isRoomOver = [&] {
            const Rect over{moved.min + Vec2{0, up}, moved.max + Vec2{0, up}};
            const bool isMostlyOver = inIsOver ? *inIsOver : moved.Center().y > crossed->box.Center().y;
            return crossed->ceiling && isMostlyOver && over.max.y <= *crossed->ceiling &&
                   std::ranges::none_of(
                       roomAmong, [&](const Panel& inPanel) { return !inPanel.Kept().Intersection(over).IsEmpty(); });
        };
        if (isDownOnly && !crossed->isTop) break;
        way += !isDownOnly && (!crossed->isTop || isRoomOver()) ? up : down;
    }
    return way;
}

/// Moves a widget up or down off the battle screen's panels, where what it shows would lie over them; or off the
/// banners alone (`isBannersOnly`), for a word whose place keeps it off the rest. Whether it was moved off a banner.
bool KeepOffPanels(SceneObject& ioWidget, bool isBannersOnly = false) {
    if (!ioWidget.Parent() || !UIInGameManager::IsInit()) return false;
    const std::vector<Panel>& all = PanelsOf(*ioWidget.Parent());
    std::vector<Panel> banners;
    if (isBannersOnly)
        std::ranges::copy_if(all, std::back_inserter(banners),
                             [](const Panel& inPanel) { return inPanel.ceiling.has_value(); });
    const std::vector<Panel>& panels = isBannersOnly ? banners : all;
    if (panels.empty()) return false;
    const std::optional<Rect> shown = ShownBox(ioWidget, *ioWidget.Parent());
    if (!shown) return false;
    const float way = OffPanels(*shown, panels, isBannersOnly ? &all : nullptr);
    if (way == 0) return false;
    // A buff's notice lifted off a panel low on the screen onto the next over it (the stick's key under the stick)
    // would stand far over its actor: it goes aside of them instead where that is the nearer way, whole on the screen.
    if (!isBannersOnly && way > shown->Size().y + AsideGap && ioWidget.Get<UIInGameBuffIntanceSlot>()) {
        const std::optional<Rect> screen = ScreenIn(*ioWidget.Parent());
        std::optional<float> aside;
        for (const Panel& panel : panels)
            for (const float shift : {std::floor(panel.Kept().min.x - PanelGap - shown->max.x),
                                      std::ceil(panel.Kept().max.x + PanelGap - shown->min.x)}) {
                const Rect moved{shown->min + Vec2{shift, 0}, shown->max + Vec2{shift, 0}};
                const bool isWithin = !screen || (moved.min.x >= screen->min.x && moved.max.x <= screen->max.x &&
                                                  moved.min.y >= screen->min.y && moved.max.y <= screen->max.y);
                if (isWithin && std::abs(shift) < way && (!aside || std::abs(shift) < std::abs(*aside)) &&
                    OffPanels(moved, panels) == 0)
                    aside = shift;
            }
        if (aside) {
            ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Right * *aside);
            return false;
        }
    }
    ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Up * way);
    return std::ranges::any_of(panels, [&](const Panel& inPanel) {
        return inPanel.ceiling && !inPanel.Kept().Intersection(*shown).IsEmpty();
    });
}

/// What the words over the actors keep clear of, in a space's units, worked out once a frame for each space that
/// asks: every bar over a foe asks each frame. The hero's figure, and his shout over it, which the others' words
/// make room for; the face of the boss he fights, which all but the boss's own words leave seen.
struct KeptClear {
    std::optional<Rect> hero;
    std::optional<Rect> figure;  // his alone, which no word is sent across from where it was put
    std::optional<Rect> shout;   // alone, which his own numbers rising over his head make room for
    bool isShoutByHead = false;  // his shout stands beside his head, off the boss's face, not over it
    std::optional<Rect> bossFace;
    // The experience rising over his head, each box on its own, not grown into his: left where it was put as he walks
    // on, it may stand far from him.
    std::vector<Rect> hisWords;
    int64_t boss = NoActor;
};
const KeptClear& KeptClearIn(const SceneObject& inSpace, const Camera& inWorldCamera, const Camera& inUiCamera) {
    struct Seen {
        const SceneObject* space;
        const AActorBase* hero;
        KeptClear kept;
    };
    static int64_t frame = -1;
    static std::vector<Seen> seen;
    if (frame != Time::FrameSerial()) frame = Time::FrameSerial(), seen.clear();
    const AActorBase* hero = &StageHero();
    for (const Seen& entry : seen)
        if (entry.space == &inSpace && entry.hero == hero) return entry.kept;
    // What stands about him, looked for once a frame whatever the space.
    static int64_t looked = -1;
    static Ref<const AActorBase> boss;
    static std::vector<Ref<SceneObject>> hisWords;  // the experience that rises over his head
    static std::vector<Ref<const BubbleSlot>> shouts;
    if (looked != frame) {
        looked = frame;
        boss = StageTools::StageBoss();
        shouts.clear(), hisWords.clear();
        if (TheaterManager::IsInit())
            if (const BubbleSlot* shout = TheaterManager::Instance().BubbleOf(hero->actorIdx))
                shouts.emplace_back(shout);
        if (const UIInGameAllyHud* hud = UIInGameManager::Instance().allyHud; hud && hud->HeroInform())
            for (const Ref<UIInGameExp>& exp : hud->HeroInform()->ExpShown())
                if (exp && exp->Object().IsShown()) hisWords.emplace_back(&exp->Object());
    }
    KeptClear kept;
    kept.hero = kept.figure = FigureOnScreen(*hero, inWorldCamera, inUiCamera, inSpace);
    const auto addToHero = [&](const std::optional<Rect>& inBox) {
        if (kept.hero && inBox)
            kept.hero = Rect{glm::min(kept.hero->min, inBox->min - Vec2{Allowance}),
                             glm::max(kept.hero->max, inBox->max + Vec2{Allowance})};
    };
    for (const Ref<const BubbleSlot>& shout : shouts)
        if (shout && shout->Object().IsShown())
            if (const std::optional<Rect> reach = shout->Reach(inSpace)) {
                addToHero(reach);
                kept.shout = Rect{reach->min - Vec2{Allowance}, reach->max + Vec2{Allowance}};
                kept.isShoutByHead = shout->IsByHead();
            }
    for (const Ref<SceneObject>& word : hisWords)
        if (const std::optional<Rect> box = word && word->IsShown() ? ShownBox(*word, inSpace) : std::nullopt)
            kept.hisWords.push_back({box->min - Vec2{Allowance}, box->max + Vec2{Allowance}});
    if (boss && !boss->IsDie()) {
        kept.boss = boss->actorIdx;
        kept.bossFace = HeadOnScreen(*boss, inWorldCamera, inUiCamera, inSpace);
        if (kept.bossFace)
            kept.bossFace = Rect{kept.bossFace->min - Vec2{Allowance}, kept.bossFace->max + Vec2{Allowance}};
    }
    return seen.emplace_back(&inSpace, hero, kept).kept;
}

/// The words shown over the actors (their numbers, bars and names, what they say, the notices of their buffs, the
/// meter over the boss) and every state word, with whose each is: gathered once a frame, and afresh when asked, as
/// a word is put up.
struct Word {
    Ref<SceneObject> object;
    int64_t actor;
    bool isNumber = false;  // a damage number
    bool isBar = false;     // a bar and name
    bool isNotice = false;  // a buff's notice
    bool isMeter = false;   // the boss's meter
};
const std::vector<Word>& WordsShown(bool isFresh) {
    static int64_t frame = -1;
    static std::vector<Word> words;
    if (!isFresh && frame == Time::FrameSerial()) return words;
    frame = Time::FrameSerial();
    words.clear();
    const auto add = [&](SceneObject& inWord, int64_t inActor, bool isNumber = false, bool isBar = false,
                         bool isNotice = false, bool isMeter = false) {
        if (inWord.IsShown()) words.push_back({&inWord, inActor, isNumber, isBar, isNotice, isMeter});
    };
    // They hang under the battle screen and the theater's screen alone: looked for there, not all over the world.
    if (!UIInGameManager::IsInit()) return words;
    const SceneObject& screen = UIInGameManager::Instance().Object();
    const AActorBase* boss = StageTools::StageBoss();
    for (Component* part : screen.GetAllInChildren<Component>())
        if (auto* number = dynamic_cast<UIDamageHud*>(part))
            add(number->Object(), number->idx, true);
        else if (auto* word = dynamic_cast<UIInGameStateHud*>(part))
            add(word->Object(), NoActor);
        else if (auto* bar = dynamic_cast<UIActorHpHud*>(part))
            add(bar->Object(), bar->actorIdx, false, true);
        else if (auto* notice = dynamic_cast<UIInGameBuffIntanceSlot*>(part))
            add(notice->Object(), notice->target ? notice->target->actorIdx : NoActor, false, false, true);
        else if (auto* meter = dynamic_cast<UIInGameBossMeterHud*>(part); meter && boss && meter->root)
            add(*meter->root, boss->actorIdx, false, false, false, true);
    if (TheaterManager::IsInit())
        for (BubbleSlot* bubble : TheaterManager::Instance().Object().GetAllInChildren<BubbleSlot>())
            add(bubble->Object(), bubble->idx);
    return words;
}

/// Where the words over the other actors show, in a widget's space; and the words of the actor too, for a state word.
/// `isNumbersApart`: the numbers among them as wide as they grow as they count up, with a gap on either side, for a
/// number put beside them: two that touch on one line read as one. The boss's meter, for a number, with a gap on either
/// side too: a number close beside its figure reads as one with it.
std::vector<Rect> OthersShown(const SceneObject& inWidget, int64_t inActor, bool isFresh = false,
                              bool isNumbersApart = false) {
    const SceneObject& space = *inWidget.Parent();
    const bool isNumberAsking = inWidget.Get<UIDamageHud>() != nullptr;
    std::vector<Rect> others;
    for (const auto& [object, actor, isNumber, isBar, isNotice, isMeter] : WordsShown(isFresh)) {
        if (!object || object.Get() == &inWidget || !object->IsShown() || (actor == inActor && inActor != NoActor))
            continue;
        std::optional<Rect> box = ShownBox(*object, space);
        if (!box) continue;
        if (auto* number = isNumber && isNumbersApart ? object->Get<UIDamageHud>() : nullptr) {
            const Vec2 wider{number->GrowthToCome() / 2 + NumbersGap, 0};
            box = Rect{box->min - wider, box->max + wider};
        }
        if (isMeter && isNumberAsking) box = Rect{box->min - Vec2{MeterApart, 0}, box->max + Vec2{MeterApart, 0}};
        others.push_back(*box);
    }
    return others;
}

/// Moves a widget sideways off the boxes that what it shows crosses: never across one of `inNotAcross` from where it
/// was put while it has a way on its own side, then to the side it went to last (`ioAside`) while it stands in their
/// way, else to the nearer side that crosses none of them and none of the words over the other actors (so that it is
/// not taken for another's), else to the nearer that crosses none of them, else aside of the first it crosses. Of the
/// ways on its own side, one that leaves it under none of `inWalls` (the side panels left of where it was put, whose
/// right it may go to too) first.
void KeepAsideOf(SceneObject& ioWidget, int& ioAside, const std::vector<Rect>& inKept, int64_t inActor,
                 const std::vector<Rect>& inNotAcross = {}, const std::vector<Rect>& inWalls = {},
                 std::optional<float> inPutX = std::nullopt, std::optional<float> inTowardX = std::nullopt) {
    if (inKept.empty()) {
        ioAside = 0;
        return;
    }
    const Vec2 at{ioWidget.LocalPosition()};
    const auto isNear = [&](const Rect& inBox) {
        return at.x >= inBox.min.x - FarthestReach && at.x <= inBox.max.x + FarthestReach &&
               at.y >= inBox.min.y - FarthestReach && at.y <= inBox.max.y + FarthestReach;
    };
    if (std::ranges::none_of(inKept, isNear)) {
        ioAside = 0;  // nowhere near them
        return;
    }
    const std::optional<Rect> shown = ShownBox(ioWidget, *ioWidget.Parent());
    if (!shown) return;
    const auto crosses = [&](float inShift) {
        const Rect moved{shown->min + Vec2{inShift, 0}, shown->max + Vec2{inShift, 0}};
        return std::ranges::find_if(inKept, [&](const Rect& inBox) { return !inBox.Intersection(moved).IsEmpty(); });
    };
    const auto isWalled = [&](float inShift) {
        const Rect moved{shown->min + Vec2{inShift, 0}, shown->max + Vec2{inShift, 0}};
        return std::ranges::any_of(inWalls, [&](const Rect& inBox) { return !inBox.Intersection(moved).IsEmpty(); });
    };
    const auto first = crosses(0);
    if (first == inKept.end()) {
        ioAside = 0;
        return;
    }
    // Others' words are looked at only where it must move, and only to choose its side.
    const std::vector<Rect> others = ioAside == 0 ? OthersShown(ioWidget, inActor) : std::vector<Rect>{};
    const auto crossesOthers = [&](float inShift) {
        const Rect moved{shown->min + Vec2{inShift, 0}, shown->max + Vec2{inShift, 0}};
        return std::ranges::any_of(others, [&](const Rect& inBox) { return !inBox.Intersection(moved).IsEmpty(); });
    };
    // Never across a figure from where it was put, away from whom it stands for, while a way on its own side is left.
    // Put over a figure, its own side is, less strictly, that of the figure's middle where it was put: one whose
    // actor steps out from behind the figure stands on the side he steps out to, not on the side it went to before.
    const float put = inPutX.value_or(shown->Center().x);
    const auto across = [&](float inShift) {
        int way = 0;
        for (const Rect& box : inNotAcross) {
            const bool isLeft = put < box.Center().x, isOver = put >= box.min.x && put <= box.max.x;
            if (isLeft ? shown->min.x + inShift > box.max.x : shown->max.x + inShift < box.min.x) way += isOver ? 1 : 2;
        }
        return way;
    };
    std::optional<float> best;
    bool isBestClear = false;
    const auto better = [&](float inShift, bool isClear) {
        if (!best) return true;
        if (across(inShift) != across(*best)) return across(inShift) < across(*best);
        if (isWalled(inShift) != isWalled(*best)) return !isWalled(inShift);
        // Toward whom it stands for, off the panels and clear of the others' words: on the side it went to last
        // while the other is not much nearer him, rather than flit from side to side as he sways.
        if (inTowardX) {
            const auto isOnPanels = [&](float inWay) {
                return WayOffPanels(*ioWidget.Parent(), {shown->min + Vec2{inWay, 0}, shown->max + Vec2{inWay, 0}}) !=
                       0;
            };
            if (isOnPanels(inShift) != isOnPanels(*best)) return !isOnPanels(inShift);
            if (isClear != isBestClear) return isClear;
            const auto far = [&](float inWay) {
                const bool isKept = ioAside != 0 && (inWay < 0) == (ioAside < 0);
                return std::abs(shown->Center().x + inWay - *inTowardX) - (isKept ? TowardAllowance : 0);
            };
            return far(inShift) < far(*best);
        }
        const bool isKept = ioAside != 0 && (inShift < 0) == (ioAside < 0);
        const bool wasKept = ioAside != 0 && (*best < 0) == (ioAside < 0);
        if (isKept != wasKept) return isKept;
        if (isClear != isBestClear) return isClear;
        return std::abs(inShift) < std::abs(*best) || (std::abs(inShift) == std::abs(*best) && inShift < 0);
    };
    const auto tryShift = [&](float inShift) {
        if (crosses(inShift) != inKept.end()) return;
        const bool isClear = !crossesOthers(inShift);
        if (better(inShift, isClear)) best = inShift, isBestClear = isClear;
    };
    for (const Rect& box : inKept)
        for (const float shift :
             {std::floor(box.min.x - AsideGap - shown->max.x), std::ceil(box.max.x + AsideGap - shown->min.x)})
            tryShift(shift);
    for (const Rect& wall : inWalls) tryShift(std::ceil(wall.max.x + AsideGap - shown->min.x));
    // Where every way aside goes across one of them, or under a side panel that it would be sent back from, it goes up
    // over what it crosses or down under it, at its place or beside it, where that leaves it off the panels: it stands
    // by whom it stands for, over the hero's head or under his feet rather than across him. The least way.
    if (!inNotAcross.empty() && (!best || across(*best) > 0 || isWalled(*best))) {
        std::vector<float> rises;
        for (const Rect& box : inKept) {
            if (const float rise = std::ceil(box.max.y + AsideGap - shown->min.y); rise > 0) rises.push_back(rise);
            if (const float sink = std::floor(box.min.y - AsideGap - shown->max.y); sink < 0) rises.push_back(sink);
        }
        // Of those ways, one that leaves it off the words over the others first.
        const std::vector<Rect> around = OthersShown(ioWidget, inActor);
        std::optional<Vec2> raised;
        bool isRaisedClear = false;
        const auto tryAt = [&](float inShift, float inRise) {
            const Rect moved{shown->min + Vec2{inShift, inRise}, shown->max + Vec2{inShift, inRise}};
            const auto isCrossed = [&](const Rect& inBox) { return !inBox.Intersection(moved).IsEmpty(); };
            if (across(inShift) > 0 || std::ranges::any_of(inKept, isCrossed) ||
                std::ranges::any_of(inWalls, isCrossed) || WayOffPanels(*ioWidget.Parent(), moved) != 0)
                return;
            const bool isClear = std::ranges::none_of(around, isCrossed);
            if (!raised || (isClear && !isRaisedClear) ||
                (isClear == isRaisedClear &&
                 std::abs(inShift) + std::abs(inRise) < std::abs(raised->x) + std::abs(raised->y)))
                raised = Vec2{inShift, inRise}, isRaisedClear = isClear;
        };
        for (const Rect& box : around) {
            rises.push_back(std::ceil(box.max.y + AsideGap - shown->min.y));
            rises.push_back(std::floor(box.min.y - AsideGap - shown->max.y));
        }
        for (const float rise : rises) {
            tryAt(0, rise);
            for (const std::vector<Rect>* boxes : {&inKept, &around})
                for (const Rect& box : *boxes) {
                    tryAt(std::floor(box.min.x - AsideGap - shown->max.x), rise);
                    tryAt(std::ceil(box.max.x + AsideGap - shown->min.x), rise);
                }
        }
        if (raised) {
            ioAside = raised->x < 0 ? -1 : raised->x > 0 ? 1 : 0;
            ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Right * raised->x + Axis::Up * raised->y);
            return;
        }
    }
    if (!best) {
        const float toLeft = std::floor(first->min.x - AsideGap - shown->max.x);
        const float toRight = std::ceil(first->max.x + AsideGap - shown->min.x);
        best = (ioAside != 0 ? ioAside < 0 : -toLeft <= toRight) ? toLeft : toRight;
    }
    ioAside = *best < 0 ? -1 : 1;
    ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Right * *best);
}

/// The side panels left of where a widget was put (its box then, in its parent's units), which it keeps right of.
std::vector<Rect> WallsRightOf(const SceneObject& inWidget, const std::optional<Rect>& inPut) {
    std::vector<Rect> walls;
    if (inPut && inWidget.Parent())
        for (const Rect& side : SidePanels(*inWidget.Parent()))
            if (inPut->Center().x > side.max.x) walls.push_back(side);
    return walls;
}

/// What a word over the actor keeps clear of: the hero's figure, shout and experience but for his own words, which
/// keep clear of the shout alone; the boss's face but for the boss's own; for a state's word or a heal, the counts of
/// the loot he takes. And in `outNotAcross`, what it is not sent across from where it was put: the hero's figure and
/// the boss's face, of those it keeps clear of.
std::vector<Rect> KeptFrom(const SceneObject& inWidget, int64_t inActor, std::vector<Rect>* outNotAcross = nullptr) {
    const Camera* uiCamera = UIInGameManager::Instance().uiCamera;
    if (!GameSceneManager::IsInit() || !GameSceneManager::Instance().heroActor || !Camera::Main() || !uiCamera ||
        !inWidget.Parent())
        return {};
    const KeptClear& kept = KeptClearIn(*inWidget.Parent(), *Camera::Main(), *uiCamera);
    std::vector<Rect> boxes;
    if (const bool isHis = inActor == StageHero().actorIdx; isHis ? kept.shout.has_value() : kept.hero.has_value()) {
        // A word over no one in particular (a state word, the hero's among them) keeps off his figure and his shout
        // each on its own: by the box round both, as wide as the shout over his head, it would stand far from him. So
        // does every other word while his shout stands beside his head: the box round both would reach far aside.
        if (kept.figure && kept.shout && (inActor == NoActor || (!isHis && kept.isShoutByHead)))
            boxes.insert(boxes.end(), {*kept.figure, *kept.shout});
        else
            boxes.push_back(isHis ? *kept.shout : *kept.hero);
        if (!isHis && outNotAcross) outNotAcross->push_back(*kept.figure);
    }
    if (inActor != StageHero().actorIdx && kept.hero)
        boxes.insert(boxes.end(), kept.hisWords.begin(), kept.hisWords.end());
    if (kept.bossFace && inActor != kept.boss) {
        boxes.push_back(*kept.bossFace);
        if (outNotAcross) outNotAcross->push_back(*kept.bossFace);
    }
    // The words of states and the heals keep off the counts of the loot he takes, which rise over his head by them.
    if (inWidget.Get<UIInGameStateHud>() || inWidget.Get<UIHealHud>())
        if (const std::optional<Rect> loot = LootShown(inWidget)) boxes.push_back(*loot);
    return boxes;
}

}  // namespace

AHeroActor& StageHero() {
    return *GameSceneManager::Instance().heroActor;
}

GameDefine::StageType StageKind() {
    return GameSceneManager::Instance().stageTable->stageType;
}

bool IsBackKeyLocked() {
    return GameSceneManager::Instance().disableBackKey;
}

void Say(AActorBase* inSpeaker, const std::string& inText) {
    if (inSpeaker)
        TheaterManager::Instance().SimpleConversation(Camera::Main(), inSpeaker,
                                                      LocalPlayer::LocaleManager().TranslateText(inText));
}

void PlaceOver(SceneObject& ioWidget, const Vec3& inWorldPos, float inLift) {
    if (StaticFunction::GetWorldToUILocation(Camera::Main(), UIInGameManager::Instance().uiCamera, inWorldPos,
                                             &ioWidget))
        ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Up * inLift);
}

void KeepAside(SceneObject& ioWidget, int& ioAside, int64_t inActor, bool isClearOfOthers, bool isOffPanels,
               bool isOnHisSide, std::optional<float> inPutX, std::optional<float> inTowardX) {
    const std::optional<Rect> put = ioWidget.Parent() ? ShownBox(ioWidget, *ioWidget.Parent()) : std::nullopt;
    // Off the panels first, so that it stands aside of the faces where it ends up, and off them again should the way
    // aside take it under one.
    // A word moved off a banner stands aside of the others' words too, which it would have stood over, or under, at
    // its place: a number as much as a word over no one in particular (the boss's number, a state word). Not a foe's
    // bar nor a buff's notice, which are read as his by standing on his side.
    const bool wasOnBanner = KeepOffPanels(ioWidget, !isOffPanels);
    const bool isOffBanner = wasOnBanner && (inActor == NoActor || !isOnHisSide);
    std::vector<Rect> notAcross;
    std::vector<Rect> kept = KeptFrom(ioWidget, inActor, isOnHisSide ? &notAcross : nullptr);
    if ((isClearOfOthers || isOffBanner) && !kept.empty() && ioWidget.Parent())
        for (const Rect& other : OthersShown(ioWidget, inActor)) kept.push_back(other);
    const std::vector<Rect> walls = WallsRightOf(ioWidget, put);
    KeepAsideOf(ioWidget, ioAside, kept, inActor, notAcross, walls, inPutX, inTowardX);
    // Taken off a banner, even a word whose place keeps it off the other panels stands by them: off them too. Moved
    // off one onto what it keeps clear of, aside of that again there, and off the panels again.
    if (ioAside != 0 || wasOnBanner)
        for (int tries = 0; tries < LiftTries; ++tries) {
            const Vec3 before = ioWidget.LocalPosition();
            KeepOffPanels(ioWidget, !isOffPanels && !wasOnBanner);
            const std::optional<Rect> shown = WordBox(ioWidget);
            if (ioWidget.LocalPosition() == before || !shown ||
                std::ranges::none_of(kept, [&](const Rect& inBox) { return !inBox.Intersection(*shown).IsEmpty(); }))
                break;
            KeepAsideOf(ioWidget, ioAside, kept, inActor, notAcross, walls, inPutX, inTowardX);
        }
    if (put) KeepRightOfSidePanels(ioWidget, put->Center().x);
}

/// Whether a box lies whole within the screen (any, where none is known).
bool IsWithin(const std::optional<Rect>& inScreen, const Rect& inBox) {
    return !inScreen || (inBox.min.x >= inScreen->min.x && inBox.max.x <= inScreen->max.x &&
                         inBox.min.y >= inScreen->min.y && inBox.max.y <= inScreen->max.y);
}

std::optional<Rect> HerFaceShown(const SceneObject& inWidget) {
    const Camera* uiCamera = UIInGameManager::IsInit() ? UIInGameManager::Instance().uiCamera.Get() : nullptr;
    const AGoddessActor* goddess =
        GameSceneManager::IsInit() ? GameSceneManager::Instance().goddessActor.Get() : nullptr;
    if (!uiCamera || !goddess || !goddess->Object().IsShown() || !Camera::Main() || !inWidget.Parent())
        return std::nullopt;
    const std::optional<Rect> head = HeadOnScreen(*goddess, *Camera::Main(), *uiCamera, *inWidget.Parent());
    return head ? std::optional<Rect>(Rect{head->min - Vec2{Allowance}, head->max + Vec2{Allowance}}) : std::nullopt;
}

void KeepOffHerFace(SceneObject& ioWidget, int64_t inActor, const std::vector<Rect>& inAlsoKept,
                    std::optional<Rect> inOver) {
    const std::optional<Rect> face = HerFaceShown(ioWidget);
    const std::optional<Rect> shown = WordBox(ioWidget);
    if (!face || !shown || face->Intersection(*shown).IsEmpty()) return;
    std::vector<Rect> kept = KeptFrom(ioWidget, inActor);
    kept.insert(kept.end(), inAlsoKept.begin(), inAlsoKept.end());
    const KeptClear& clear = KeptClearIn(*ioWidget.Parent(), *Camera::Main(), *UIInGameManager::Instance().uiCamera);
    for (const std::optional<Rect>& box : {clear.figure, clear.bossFace})
        if (box) kept.push_back(*box);
    kept.push_back(*face);
    // Nor onto the heals shown, which rise over the others' words and numbers.
    for (const UIHealHud* heal : UIInGameManager::Instance().Object().GetAllInChildren<UIHealHud>())
        if (&heal->Object() != &ioWidget && heal->Object().IsShown())
            if (const std::optional<Rect> box = ShownBox(heal->Object(), *ioWidget.Parent())) kept.push_back(*box);
    // Nor onto what she says over her head.
    if (const AGoddessActor* goddess = GameSceneManager::Instance().goddessActor; goddess && TheaterManager::IsInit())
        if (const BubbleSlot* said = TheaterManager::Instance().BubbleOf(goddess->actorIdx);
            said && said->Object().IsShown())
            if (const std::optional<Rect> reach = said->Reach(*ioWidget.Parent())) kept.push_back(*reach);
    // Each way off one of them, across the picture or up and down it, and the two together.
    std::vector<float> xs{0}, ys{0};
    for (const Rect& box : kept) {
        xs.push_back(std::floor(box.min.x - AsideGap - shown->max.x));
        xs.push_back(std::ceil(box.max.x + AsideGap - shown->min.x));
        ys.push_back(std::floor(box.min.y - AsideGap - shown->max.y));
        ys.push_back(std::ceil(box.max.y + AsideGap - shown->min.y));
    }
    std::vector<Vec2> ways;
    for (const float x : xs)
        for (const float y : ys) ways.emplace_back(x, y);
    std::ranges::stable_sort(ways, {}, [](const Vec2& inWay) { return std::abs(inWay.x) + std::abs(inWay.y); });
    const SceneObject& space = *ioWidget.Parent();
    const std::vector<Rect> sides = SidePanels(space);
    const std::optional<Rect> screen = ScreenIn(space);
    const auto isCrossed = [](const std::vector<Rect>& inBoxes, const Rect& inBox) {
        return std::ranges::any_of(inBoxes,
                                   [&](const Rect& inOther) { return !inOther.Intersection(inBox).IsEmpty(); });
    };
    for (const Vec2& way : ways) {
        const Rect moved{shown->min + way, shown->max + way};
        if (inOver && (moved.max.x <= inOver->min.x || moved.min.x >= inOver->max.x)) continue;
        // A little apart from what it keeps off: a figure that comes to touch another reads as one with it.
        if (isCrossed(kept, {moved.min - Vec2{WordsApart}, moved.max + Vec2{WordsApart}}) || isCrossed(sides, moved) ||
            WayOffPanels(space, moved) != 0 || !IsWithin(screen, moved))
            continue;
        ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Right * way.x + Axis::Up * way.y);
        return;
    }
}

std::optional<Rect> ScreenIn(const SceneObject& inSpace) {
    const Canvas* canvas = inSpace.GetInParents<Canvas>();
    if (!canvas) return std::nullopt;
    Rect around{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Vec2 corner : {-ScreenSize / 2.0f, ScreenSize / 2.0f}) {
        const Vec2 point = inSpace.ToLocalPoint(canvas->Object().ToWorldPoint({corner, 0}));
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

void KeepOnScreen(SceneObject& ioWidget) {
    if (!ioWidget.Parent()) return;
    const std::optional<Rect> screen = ScreenIn(*ioWidget.Parent()), shown = WordBox(ioWidget);
    if (!screen || !shown || IsWithin(screen, *shown)) return;
    // In by the least way, each side; lifted past the top, it comes down under the panels there.
    const Vec2 way{std::max(screen->min.x - shown->min.x, 0.0f) + std::min(screen->max.x - shown->max.x, 0.0f),
                   std::max(screen->min.y - shown->min.y, 0.0f) + std::min(screen->max.y - shown->max.y, 0.0f)};
    const Rect moved{shown->min + way, shown->max + way};
    const float down = way.y < 0 ? std::min(WayDownOffPanels(*ioWidget.Parent(), moved), 0.0f) : 0;
    // Whole points, rounded away from the edge it crossed.
    const auto whole = [](float inWay) { return inWay > 0 ? std::ceil(inWay) : std::floor(inWay); };
    ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Right * whole(way.x) + Axis::Up * whole(way.y + down));
}

namespace {

/// Whether a word moved to a box in a space's units lies on none of what it keeps off, nor on a side panel or the
/// other panels, and whole within the screen.
bool IsRoomFor(const SceneObject& inSpace, const Rect& inMoved, const std::vector<Rect>& inKept,
               const std::vector<Rect>& inSides, const std::optional<Rect>& inScreen) {
    const auto isCrossed = [&](const std::vector<Rect>& inBoxes) {
        return std::ranges::any_of(inBoxes,
                                   [&](const Rect& inOther) { return !inOther.Intersection(inMoved).IsEmpty(); });
    };
    return !isCrossed(inKept) && !isCrossed(inSides) && WayOffPanels(inSpace, inMoved) == 0 &&
           IsWithin(inScreen, inMoved);
}

}  // namespace

void KeepOffOthersNumbers(SceneObject& ioWidget, int64_t inActor, bool isFoes, std::optional<Rect> inOver,
                          Vec2* ioWent) {
    const Vec2 went = ioWent ? std::exchange(*ioWent, Vec2{0}) : Vec2{0};
    if (!ioWidget.Parent() || !UIInGameManager::IsInit()) return;
    const SceneObject& space = *ioWidget.Parent();
    const std::optional<Rect> shown = WordBox(ioWidget);
    if (!shown) return;
    std::vector<Rect> numbers;
    for (const Word& word : WordsShown(false))
        if (word.isNumber && word.actor != inActor && word.object && word.object.Get() != &ioWidget &&
            word.object->IsShown())
            if (const std::optional<Rect> box = ShownBox(*word.object, space)) numbers.push_back(*box);
    const auto isCrossed = [](const std::vector<Rect>& inBoxes, const Rect& inBox) {
        return std::ranges::any_of(inBoxes,
                                   [&](const Rect& inOther) { return !inOther.Intersection(inBox).IsEmpty(); });
    };
    // A foe's number keeps off the counts of the loot the hero takes too, which rise over his head by it.
    const std::optional<Rect> loot = isFoes ? LootShown(ioWidget) : std::nullopt;
    const bool isOnLoot = loot && !loot->Intersection(*shown).IsEmpty();
    // Apart from them by the gap that keeps two on one line from reading as one, and as wide as they grow yet.
    std::vector<Rect> apart;
    for (const Word& word : WordsShown(false))
        if (auto* number = word.isNumber && word.actor != inActor && word.object && word.object.Get() != &ioWidget &&
                                   word.object->IsShown()
                               ? word.object->Get<UIDamageHud>()
                               : nullptr)
            if (const std::optional<Rect> box = ShownBox(*word.object, space)) {
                const Vec2 gap{number->GrowthToCome() / 2 + NumbersGap, PanelGap};
                apart.emplace_back(box->min - gap, box->max + gap);
            }
    // Brought down within the screen beside one, too near to read apart from it: aside of it as well.
    const std::optional<Rect> screen = ScreenIn(space);
    const bool isNear = isFoes && screen && shown->max.y >= screen->max.y - PanelGap - 1 && isCrossed(apart, *shown);
    // Laid on another foe's bar and name, by its clip or as he walks under it: off them too, where a way clear of the
    // others' words is found by its foe, so that it is still read as his (within its own height of his figure, or of
    // where it is once he has been killed).
    std::vector<Rect> bars = isFoes ? BarsOverOthers(ioWidget, inActor) : std::vector<Rect>{};
    const bool isMoved = isCrossed(numbers, *shown) || isOnLoot || isNear;
    if (!isMoved && !isCrossed(bars, *shown) && went == Vec2{0}) return;
    std::vector<Rect> kept = KeptFrom(ioWidget, inActor);
    if (loot) kept.emplace_back(loot->min - Vec2{PanelGap}, loot->max + Vec2{PanelGap});
    kept.insert(kept.end(), apart.begin(), apart.end());
    // And the hero's figure as drawn now, for a foe's number moved after the clips stepped.
    if (const Camera* uiCamera = UIInGameManager::Instance().uiCamera;
        isFoes && uiCamera && Camera::Main() && GameSceneManager::IsInit() && GameSceneManager::Instance().heroActor)
        if (const std::optional<Rect> him = FigureOnScreen(StageHero(), *Camera::Main(), *uiCamera, space))
            kept.push_back(*him);
    std::vector<Rect> others;
    for (const Rect& box : OthersShown(ioWidget, inActor))
        if (!isCrossed(numbers, box)) others.push_back(box);
    const std::vector<Rect> sides = SidePanels(space);
    // Moved the frame before, it keeps that way while it leaves it clear of them all: placed anew from where it was
    // put, it would leap back there and out again as the bars it left step on under it.
    if (went != Vec2{0}) {
        const Rect moved{shown->min + went, shown->max + went};
        if (IsRoomFor(space, moved, kept, sides, screen) && !isCrossed(others, moved) && !isCrossed(bars, moved)) {
            ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Right * went.x + Axis::Up * went.y);
            *ioWent = went;
            return;
        }
        if (!isMoved && !isCrossed(bars, *shown)) return;
    }
    std::vector<float> xs{0}, ys{0};
    for (const std::vector<Rect>* boxes : {&kept, &others, &bars})
        for (const Rect& box : *boxes) {
            xs.push_back(std::floor(box.min.x - shown->max.x));
            xs.push_back(std::ceil(box.max.x - shown->min.x));
            ys.push_back(std::floor(box.min.y - shown->max.y));
            ys.push_back(std::ceil(box.max.y - shown->min.y));
        }
    const Vec2 reach{0, shown->Size().y};
    const Rect by =
        inOver ? Rect{inOver->min - reach, inOver->max + reach} : Rect{shown->min - reach, shown->max + reach};
    // Of the ways that leave it whole on the screen: one clear of the others' words first, then one over its foe,
    // then the least.
    std::optional<Vec2> best;
    bool isBestClear = false, isBestOver = false;
    float least = std::numeric_limits<float>::max();
    for (const float x : xs)
        for (const float y : ys) {
            const Rect moved{shown->min + Vec2{x, y}, shown->max + Vec2{x, y}};
            if (!IsRoomFor(space, moved, kept, sides, screen)) continue;
            const bool isClear = !isCrossed(others, moved) && !isCrossed(bars, moved);
            if (!isMoved && (!isClear || by.Intersection(moved).IsEmpty())) continue;
            const bool isOver = !inOver || (moved.max.x > inOver->min.x && moved.min.x < inOver->max.x);
            const float far = std::abs(x) + std::abs(y);
            if (!best || (isClear != isBestClear ? isClear : isOver != isBestOver ? isOver : far < least))
                least = far, best = Vec2{x, y}, isBestClear = isClear, isBestOver = isOver;
        }
    if (!best) return;
    ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Right * best->x + Axis::Up * best->y);
    if (ioWent) *ioWent = *best;
}

void KeepOffTheMeter(SceneObject& ioWidget, int64_t inActor) {
    const AActorBase* boss = StageTools::StageBoss();
    const Camera* uiCamera = UIInGameManager::IsInit() ? UIInGameManager::Instance().uiCamera : nullptr;
    if (!boss || boss->IsDie() || inActor != boss->actorIdx || !uiCamera || !Camera::Main() || !ioWidget.Parent() ||
        !GameSceneManager::IsInit() || !GameSceneManager::Instance().heroActor)
        return;
    const SceneObject& space = *ioWidget.Parent();
    const std::optional<Rect> shown = WordBox(ioWidget);
    std::optional<Rect> meter;
    for (const Word& word : WordsShown(false))
        if (word.isMeter && word.object && word.object->IsShown()) meter = ShownBox(*word.object, space);
    if (!shown || !meter) return;
    // As far from it across as a number put beside it keeps, and off its line by a hair.
    const Rect apart{meter->min - Vec2{MeterApart + AsideGap, PanelGap},
                     meter->max + Vec2{MeterApart + AsideGap, PanelGap}};
    if (apart.Intersection(*shown).IsEmpty()) return;
    const auto isCrossed = [](const std::vector<Rect>& inBoxes, const Rect& inBox) {
        return std::ranges::any_of(inBoxes,
                                   [&](const Rect& inOther) { return !inOther.Intersection(inBox).IsEmpty(); });
    };
    // Off what it keeps clear of at its place, and off his face and the hero's figure as they are drawn now.
    std::vector<Rect> kept = KeptFrom(ioWidget, NoActor);
    kept.push_back(apart);
    if (const std::optional<Rect> face = HeadOnScreen(*boss, *Camera::Main(), *uiCamera, space))
        kept.emplace_back(face->min - Vec2{Allowance}, face->max + Vec2{Allowance});
    if (const std::optional<Rect> him = FigureOnScreen(StageHero(), *Camera::Main(), *uiCamera, space))
        kept.push_back(*him);
    std::vector<Rect> others;
    for (const Rect& box : OthersShown(ioWidget, NoActor))
        if (box.Intersection(*meter).IsEmpty()) others.push_back(box);
    std::vector<float> xs{0}, ys{0};
    for (const std::vector<Rect>* boxes : {&kept, &others})
        for (const Rect& box : *boxes) {
            xs.push_back(std::floor(box.min.x - AsideGap - shown->max.x));
            xs.push_back(std::ceil(box.max.x + AsideGap - shown->min.x));
            ys.push_back(std::floor(box.min.y - PanelGap - shown->max.y));
            ys.push_back(std::ceil(box.max.y + PanelGap - shown->min.y));
        }
    const std::vector<Rect> sides = SidePanels(space);
    const std::optional<Rect> screen = ScreenIn(space);
    // Of the ways that leave it whole on the screen: one clear of the others' words first, then the least.
    std::optional<Vec2> best;
    bool isBestClear = false;
    float least = std::numeric_limits<float>::max();
    for (const float x : xs)
        for (const float y : ys) {
            const Rect moved{shown->min + Vec2{x, y}, shown->max + Vec2{x, y}};
            if (!IsRoomFor(space, moved, kept, sides, screen)) continue;
            const bool isClear = !isCrossed(others, moved);
            const float far = std::abs(x) + std::abs(y);
            if (!best || (isClear != isBestClear ? isClear : far < least))
                least = far, best = Vec2{x, y}, isBestClear = isClear;
        }
    if (best) ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Right * best->x + Axis::Up * best->y);
}

namespace {

void KeepByHisHeadNear(SceneObject& ioWidget, Vec2& ioWay, bool isAsDrawn) {
    const Camera* uiCamera = UIInGameManager::IsInit() ? UIInGameManager::Instance().uiCamera : nullptr;
    if (!ioWidget.Parent() || !uiCamera || !Camera::Main() || !GameSceneManager::IsInit() ||
        !GameSceneManager::Instance().heroActor)
        return;
    const SceneObject& space = *ioWidget.Parent();
    const AActorBase& hero = StageHero();
    const Vec3 put = ioWidget.LocalPosition();
    KeepOffPanels(ioWidget, true);
    // His shout, and the boss's face as it was at the frame's start or as it is drawn now, after the clips stepped.
    const KeptClear& clear = KeptClearIn(space, *Camera::Main(), *uiCamera);
    std::vector<Rect> kept;
    if (clear.shout) kept.push_back(*clear.shout);
    std::optional<Rect> face = clear.bossFace, him = clear.figure;
    if (isAsDrawn) {
        const AActorBase* boss = StageTools::StageBoss();
        face = boss && !boss->IsDie() ? HeadOnScreen(*boss, *Camera::Main(), *uiCamera, space) : std::nullopt;
        if (face) face = Rect{face->min - Vec2{Allowance}, face->max + Vec2{Allowance}};
        him = FigureOnScreen(hero, *Camera::Main(), *uiCamera, space);
        // And his shout where it stands now: it follows his head after the frame's start, as far as he went in a
        // jump across the map.
        if (const BubbleSlot* shout =
                TheaterManager::IsInit() ? TheaterManager::Instance().BubbleOf(hero.actorIdx) : nullptr;
            shout && shout->Object().IsShown())
            if (const std::optional<Rect> reach = shout->Reach(space))
                kept.push_back({reach->min - Vec2{Allowance}, reach->max + Vec2{Allowance}});
    }
    if (face) kept.push_back(*face);
    // And the goddess's face, as she floats by him.
    if (const std::optional<Rect> hers = HerFaceShown(ioWidget)) kept.push_back(*hers);
    // And the counts of the loot he takes, which rise over his head as his numbers do.
    if (const std::optional<Rect> loot = LootShown(ioWidget)) kept.push_back(*loot);
    // And the level-up mark's words low under him, which it would read as one with: the rest of the panels its place
    // keeps it off.
    for (const Panel& panel : PanelsOf(space))
        if (panel.room > 0) kept.push_back(panel.Kept());
    const std::optional<Rect> shown = ShownBox(ioWidget, space);
    const std::optional<Rect> head = HeadOnScreen(hero, *Camera::Main(), *uiCamera, space);
    const auto isCrossed = [](const Rect& inBox, const std::vector<Rect>& inBoxes) {
        return std::ranges::any_of(inBoxes,
                                   [&](const Rect& inOther) { return !inOther.Intersection(inBox).IsEmpty(); });
    };
    // And his own face, which he may walk or leap up into where the word was put.
    const bool isOnHisFace = shown && head && !head->Intersection(*shown).IsEmpty();
    if (!shown || (!isCrossed(*shown, kept) && !isOnHisFace)) {
        ioWay = Vec2{0};
        return;
    }
    const auto aside = [&] {
        int side = ioWay.x < 0 ? -1 : ioWay.x > 0 ? 1 : 0;
        ioWidget.SetLocalPosition(put);
        KeepAside(ioWidget, side, hero.actorIdx, false, false);
    };
    if (!him || !head) return aside();
    // Over his head, beside it, as low as it or under his feet; aside of what it keeps clear of at those heights.
    std::vector<float> xs{0, std::floor(him->min.x - AsideGap - shown->max.x),
                          std::ceil(him->max.x + AsideGap - shown->min.x)};
    std::vector<float> ys{0, std::ceil(him->max.y + AsideGap - shown->min.y),
                          std::floor(head->Center().y - shown->Center().y),
                          std::floor(him->min.y - AsideGap - shown->max.y)};
    for (const Rect& box : kept) {
        xs.push_back(std::floor(box.min.x - AsideGap - shown->max.x));
        xs.push_back(std::ceil(box.max.x + AsideGap - shown->min.x));
        ys.push_back(std::floor(box.min.y - AsideGap - shown->max.y));
        ys.push_back(std::ceil(box.max.y + AsideGap - shown->min.y));
    }
    const std::vector<Rect> others = OthersShown(ioWidget, hero.actorIdx);
    const std::vector<Rect> figure{*him};
    const auto away = [&](const Vec2& inWay) -> std::optional<float> {
        const Rect moved{shown->min + inWay, shown->max + inWay};
        if (isCrossed(moved, kept) || isCrossed(moved, figure) || WayOffPanels(space, moved) != 0) return std::nullopt;
        const float gapX = std::max({head->min.x - moved.max.x, moved.min.x - head->max.x, 0.0f});
        const float gapY = std::max({head->min.y - moved.max.y, moved.min.y - head->max.y, 0.0f});
        return std::hypot(gapX, gapY) + (isCrossed(moved, others) ? OthersCost : 0);
    };
    std::optional<Vec2> best;
    float least = std::numeric_limits<float>::max();
    for (const float y : ys)
        for (const float x : xs)
            if (const std::optional<float> far = away({x, y}); far && *far < least) least = *far, best = Vec2{x, y};
    if (!best) return aside();
    // Where it stood the frame before while that is about as near, rather than flit from side to side.
    if (ioWay != Vec2{0})
        if (const std::optional<float> far = away(ioWay); far && *far <= least + StayAllowance) best = ioWay;
    ioWay = *best;
    ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Right * ioWay.x + Axis::Up * ioWay.y);
}

}  // namespace

void KeepByHisHead(SceneObject& ioWidget, Vec2& ioWay, bool isAsDrawn) {
    // Put over him beside the passives on offer, it reads right of them.
    const std::optional<Rect> put = WordBox(ioWidget);
    KeepByHisHeadNear(ioWidget, ioWay, isAsDrawn);
    if (put) KeepRightOfSidePanels(ioWidget, put->Center().x);
}

std::optional<Rect> RelicsButtonIn(const SceneObject& inSpace) {
    if (!UIInGameManager::IsInit()) return std::nullopt;
    static Ref<const UIInGameManager> found;
    static Ref<SceneObject> button;
    const UIInGameManager& hub = UIInGameManager::Instance();
    if (found.Get() != &hub) found = &hub, button = hub.Object().Find("RelicListButton");
    return button && button->IsShown() ? ShownBox(*button, inSpace) : std::nullopt;
}

void KeepRightOfSidePanels(SceneObject& ioWidget, float inPutX) {
    if (!ioWidget.Parent()) return;
    const std::vector<Rect> sides = SidePanels(*ioWidget.Parent());
    for (size_t tries = 0; tries < sides.size(); ++tries) {
        const std::optional<Rect> shown = ShownBox(ioWidget, *ioWidget.Parent());
        if (!shown) return;
        const auto under = std::ranges::find_if(
            sides, [&](const Rect& inSide) { return inPutX > inSide.max.x && !inSide.Intersection(*shown).IsEmpty(); });
        if (under == sides.end()) return;
        ioWidget.SetLocalPosition(ioWidget.LocalPosition() +
                                  Axis::Right * std::ceil(under->max.x + PanelGap - shown->min.x));
    }
}

float LiftClearOfOthers(SceneObject& ioWidget, int64_t inActor, int& ioAside, std::optional<float> inRiseOffHisBar) {
    ioAside = 0;
    if (!ioWidget.Parent()) return 0;
    const SceneObject& space = *ioWidget.Parent();
    std::vector<Rect> others = OthersShown(ioWidget, inActor, true, ioWidget.Get<UIDamageHud>() != nullptr);
    // His own bar and name, reaching down as far as the word has yet to rise, so that it neither starts nor ends on
    // them: a word that would is lifted over them.
    if (inRiseOffHisBar && inActor != NoActor)
        for (const auto& [object, actor, isNumber, isBar, isNotice, isMeter] : WordsShown(false))
            if (isBar && actor == inActor && object && object->IsShown())
                if (const std::optional<Rect> box = ShownBox(*object, space))
                    others.push_back({box->min - Vec2{0, std::max(*inRiseOffHisBar, 0.0f)}, box->max});

    // On either side of him, the one where it goes the least way from where it was put.
    const Vec3 put = ioWidget.LocalPosition();
    float lift = 0, least = std::numeric_limits<float>::max();
    int side = 0;
    for (const int first : {-1, 1}) {
        float tried = 0;
        int aside = first;
        for (int tries = 0; tries < LiftTries; ++tries) {
            ioWidget.SetLocalPosition(put + Axis::Up * tried);
            aside = first;
            KeepAside(ioWidget, aside, inActor);
            const std::optional<Rect> shown = ShownBox(ioWidget, space);
            if (!shown) break;
            const auto crossed = std::find_if(others.begin(), others.end(), [&](const Rect& inOther) {
                return !inOther.Intersection(*shown).IsEmpty();
            });
            if (crossed == others.end()) break;
            tried += crossed->max.y + AsideGap - shown->min.y;
        }
        const float way = std::abs(ioWidget.LocalPosition().x - put.x) + tried;
        if (way < least) least = way, lift = tried, side = aside;
    }
    ioWidget.SetLocalPosition(put + Axis::Up * lift);
    ioAside = side;
    return lift;
}

float WayOffPanels(const SceneObject& inSpace, const Rect& inBox, std::optional<bool> inIsOver) {
    return UIInGameManager::IsInit() ? OffPanels(inBox, PanelsOf(inSpace), nullptr, false, inIsOver) : 0;
}

std::vector<Rect> FacesUnderTheBanners() {
    const Camera* uiCamera = UIInGameManager::IsInit() ? UIInGameManager::Instance().uiCamera.Get() : nullptr;
    if (!uiCamera || !Camera::Main() || !GameSceneManager::IsInit() || !GameSceneManager::Instance().heroActor)
        return {};
    std::vector<Rect> faces;
    if (const std::optional<Rect> hero = FigureOnScreen(StageHero(), *Camera::Main(), *uiCamera, uiCamera->Object()))
        faces.push_back(*hero);
    if (const AActorBase* boss = StageTools::StageBoss(); boss && !boss->IsDie())
        if (const std::optional<Rect> face = HeadOnScreen(*boss, *Camera::Main(), *uiCamera, uiCamera->Object()))
            faces.push_back(*face);
    // A notice that comes down as the floor's title fades would be read across it: it stands apart from it.
    if (const UIInGameStageName* title = World::Find<UIInGameStageName>())
        if (const std::optional<Rect> band = title->BandIn(uiCamera->Object())) faces.push_back(*band);
    return faces;
}

void KeepOffHisFaceAsDrawn(SceneObject& ioWidget, int64_t inActor) {
    const AActorBase* boss = StageTools::StageBoss();
    const Camera* uiCamera = UIInGameManager::IsInit() ? UIInGameManager::Instance().uiCamera : nullptr;
    if (!boss || boss->IsDie() || inActor == boss->actorIdx || !Camera::Main() || !uiCamera || !ioWidget.Parent())
        return;
    const std::optional<Rect> face = HeadOnScreen(*boss, *Camera::Main(), *uiCamera, *ioWidget.Parent());
    const std::optional<Rect> shown = WordBox(ioWidget);
    if (!face || !shown) return;
    const Rect kept{face->min - Vec2{Allowance}, face->max + Vec2{Allowance}};
    if (kept.Intersection(*shown).IsEmpty()) return;
    // Off his face on the nearer side; where that takes it onto the boss's own number (its count of hits with it),
    // which has already stepped clear of its place in the frame, on the other side, else on past his number.
    std::vector<Rect> numbers;
    for (const Word& word : WordsShown(false))
        if (word.isNumber && word.actor == boss->actorIdx && word.object && word.object->IsShown())
            if (const std::optional<Rect> box = ShownBox(*word.object, *ioWidget.Parent())) numbers.push_back(*box);
    const auto isOnNumber = [&](float inWay) {
        const Rect moved{shown->min + Vec2{inWay, 0}, shown->max + Vec2{inWay, 0}};
        return std::ranges::any_of(numbers, [&](const Rect& inBox) { return !inBox.Intersection(moved).IsEmpty(); });
    };
    const bool isRight = shown->Center().x >= kept.Center().x;
    const float right = std::ceil(kept.max.x - shown->min.x), left = std::floor(kept.min.x - shown->max.x);
    float way = isRight ? right : left;
    if (isOnNumber(way)) {
        if (!isOnNumber(isRight ? left : right)) {
            way = isRight ? left : right;
        } else {
            for (const Rect& number : numbers)
                if (isOnNumber(way))
                    way = isRight ? std::max(way, std::ceil(number.max.x + AsideGap - shown->min.x))
                                  : std::min(way, std::floor(number.min.x - AsideGap - shown->max.x));
        }
    }
    ioWidget.SetLocalPosition(ioWidget.LocalPosition() + Axis::Right * way);
}

float WayDownOffPanels(const SceneObject& inSpace, const Rect& inBox) {
    return UIInGameManager::IsInit() ? OffPanels(inBox, PanelsOf(inSpace), nullptr, true) : 0;
}

std::vector<Rect> SidePanels(const SceneObject& inSpace) {
    if (!UIInGameManager::IsInit()) return {};
    static Ref<const UIInGameManager> found;
    static Ref<SceneObject> offer;
    const UIInGameManager& hub = UIInGameManager::Instance();
    if (found.Get() != &hub) found = &hub, offer = hub.Object().Find("RandomPassiveRoot");
    return OnceAFrameFor<std::vector<Rect>>(inSpace, [&] {
        std::vector<Rect> panels;
        if (offer && offer->IsShown())
            if (const std::optional<Rect> box = ShownBox(*offer, inSpace)) panels.push_back(*box);
        return panels;
    });
}

namespace {

/// Where each word shown over the actors was at the first ask of the frame, in a space's units.
struct WordAt {
    const SceneObject* object;
    int64_t actor;
    bool isNumber;
    Rect box;
};
const std::vector<WordAt>& WordsAt(const SceneObject& inSpace) {
    return OnceAFrameFor<std::vector<WordAt>>(inSpace, [&] {
        std::vector<WordAt> words;
        for (const auto& [object, actor, isNumber, isBar, isNotice, isMeter] : WordsShown(false))
            if (object && object->IsShown())
                if (const std::optional<Rect> box = ShownBox(*object, inSpace))
                    words.push_back({object.Get(), actor, isNumber, *box});
        return words;
    });
}

}  // namespace

std::vector<Rect> WordsOverOthersNow(const SceneObject& inWidget, int64_t inActor) {
    if (!inWidget.Parent()) return {};
    std::vector<Rect> others;
    for (const auto& [object, actor, isNumber, isBar, isNotice, isMeter] : WordsShown(false))
        if (object && object.Get() != &inWidget && object->IsShown() && (actor != inActor || inActor == NoActor))
            if (const std::optional<Rect> box = ShownBox(*object, *inWidget.Parent())) others.push_back(*box);
    return others;
}

std::vector<Rect> WordsOverOthers(const SceneObject& inWidget, int64_t inActor) {
    if (!inWidget.Parent()) return {};
    std::vector<Rect> others;
    for (const WordAt& word : WordsAt(*inWidget.Parent()))
        if (word.object != &inWidget && (word.actor != inActor || inActor == NoActor)) others.push_back(word.box);
    return others;
}

std::vector<Rect> HisExperienceShown(const SceneObject& inWidget) {
    const Camera* uiCamera = UIInGameManager::IsInit() ? UIInGameManager::Instance().uiCamera : nullptr;
    if (!GameSceneManager::IsInit() || !GameSceneManager::Instance().heroActor || !Camera::Main() || !uiCamera ||
        !inWidget.Parent())
        return {};
    return KeptClearIn(*inWidget.Parent(), *Camera::Main(), *uiCamera).hisWords;
}

std::optional<Rect> LootShown(const SceneObject& inWidget) {
    if (!inWidget.Parent() || !UIInGameManager::IsInit()) return std::nullopt;
    static Ref<const UIInGameManager> found;
    static Ref<const UIInGameItemGetPool> pool;
    const UIInGameManager& hub = UIInGameManager::Instance();
    if (found.Get() != &hub) {
        found = &hub;
        const std::vector<UIInGameItemGetPool*> pools = hub.Object().GetAllInChildren<UIInGameItemGetPool>();
        pool = pools.empty() ? nullptr : pools.front();
    }
    const SceneObject* rows = pool ? pool->RowsShown() : nullptr;
    return rows && rows->IsShown() ? ShownBox(*rows, *inWidget.Parent()) : std::nullopt;
}

std::vector<Rect> NoticesOverOthers(const SceneObject& inWidget, int64_t inActor) {
    if (!inWidget.Parent()) return {};
    std::vector<Rect> notices;
    for (const auto& [object, actor, isNumber, isBar, isNotice, isMeter] : WordsShown(false))
        if (isNotice && object && object.Get() != &inWidget && object->IsShown() &&
            (actor != inActor || inActor == NoActor))
            if (const std::optional<Rect> box = ShownBox(*object, *inWidget.Parent())) notices.push_back(*box);
    return notices;
}

std::vector<Rect> BarsOverOthers(const SceneObject& inWidget, int64_t inActor) {
    if (!inWidget.Parent()) return {};
    std::vector<Rect> bars;
    for (const auto& [object, actor, isNumber, isBar, isNotice, isMeter] : WordsShown(false))
        if (isBar && object && object->IsShown() && actor != inActor)
            if (const std::optional<Rect> box = ShownBox(*object, *inWidget.Parent())) bars.push_back(*box);
    return bars;
}

std::vector<Rect> NumbersOver(const SceneObject& inWidget, int64_t inActor, bool isHisOwn) {
    if (!inWidget.Parent()) return {};
    std::vector<Rect> numbers;
    for (const WordAt& word : WordsAt(*inWidget.Parent()))
        if (word.isNumber && (word.actor == inActor) == isHisOwn) numbers.push_back(word.box);
    return numbers;
}

std::optional<Rect> RiseOverHisNumbersNow(SceneObject& ioWidget, int64_t inActor, const std::vector<Rect>& inBelow) {
    if (!ioWidget.Parent() || !ioWidget.IsShown() || !UIInGameManager::IsInit()) return std::nullopt;
    // His own, and the others' that a rise over his would lay it on, and the goddess's face as she floats by.
    std::vector<Rect> his = inBelow, kept = inBelow;
    if (const std::optional<Rect> hers = HerFaceShown(ioWidget)) kept.push_back(*hers);
    for (const UIDamageHud* number : UIInGameManager::Instance().Object().GetAllInChildren<UIDamageHud>())
        if (number->Object().IsShown())
            if (const std::optional<Rect> box = ShownBox(number->Object(), *ioWidget.Parent())) {
                kept.push_back(*box);
                if (number->idx == inActor) his.push_back(*box);
            }
    const auto crossed = [&](const std::vector<Rect>& inBoxes) {
        const std::optional<Rect> shown = WordBox(ioWidget);
        return shown ? std::ranges::find_if(inBoxes,
                                            [&](const Rect& inBox) { return !inBox.Intersection(*shown).IsEmpty(); })
                     : inBoxes.end();
    };
    if (crossed(his) != his.end())
        for (int tries = 0; tries < LiftTries; ++tries) {
            const auto below = crossed(kept);
            if (below == kept.end()) break;
            ioWidget.SetLocalPosition(ioWidget.LocalPosition() +
                                      Axis::Up * std::ceil(below->max.y + AsideGap - WordBox(ioWidget)->min.y));
        }
    return WordBox(ioWidget);
}

std::optional<Rect> WordBox(const SceneObject& inWidget) {
    return inWidget.Parent() ? ShownBox(inWidget, *inWidget.Parent()) : std::nullopt;
}

void RiseClearOf(SceneObject& ioWidget, int& ioAside, int64_t inActor, const std::vector<Rect>& inBelow,
                 std::optional<float> inPutX) {
    const auto crossed = [&] {
        const std::optional<Rect> shown = WordBox(ioWidget);
        return shown ? std::ranges::find_if(inBelow,
                                            [&](const Rect& inBox) { return !inBox.Intersection(*shown).IsEmpty(); })
                     : inBelow.end();
    };
    const auto riseOver = [&] {
        for (int tries = 0; tries < LiftTries; ++tries) {
            const auto below = crossed();
            if (below == inBelow.end()) break;
            ioWidget.SetLocalPosition(ioWidget.LocalPosition() +
                                      Axis::Up * std::ceil(below->max.y + AsideGap - WordBox(ioWidget)->min.y));
        }
    };
    const Vec3 put = ioWidget.LocalPosition();
    riseOver();
    const Vec3 lifted = ioWidget.LocalPosition();
    if (lifted == put) return;
    KeepAside(ioWidget, ioAside, inActor, false, true, true, inPutX);
    // Sent aside, or right of a side panel, it rises over what it has come to lie on there as well.
    const Vec3 aside = ioWidget.LocalPosition();
    riseOver();
    if (ioWidget.LocalPosition() != aside) KeepOffPanels(ioWidget);
    // Where the panels have not held it down, it stands as high as it rose, over as many as it could.
    if (ioWidget.LocalPosition().y >= lifted.y || crossed() == inBelow.end()) return;
    // No room above them, under the panels at the top of the screen: beside them instead.
    ioWidget.SetLocalPosition(put);
    const std::optional<Rect> atPut = WordBox(ioWidget);
    std::vector<Rect> notAcross;
    std::vector<Rect> kept = KeptFrom(ioWidget, inActor, &notAcross);
    kept.insert(kept.end(), inBelow.begin(), inBelow.end());
    KeepAsideOf(ioWidget, ioAside, kept, inActor, notAcross, WallsRightOf(ioWidget, atPut), inPutX);
    KeepOffPanels(ioWidget);
    // Right of a side panel only where that leaves it off them: a bar laid on another's reads as neither's.
    const Vec3 beside = ioWidget.LocalPosition();
    if (atPut) KeepRightOfSidePanels(ioWidget, atPut->Center().x);
    if (crossed() != inBelow.end()) ioWidget.SetLocalPosition(beside);
}
