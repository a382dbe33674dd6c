#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/GameDefine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class ADialogActor;
class Button;
class Camera;
class ClipPlayer;
class Label;
class TheaterManager;
class Typewriter;
class Widget;
struct TConversation;

/// The cut-scene window: two speakers' models and a balloon that types itself out. It also holds the boss's banner.
class UIModelDialog final : public Component {
public:
    void SetInit(TheaterManager& inReceiver);
    /// Reports to the receiver once, after the last line or on a skip.
    void StartTheater(const std::vector<const TConversation*>& inLines, bool isSkip);

    /// Ends when the banner has gone.
    Routine Cor_BossAdvent(std::string inBossName);

    /// True while a speaker in the window is built as that model.
    bool ShowsModel(const std::string& inModelName) const;
    /// True from the start of a conversation until its window closes.
    bool IsOpen() const { return converRoot && converRoot->IsShown(); }

private:
    void OnCheckNextTheater();
    void OnNextBtn() { OnCheckNextTheater(); }
    void OnSkipBtn();
    void EndDialog();

    void SetDirection(GameDefine::TheaterDirection inDirection);
    void SetModelDialog(int inModel_1, int inModel_2);
    void SetModelDialogStr();
    bool IsSilentLine() const { return dialog_1.empty() && dialog_2.empty(); }

    Routine Cor_CheckConversation();
    Routine Cor_BossWarningSound();

    // Speakers
    Ref<SceneObject> modelRoot;
    Ref<Camera> modelCamera;
    Ref<ADialogActor> dialogActor_1;
    Ref<ADialogActor> dialogActor_2;

    // Window
    Ref<SceneObject> converRoot;
    Ref<Widget> conversationRoot;  // the balloon
    Ref<SceneObject> dialogBgImg;  // mirrored for speaker 2
    Ref<Label> dialogLabel;
    Ref<Typewriter> writeEffect;
    Ref<Button> nextButton;
    Ref<Button> skipButton;
    Ref<Widget> fadeObject;

    // Banner
    Ref<ClipPlayer> bossAdventAnim;
    Ref<Label> bossNameLabel;

    Ref<TheaterManager> eventSender;
    std::deque<const TConversation*> conversationList;  // still to come
    int model_1 = 0;                                    // the units that the speakers were last built as
    int model_2 = 0;
    std::string dialog_1;
    std::string dialog_2;

    COMPONENT(UIModelDialog, Component, modelRoot, modelCamera, dialogActor_1, dialogActor_2, converRoot,
              conversationRoot, dialogBgImg, dialogLabel, writeEffect, nextButton, skipButton, fadeObject,
              bossAdventAnim, bossNameLabel)
};
