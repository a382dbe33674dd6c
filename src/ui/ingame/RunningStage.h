#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/GameDefine.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"

class AActorBase;

// What many panels ask of the stage that they are shown over.

class AHeroActor;

AHeroActor& StageHero();
GameDefine::StageType StageKind();
/// While a stage starts, and once it is lost or won.
bool IsBackKeyLocked();
/// In a speech bubble; nothing when the speaker is gone.
void Say(AActorBase* inSpeaker, const std::string& inText);
/// Moves a widget over a point of the stage, and then `inLift` units up.
void PlaceOver(SceneObject& ioWidget, const Vec3& inWorldPos, float inLift = 0);
/// No actor: what a state word is put over, which keeps clear of every actor's words, his own too.
inline constexpr int64_t NoActor = -1;
/// Moves a widget put over an actor (or `NoActor`) aside from the hero's figure and his shout, and from the face of
/// the boss he fights, where what it shows would lie over them, so that each is seen as he fights: the hero's own
/// words keep off the boss's face alone, the boss's own off the hero alone. To the side it went to last (`ioAside`,
/// -1 or 1) while they stand in its way, else to the nearer that has room; `ioAside` is 0 while it hangs where it was
/// put. `isClearOfOthers`: and aside from the words over the others as well, for one that stands over them all. It
/// keeps off the battle screen's panels too, down from those at the top and up from those below, but with
/// `isOffPanels` false, for a word whose place keeps it off them; off a banner across the screen always.
/// `isOnHisSide`: never sent across the hero's figure or the boss's face from where it was put while it has room on
/// that side, for a foe's bar, which is read as his by standing by him; with no room aside there, nor right of a side
/// panel, it goes up or down clear of them instead, over the hero's head or under his feet. `inPutX`: where it was
/// put over its actor, in its parent's units, for one already moved from there, whose side is still that of its actor.
/// `inTowardX`: where the one it stands for is, in its parent's units, for a word put at a place of its own on the
/// screen rather than over him (the boss's number): moved aside, it goes the way off the panels and clear of the
/// others' words that leaves it nearest him, on the side it went to last while the other is not much nearer.
void KeepAside(SceneObject& ioWidget, int& ioAside, int64_t inActor, bool isClearOfOthers = false,
               bool isOffPanels = true, bool isOnHisSide = false, std::optional<float> inPutX = std::nullopt,
               std::optional<float> inTowardX = std::nullopt);
/// Where the goddess's head is seen now, in a widget's space, with a little room round it; none while she is not, or
/// off a stage.
std::optional<Rect> HerFaceShown(const SceneObject& inWidget);
/// Moves a word off the goddess's head where what it shows lies over it, so that her face is seen as she floats by the
/// hero: the least way aside, over or under it that lays it on none of what it keeps clear of for its actor
/// (`KeepAside`), on neither the hero's figure nor the boss's face nor what she says nor the heals shown, on none of
/// `inAlsoKept` (in its parent's units), a little apart from them all, and on none of the panels. `inOver`: only to
/// where it still stands over that box across the picture, for a foe's number or notice over him. It stays where it
/// is where there is no such way.
void KeepOffHerFace(SceneObject& ioWidget, int64_t inActor, const std::vector<Rect>& inAlsoKept = {},
                    std::optional<Rect> inOver = std::nullopt);
/// Moves a foe's number off the numbers over the other actors where it has come to lie on one, as a pack is struck at
/// once: pushed down off the panels at the top of the screen, or aside off a face, onto one it had been lifted over,
/// its figures would be hidden. The least way aside, over or under it that lays it on none of them, with a gap on
/// either side, nor on what it keeps clear of for its actor (`KeepAside`) nor on the panels; of those ways, one clear
/// of the others' other words first. It stays where it is where there is no such way.
/// `isFoes`: a foe's number, which keeps off the counts of the loot the hero takes as well, and off his figure as it is
/// drawn; `inOver`: where its foe is seen, in its parent's units, the way that leaves it over its foe first (none once
/// the foe has been killed); laid on another foe's bar and name alone, it moves off them only to a place by its foe
/// that is clear of the others' words. It is kept whole within the screen. `ioWent`, where given: the way it was moved
/// the frame before, which it keeps while that leaves it clear of them all, rather than leap back and forth between its
/// place and the one by its foe; the way it was moved now, on return.
void KeepOffOthersNumbers(SceneObject& ioWidget, int64_t inActor, bool isFoes = false,
                          std::optional<Rect> inOver = std::nullopt, Vec2* ioWent = nullptr);
/// Moves the boss's number (that of `inActor`, where he is the boss) off his meter where the meter has come beside it
/// on its line, lifted back over his head after his clips stepped: the least way aside, over or under it that leaves it
/// as far from the meter as a number put beside it keeps, on none of what it keeps clear of at its place, neither his
/// face nor the hero's figure as they are drawn now, nor the panels, and whole within the screen; of those ways, one
/// clear of the others' words first. It stays where it is where there is no such way.
void KeepOffTheMeter(SceneObject& ioWidget, int64_t inActor);
/// Where the screen is, in a space's units under a canvas.
std::optional<Rect> ScreenIn(const SceneObject& inSpace);
/// Moves a word whose letters leave the screen back in by the least way; come down past its top, under the panels
/// there.
void KeepOnScreen(SceneObject& ioWidget);
/// Moves the hero's own number, put over his head, off his shout, the face of the boss he fights, the goddess's face
/// and the counts of the loot he takes where it would lie over them: to the place nearest his head that is clear of
/// them, of his figure and of the panels (over his head, beside it, as low as it or under his feet), one off the
/// others' words first. `ioWay` is the way it was moved the frame before, where it stays while that is about as near;
/// with no such place, aside as `KeepAside` moves it. `isAsDrawn`: by him and off the boss's face as they are drawn
/// now, after their clips stepped.
void KeepByHisHead(SceneObject& ioWidget, Vec2& ioWay, bool isAsDrawn = false);
/// Lifts a word just put over an actor, where it stands aside from the hero, above the words shown over others (their
/// numbers, bars and names, what they say, and every state word), so that it is read on its own; the lift, in
/// interface units, on the side of him (`ioAside`) where it goes the least way. It is left at its place as put and
/// lifted; the caller keeps it to that side of the hero from there. A number keeps a gap beside the others' numbers,
/// measured as wide as they grow as they count up. With `inRiseOffHisBar`, the way it rises from there
/// as it shows: above the actor's own bar and name too where it would start or end on them on the way up, for a notice
/// that a lift over the others' words could lay on them.
float LiftClearOfOthers(SceneObject& ioWidget, int64_t inActor, int& ioAside,
                        std::optional<float> inRiseOffHisBar = std::nullopt);
/// The way up (down where less than 0) that takes a box in a space's units off the battle screen's panels: down off
/// the bars, the small map and the buttons at the top, up off the stick and the buttons below; 0 off the battle screen.
/// Over a banner where the box stands mostly over it, else under; or the way `inIsOver` says, where there is room: the
/// way a box that moves a point at a time went off it before, which then never flits from one side to the other.
float WayOffPanels(const SceneObject& inSpace, const Rect& inBox, std::optional<bool> inIsOver = std::nullopt);
/// The same, down off the panels at the top of the screen alone, under a banner even where there is room over it.
float WayDownOffPanels(const SceneObject& inSpace, const Rect& inBox);
/// Moves a word over an actor but the boss sideways off the boss's face as it is drawn now, on the side of it where it
/// stands, where it lies over it: placed before his clips stepped, by his face as it was, it may be swung onto as he
/// turns or leaps. On the other side, or on past it, where that side would take it onto the boss's own number.
void KeepOffHisFaceAsDrawn(SceneObject& ioWidget, int64_t inActor);
/// The panels that hold the left of the screen from its top to near its foot while they show, in a space's units: the
/// passives on offer after a level-up, which neither way up nor down takes a box off, so that what is said keeps to
/// their right. None off the battle screen.
std::vector<Rect> SidePanels(const SceneObject& inSpace);
/// The button that shows the hero's relics while held, under the small map, while it shows, in a space's units.
std::optional<Rect> RelicsButtonIn(const SceneObject& inSpace);
/// Moves a widget right of the side panels (`SidePanels`) where what it shows would lie under one while the point it
/// was put over (`inPutX`, in its parent's units) stands right of that panel: a word over a foe beside the offer reads
/// beside it, and one over a foe behind it stays with him, never sent off the screen's left edge.
void KeepRightOfSidePanels(SceneObject& ioWidget, float inPutX);
/// Where the words over the actors but one (`NoActor`: over all) are shown, in a widget's space, but for the widget:
/// as they stood at the first ask of the frame.
std::vector<Rect> WordsOverOthers(const SceneObject& inWidget, int64_t inActor);
/// The same as they stand now, once they have moved in the frame.
std::vector<Rect> WordsOverOthersNow(const SceneObject& inWidget, int64_t inActor);
/// Where the experience rising over the hero's head is shown, in a widget's space, each number on its own: put once
/// where he stood as it came, it is what moves each frame that keeps off it.
std::vector<Rect> HisExperienceShown(const SceneObject& inWidget);
/// Where the loot list over the hero is shown, in a widget's space; none while it shows nothing.
std::optional<Rect> LootShown(const SceneObject& inWidget);
/// Where the buff notices over the actors but one (`NoActor`: over all) are shown now, in a widget's space, but for the
/// widget.
std::vector<Rect> NoticesOverOthers(const SceneObject& inWidget, int64_t inActor);
/// Where the bars and names over the actors but one are shown now, with the buffs' icons under them, in a widget's
/// space.
std::vector<Rect> BarsOverOthers(const SceneObject& inWidget, int64_t inActor);
/// Where the damage numbers over the actors but one are shown, in a widget's space, as they stood at the first ask of
/// the frame; or those over that one alone (`isHisOwn`).
std::vector<Rect> NumbersOver(const SceneObject& inWidget, int64_t inActor, bool isHisOwn = false);
/// Where the boss's face and the hero's figure are seen now, and the floor's title while it shows, in the units of the
/// interface camera, in which the banners across a stage are laid out; none off a stage.
std::vector<Rect> FacesUnderTheBanners();
/// Lifts a buff's notice over its actor's own damage numbers as they are drawn now, after the clips stepped, where
/// what it shows lies on one or on `inBelow` (his notices in the rows under it, lifted so before): placed before they
/// moved in the frame, it would lie on them until the next. Where it went, in its parent's units.
std::optional<Rect> RiseOverHisNumbersNow(SceneObject& ioWidget, int64_t inActor, const std::vector<Rect>& inBelow);
/// Where what a widget shows lies, in its parent's units: the letters of its labels and its sprites; none while it
/// shows nothing.
std::optional<Rect> WordBox(const SceneObject& inWidget);
/// Lifts a foe's bar or a buff's notice, where it stands aside as `KeepAside` moves it (on his side), over the boxes
/// (in its parent's units) that what it shows crosses, one above another; where the panels at the top leave no room
/// there, it stands beside them instead; on the side of where it was put over its actor (`inPutX`, in its parent's
/// units, where given), which a rise of the same frame does not change.
void RiseClearOf(SceneObject& ioWidget, int& ioAside, int64_t inActor, const std::vector<Rect>& inBelow,
                 std::optional<float> inPutX = std::nullopt);
