#pragma once

#include "actors/cast/ADialogActor.h"

class AHeroActor;
class Camera;
class UIInGameAllyHud;

/// The guide who floats after the hero and explains each lobby screen once.
class AGoddessActor final : public ADialogActor {
public:
    void DialogActorInit() override;
    void ShowHelpPage(GameDefine::HelpPage inHelpType);
    void OnFrame() override;
    void OnAfterAnimation() override;

    Ref<AHeroActor> target;
    Ref<SceneObject> targetTr;  // the point she flies to
    Ref<Camera> worldCamera;
    /// In the lobby, where she hovers beside his head and he runs back under her, her body rises over his head; in a
    /// stage it hangs below him in the picture instead.
    bool isRisingOverHead = false;

    /// A box in the picture, in screen units.
    struct PictureBox {
        Vec2 min{1e9f}, max{-1e9f};
        bool IsEmpty() const { return min.x > max.x; }
    };

private:
    bool IsFarFromTarget() const;
    void KeepBodyInsideWalls();
    void StayOutOfWalls();
    /// How far her body, where it hangs, is to be pushed out of the walls that it lies in or beyond from the hero.
    Vec3 OutOfWalls(const Vec3& inBody) const;
    void RiseClearOfHeroHead();
    void KeepClearOnTheBattleScreen();
    bool IsClearPlaceBlocked() const;
    void SeekClearPlaceOnTheBattleScreen(const UIInGameAllyHud& inHud);
    void KeepClearOfTheLobbysPanels();
    /// Seeks the least shift of her body in the picture that clears all of these and keeps out of the walls, and
    /// whole on the screen if asked; the more it keeps to, the more she keeps to the place she glides to already.
    /// Measured from where her push puts her if asked, rather than from where she hangs; false where nothing clears
    /// them: she keeps to the place she glides to already. Kept in the picture if asked, and seen there if asked: no
    /// solid thing of the scenery between the camera and her face, where she comes to nor on her way there.
    bool SeekClearPlace(const std::vector<PictureBox>& inKeepOff, bool inOnScreen, float inKeep,
                        bool inFromPush = false, bool inInPicture = false, bool inSeen = false);
    /// Her body, which hangs below and behind the point she flies to, and where it hangs as her template has it.
    Ref<SceneObject> floatTr;
    Vec3 floatRest{0};
    float asideShare = 0;   // of the way her body has moved aside
    Vec3 wallPush{0};       // how far a wall has pushed her body out of it
    float rise = 0;         // how far her body has risen over the hero's head as he passes under her
    Vec3 clearPush{0};      // how far her body has moved off a panel of the battle screen, the hero or a figure
    Vec3 clearWanted{0};    // and how far it glides to, as the last search for a clear place found
    float sinceSearch = 0;  // seconds
    /// What the last search measured: her body and the hero, from where they stand, the panels at the top left, and
    /// the figures near her.
    Bounds herAround{Vec3{1e9f}, Vec3{-1e9f}}, heroAround{Vec3{1e9f}, Vec3{-1e9f}};
    PictureBox panels;
    PictureBox offerPanel;  // the passives on offer, while they show
    struct NearFigure {
        Ref<SceneObject> object;
        Bounds around;
    };
    std::vector<NearFigure> nearFigures;
    std::vector<Ref<SceneObject>> lowSolids;  // what stands low on the floor under her, as the last search found
    std::vector<PictureBox> lobbyPanels;      // as they show this frame
    std::vector<Ref<SceneObject>> panelObjects;
    Ref<SceneObject> offerObject;
    std::vector<Ref<ADialogActor>> figures;
    float sinceFigureLookUp = 1e9f;  // seconds since the figures were looked up, none yet
    bool isFollowing = false;        // flying after him, too far from him

    Routine Cor_TraceTarget();
    Routine Cor_RotationTargetDir();
    Routine Cor_CheckMove();

    COMPONENT(AGoddessActor, ADialogActor)
};
