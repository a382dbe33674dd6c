/*
 * Shows what lies on top of the screens: notices, question windows, information cards, fades and
 * the save mark. A notice becomes either a plate at a marked spot or a banner, and a routine hides
 * it when its clip ends. Each frame OnFrame keeps stage banners off the faces and takes down a
 * spot's plate once that spot is no longer the front one. OnCreate must run first, since it saves
 * the layout that later calls go back to.
 */
#include "data/dialog/UIDialog.h"

#include "data/LocalPlayer.h"
#include "data/dialog/NoticeSpot.h"
#include "data/dialog/UIDialogConfirm.h"
#include "data/dialog/UIDialogOkCancel.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/Widget.h"
#include "ui/common/cards/UIRelicInform.h"
#include "ui/common/cards/UISkillInform.h"
#include "ui/common/cards/UIWeaponCubeInform.h"
#include "ui/common/cards/UIWeaponInform.h"
#include "ui/ingame/RunningStage.h"
#include "ui/ingame/map/UIInGameMapHud.h"
#include "ui/lobby/options/UIOptionManager.h"

REGISTER_COMPONENT(UIDialog)

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float SaveMarkSeconds = 2;
constexpr Vec2 SkillCardShift{260, 110};  // from the touch toward the middle of the screen
constexpr Vec2 ItemCardShift{160, 130};

std::string TextOfKey(int inKey) {
    return LocalPlayer::LocaleManager().GetLocaleString(inKey);
}

/// Returns the clip's length.
float PlayFromStart(ClipPlayer& ioPlayer) {
    // Stopping first makes a clip still running from the last message start over.
    ioPlayer.Stop();
    ioPlayer.Play();
    ioPlayer.Sample();
    return ioPlayer.clip->length;
}

/// The place for notices that the screen or window in front marks, if it marks one.
Widget* FrontNoticeSpot() {
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        const std::vector<Canvas::Entry> shown = canvas->ShownWidgets();
        // Read from the back, so that of several spots on one canvas the last listed wins.
        for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry)
            if (entry->widget->Object().Get<NoticeSpot>()) return entry->widget;
    }
    return nullptr;
}

}  // namespace

void UIDialog::OnCreate() {
    Object().KeepAcrossScenes();
    for (const auto& part :
         {ingameSlideRoot, _slideMessageRoot, windowSlideRoot, disableClick, saveRoot, loadingImg, fadeRoot})
        part->Hide();
    optionManager->SetInit();
    Logbutton->onClick = [this] { ShowReport(); };
    Logbutton->Object().Hide();
    // Later calls overwrite these sizes and places on the widgets themselves, so the laid-out
    // values are copied here while they are still untouched.
    for (const auto& part : slideShape) lobbySlideSizes.push_back(part->size);
    lobbySlideFontSize = _slideMessageLabel->fontSize;
    windowSlidePlace = Vec2(windowSlideRoot->LocalPosition());
    stageSlidePlace = Vec2(ingameSlideRoot->LocalPosition());
    lobbySlidePlace = Vec2(_slideMessageRoot->LocalPosition());
    windowSlideWordsSize = windowSlideLabel->size;
    confirm->SetInit();
    okCancel->SetInit();
}

void UIDialog::ShowSlideMessage(const std::string& message) {
    const auto* smallMap = World::Find<UIInGameMapHud>();
    const bool isInStage = smallMap && smallMap->Object().IsShown();
    // In a stage the spots are not searched, and the message takes the banner in its stage shape.
    if (Widget* spot = isInStage ? nullptr : FrontNoticeSpot()) {
        ShowPlate(message, spot->Object().GetInParents<Canvas>()->RectOf(*spot).Center(), spot->size.x);
        // Must come after ShowPlate, which clears it. In the other order OnFrame would not know
        // the plate belongs to a spot and would leave it up after its screen has gone.
        noticeSpotShown = spot;
        return;
    }
    ShapeSlideBanner(isInStage);
    _slideMessageLabel->SetText(LocalPlayer::LocaleManager().TranslateText(message));
    _slideMessageRoot->Show();
    // The last showing may have left the banner low or half faded, so its place and alpha are
    // reset. Its depth is kept.
    _slideMessageRoot->SetLocalPosition({lobbySlidePlace, _slideMessageRoot->LocalPosition().z});
    _slideMessageRoot->GetOrAdd<Widget>().SetAlpha(1);
    // Placed right away, so that the banner need not wait for OnFrame to get clear of a face.
    if (isInStage) PlaceStageBanner(*_slideMessageRoot, lobbySlidePlace);
    // Restarting drops the wait of an earlier message, which would otherwise hide this one too
    // soon.
    RestartRoutine(&UIDialog::Cor_ShowSlideMessage);
}

void UIDialog::ShapeSlideBanner(bool isInStage) {
    // One banner serves lobby and stage, so its sizes are set on each showing. The loop ends with
    // the shortest list, and pieces beyond it keep their size.
    for (size_t i = 0; i < slideShape.size() && i < stageSlideShape.size() && i < lobbySlideSizes.size(); ++i)
        slideShape[i]->size = isInStage ? stageSlideShape[i]->size : lobbySlideSizes[i];
    _slideMessageLabel->fontSize = isInStage ? ingameSlideLabel->fontSize : lobbySlideFontSize;
}

void UIDialog::ShowSlideMessage(int localeKey) {
    ShowSlideMessage(TextOfKey(localeKey));
}

void UIDialog::ShowInGameSlideMessage(const std::string& message) {
    ingameSlideLabel->SetText(LocalPlayer::LocaleManager().TranslateText(message));
    ingameSlideRoot->Show();
    ingameSlideRoot->SetLocalPosition({stageSlidePlace, ingameSlideRoot->LocalPosition().z});
    ingameSlideRoot->GetOrAdd<Widget>().SetAlpha(1);
    PlaceStageBanner(*ingameSlideRoot, stageSlidePlace);
    RestartRoutine(&UIDialog::Cor_ShowInGameSlideMessage);
}

void UIDialog::ShowInGameSlideMessage(int localeKey) {
    ShowInGameSlideMessage(TextOfKey(localeKey));
}

void UIDialog::PutAwayStageBanners() {
    // The wait is stopped along with the banner, so that it cannot end later and hide a new one.
    StopRoutine(&UIDialog::Cor_ShowInGameSlideMessage);
    ingameSlideRoot->Hide();
    // The other, on real time, would play on over the talk's first line.
    StopRoutine(&UIDialog::Cor_ShowSlideMessage);
    _slideMessageRoot->Hide();
}

void UIDialog::ShowWindowSlideMessage(const std::string& message) {
    // A window that keeps a spot for its notices, such as the pause window between its buttons, shows them there.
    if (Widget* spot = FrontNoticeSpot()) {
        ShowPlate(message, spot->Object().GetInParents<Canvas>()->RectOf(*spot).Center(), spot->size.x);
        noticeSpotShown = spot;
        return;
    }
    ShowPlate(message, windowSlidePlace);
}

void UIDialog::ShowPlate(const std::string& inMessage, Vec2 inAt, std::optional<float> inWidth) {
    // The plate replaces a slide banner that is still up.
    _slideMessageRoot->Hide();
    noticeSpotShown = {};
    // In a spot's width its words take as many lines as they need (a saved picture's path, say), at their full size.
    windowSlideLabel->size = inWidth ? Vec2{*inWidth - windowSlidePadding.x * 2, 0} : windowSlideWordsSize;
    windowSlideRoot->SetLocalPosition({inAt, windowSlideRoot->LocalPosition().z});
    windowSlideLabel->SetText(LocalPlayer::LocaleManager().TranslateText(inMessage));
    // Measured after the text is set, since the plate follows the printed words: 300 by 40 with a
    // padding of 20 by 10 gives 340 by 60. In a spot 400 wide the label gets 360, which leaves
    // room for the padding on both sides.
    windowSlidePlate->size = windowSlideLabel->PrintedSize() + windowSlidePadding * 2.0f;
    windowSlideRoot->Show();
    RestartRoutine(&UIDialog::Cor_ShowWindowSlideMessage);
}

void UIDialog::PlaceStageBanner(SceneObject& ioBanner, Vec2 inTop) {
    // A banner without a Band, or whose Band has no widget, cannot be measured and is left where
    // it stands.
    const SceneObject* band = ioBanner.Find("Band");
    const Widget* shape = band ? band->Get<Widget>() : nullptr;
    const std::vector<Rect> faces = FacesUnderTheBanners();
    if (!shape || faces.empty()) return;
    // Its band at its whole height, as it opens from its middle.
    const auto isInTheWay = [&](Vec2 inAt) {
        // A banner at (0, 300) with its band 10 lower and 600 by 80 in size covers x from -300 to
        // 300 and y from 250 to 330.
        const Vec2 middle = inAt + Vec2(band->LocalPosition()), half = shape->size / 2.0f;
        const Rect at{middle - half, middle + half};
        return std::ranges::any_of(faces, [&](const Rect& inFace) { return !inFace.Intersection(at).IsEmpty(); });
    };
    constexpr float RiseWait = 0.2f;   // in seconds the top stays clear before a banner kept low goes back up
    constexpr float FadeTime = 0.15f;  // in seconds it fades out where it is kept low, and again in at the top
    const Vec2 now{ioBanner.LocalPosition()};
    const Vec2 low = stageSlideLowPlace;
    const auto placeAt = [&](Vec2 inAt) { ioBanner.SetLocalPosition({inAt, ioBanner.LocalPosition().z}); };
    Widget& group = ioBanner.GetOrAdd<Widget>();
    // The change in alpha for this frame: 0.2 for a frame of 0.03 seconds.
    const float fade = Time::Delta() / FadeTime;
    // Each banner has its own count, as both can be up at once.
    float& clearFor = topClearFor[&ioBanner];
    // The exact comparison holds because placeAt writes these very values. The banner's root is
    // put either at the top or at the low place, so anything else that moved it would be taken for
    // low.
    if (now == inTop) {
        clearFor = 0;
        // It drops at once and without a fade, but only if the low place is clear. With faces in
        // both places it stays at the top.
        if (isInTheWay(inTop) && !isInTheWay(low)) {
            placeAt(low);
            group.SetAlpha(1);
        } else {
            // Finishes the fade in after a return from the low place.
            group.SetAlpha(std::min(group.Alpha() + fade, 1.0f));
        }
        return;
    }
    // Kept low: it goes back to the top once what held it low has gone from there, fading out where it stands and in
    // again at the top. Between the two lie the faces it was kept off: it is never drawn on its way there.
    clearFor = isInTheWay(inTop) ? 0 : clearFor + Time::Delta();
    // A face that comes back to the top sets the count to 0, even during the fade out, and the
    // banner then fades in again where it stands.
    if (clearFor < RiseWait) {
        group.SetAlpha(std::min(group.Alpha() + fade, 1.0f));
        return;
    }
    group.SetAlpha(std::max(group.Alpha() - fade, 0.0f));
    // Moved only when fully faded. The next frame finds it at the top and fades it in, so a return
    // takes about 0.2 + 0.15 + 0.15 = 0.5 seconds.
    if (group.Alpha() <= 0) placeAt(inTop);
}

void UIDialog::OnFrame() {
    // A banner across a stage keeps off the faces as they move under it.
    if (ingameSlideRoot->IsShown()) PlaceStageBanner(*ingameSlideRoot, stageSlidePlace);
    // The slide banner is moved only while the stage's map is shown. Elsewhere it keeps its lobby
    // place.
    if (_slideMessageRoot->IsShown())
        if (const auto* smallMap = World::Find<UIInGameMapHud>(); smallMap && smallMap->Object().IsShown())
            PlaceStageBanner(*_slideMessageRoot, lobbySlidePlace);
    // A screen's notice speaks of that screen: it goes with it, and under a window opened over it.
    if (!noticeSpotShown || !windowSlideRoot->IsShown() || FrontNoticeSpot() == noticeSpotShown.Get()) return;
    // The wait goes with the plate, so nothing is left to hide it a second time.
    StopRoutine(&UIDialog::Cor_ShowWindowSlideMessage);
    windowSlideRoot->Hide();
    noticeSpotShown = {};
}

// The slide banner is listed whenever it is shown, in a stage or not.
std::vector<const SceneObject*> UIDialog::StageBannersShown() const {
    std::vector<const SceneObject*> shown;
    for (const Ref<SceneObject>& banner : {ingameSlideRoot, _slideMessageRoot})
        if (banner && banner->IsShown()) shown.push_back(banner.Get());
    return shown;
}

std::vector<Rect> UIDialog::StageBandsShown() const {
    std::vector<Rect> bands;
    for (const SceneObject* banner : StageBannersShown()) {
        const SceneObject* band = banner->Find("Band");
        const Widget* shape = band ? band->Get<Widget>() : nullptr;
        if (!shape) continue;
        // Uses the banner's present place, so the band follows a banner that is kept low.
        const Vec2 middle = Vec2(banner->LocalPosition()) + Vec2(band->LocalPosition()), half = shape->size / 2.0f;
        bands.push_back({middle - half, middle + half});
    }
    return bands;
}

// Reckoned from the saved top place, so the result stays the same while the banner is kept low or
// hidden. With the top at 300, the band 10 lower and 80 high, the foot is at 250. The banner must
// have a Band with a widget.
float UIDialog::InGameBannerFoot() const {
    const SceneObject* band = ingameSlideRoot->Find("Band");
    return stageSlidePlace.y + band->LocalPosition().y - band->Get<Widget>()->size.y / 2;
}

Routine UIDialog::Cor_ShowWindowSlideMessage() {
    // Waits in real time, so a slowed or stopped game clock does not keep the plate up.
    co_await RealSeconds(PlayFromStart(*windowSlideAnimation));
    windowSlideRoot->Hide();
}

Routine UIDialog::Cor_ShowSlideMessage() {
    co_await RealSeconds(PlayFromStart(*_slideAnimation));
    _slideMessageRoot->Hide();
}

Routine UIDialog::Cor_ShowInGameSlideMessage() {
    // Waits in game time, unlike the other two, so this banner's stay follows the game clock.
    co_await Seconds(PlayFromStart(*ingameSlideAnimation));
    ingameSlideRoot->Hide();
}

void UIDialog::ShowConfirmMessage(const std::string& desc, Callback confirmEvent) {
    confirm->ShowConfirm(desc, std::move(confirmEvent));
}

void UIDialog::ShowConfirmMessage(int localeKey, Callback confirmEvent) {
    ShowConfirmMessage(TextOfKey(localeKey), std::move(confirmEvent));
}

void UIDialog::ShowOkCancelMessage(const std::string& desc, Callback okEvent, Callback cancelEvent) {
    // The overload that takes a key ends here as well, so its text also passes through
    // TranslateText.
    okCancel->ShowOkCancelMessage(LocalPlayer::LocaleManager().TranslateText(desc), std::move(okEvent),
                                  std::move(cancelEvent));
}

void UIDialog::ShowOkCancelMessage(int inKey, Callback okEvent, Callback cancelEvent) {
    ShowOkCancelMessage(TextOfKey(inKey), std::move(okEvent), std::move(cancelEvent));
}

void UIDialog::ShowSkillInform(int inSkillID) {
    ShowCard(skillInform->Object(), SkillCardShift);
    skillInform->SetSkillInform(inSkillID);
}

void UIDialog::EndSkillInform() {
    skillInform->Object().Hide();
}

void UIDialog::ShowWeaponInform(const std::shared_ptr<WeaponData>& inWeaponData) {
    ShowCard(weaponInform->Object(), ItemCardShift);
    // The data must not be null, as it is dereferenced here.
    weaponInform->SetWeaponInform(*inWeaponData);
}

void UIDialog::ShowWeaponInform(int inWeaponID) {
    ShowCard(weaponInform->Object(), ItemCardShift);
    weaponInform->SetWeaponInform(inWeaponID);
}

void UIDialog::EndWeaponInform() {
    weaponInform->Object().Hide();
}

void UIDialog::ShowRelicInform(int inRelicID) {
    ShowCard(relicInform->Object(), ItemCardShift);
    relicInform->SetRelicInform(inRelicID);
}

void UIDialog::EndRelicInform() {
    relicInform->Object().Hide();
}

void UIDialog::ShowWeaponCubeInform(int inWeaponCubeID) {
    ShowCard(weaponCubeInform->Object(), ItemCardShift);
    weaponCubeInform->SetWeaponCubeInform(inWeaponCubeID);
}

void UIDialog::EndWeaponCubeInform() {
    weaponCubeInform->Object().Hide();
}

void UIDialog::ShowCard(SceneObject& ioCard, Vec2 inShift) {
    // The touch goes from screen to world and then into this object's own space, in which the
    // card's place is worked out.
    const Vec3 touch = Object().ToLocalPoint(dialogCamera->ScreenToWorld(Vec3(TouchRouter::LastPosition(), 0)));
    // Each axis moves toward 0 by its shift: with the skill card's shift a touch at (300, -200)
    // puts the card at (40, -90). A touch nearer the middle than the shift carries it across, from
    // 100 to -160.
    const auto towardCenter = [](float inFrom, float inBy) { return inFrom > 0 ? inFrom - inBy : inFrom + inBy; };
    ioCard.SetLocalPosition({towardCenter(touch.x, inShift.x), towardCenter(touch.y, inShift.y), 0});
    ioCard.Show();
}

// Fading in shrinks the pieces to nothing and uncovers the screen, and fading out grows them to
// full size over it.
void UIDialog::Fade(bool isIn) {
    fadeRoot->Show();
    for (const Ref<SceneObject>& piece : fadeObjects)
        Tween::Scale(*piece, Vec3(isIn ? 0.0f : 1.0f), FadeSeconds, isIn ? Ease::In : Ease::Out);
    // The loading picture goes before the pieces start to shrink, and clicks are blocked from the
    // start of a fade out until the end of the next fade in.
    if (isIn)
        loadingImg->Hide();
    else
        disableClick->Show();
    // A fade begun during another replaces its ending, which would otherwise set the picture and
    // the cover for the wrong direction.
    RestartRoutine(&UIDialog::Cor_EndFade, isIn);
}

Routine UIDialog::Cor_EndFade(bool isIn) {
    // As long as the tweens, so the loading picture appears only once the screen is covered, and
    // the cover is put away only once it has shrunk.
    co_await Seconds(FadeSeconds);
    loadingImg->SetActive(!isIn);
    fadeRoot->SetActive(!isIn);
    if (isIn) disableClick->Hide();
}

void UIDialog::SetDisableClick(bool isDisable) {
    // Fade uses this same object, so the end of a fade in also lifts a block set here.
    disableClick->SetActive(isDisable);
}

void UIDialog::ShowSaveMark() {
    saveRoot->Show();
    CallLater(SaveMarkSeconds, [this] { saveRoot->Hide(); });
}

void UIDialog::ShowReport() {
    LogViewer::Show();
}
