#pragma once

#include <functional>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/AHeroActor.h"
#include "data/LocalPlayer.h"
#include "data/tables/TAcc.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Renderer.h"
#include "stages/GameSceneManager.h"
#include "voxel/model/DefaultModel.h"

/// Draws or leaves out every mesh of the object and its children.
inline void ShowMeshes(const SceneObject& inObject, bool inIsShown) {
    for (MeshRenderer* mesh : inObject.GetAllInChildren<MeshRenderer>()) mesh->SetEnabled(inIsShown);
}

/// The share of the hero's pixels on the screen that inCover leaves in view: what changes when he is drawn or not,
/// with inCover drawn and without it. A faint cover leaves his pixels changing, so it counts as leaving him in view.
/// inPart, when given, counts that part of him alone.
inline double HeroShareLeftInView(const SceneObject& inCover, const char* inPart = nullptr) {
    constexpr Vec2i Size{640, 360};
    Renderer renderer(false);
    const SceneObject& whole = GameSceneManager::Instance().heroActor->Object();
    const SceneObject& hero = inPart ? *whole.Find(inPart) : whole;
    const auto heroPixels = [&] {
        const std::vector<Color32> with = renderer.Capture(Size, 0);
        ShowMeshes(hero, false);
        const std::vector<Color32> without = renderer.Capture(Size, 0);
        ShowMeshes(hero, true);
        return std::inner_product(with.begin(), with.end(), without.begin(), 0, std::plus<>(), std::not_equal_to<>());
    };
    const int covered = heroPixels();
    ShowMeshes(inCover, false);
    const int bare = heroPixels();
    ShowMeshes(inCover, true);
    return bare == 0 ? 1 : double(covered) / bare;
}

/// The share of the hero's figure, as it is drawn with inCover and inBefore away, on which inCover changes the picture
/// while inBefore stands before him: a thing kept behind him changes none of it, whether he shows there or inBefore
/// hides him.
inline double HeroShareDrawnOverBy(const SceneObject& inCover, const SceneObject& inBefore) {
    constexpr Vec2i Size{640, 360};
    Renderer renderer(false);
    const SceneObject& body = *GameSceneManager::Instance().heroActor->Object().Find("Root");
    ShowMeshes(inCover, false);
    ShowMeshes(inBefore, false);
    const std::vector<Color32> alone = renderer.Capture(Size, 0);
    ShowMeshes(body, false);
    const std::vector<Color32> without = renderer.Capture(Size, 0);
    ShowMeshes(body, true);
    ShowMeshes(inBefore, true);
    const std::vector<Color32> uncovered = renderer.Capture(Size, 0);
    ShowMeshes(inCover, true);
    const std::vector<Color32> covered = renderer.Capture(Size, 0);
    int his = 0, drawnOver = 0;
    for (size_t pixel = 0; pixel < alone.size(); ++pixel)
        if (alone[pixel] != without[pixel]) ++his, drawnOver += covered[pixel] != uncovered[pixel];
    return his == 0 ? 0 : double(drawnOver) / his;
}

/// The share of the screen that those meshes fill where they are drawn: what changes when they are drawn or not.
inline double ScreenShareOf(const std::vector<MeshRenderer*>& inMeshes) {
    constexpr Vec2i Size{320, 180};
    Renderer renderer(false);
    const std::vector<Color32> with = renderer.Capture(Size, 0);
    for (MeshRenderer* mesh : inMeshes) mesh->SetEnabled(false);
    const std::vector<Color32> without = renderer.Capture(Size, 0);
    for (MeshRenderer* mesh : inMeshes) mesh->SetEnabled(true);
    const int changed =
        std::inner_product(with.begin(), with.end(), without.begin(), 0, std::plus<>(), std::not_equal_to<>());
    return double(changed) / double(with.size());
}

/// Of the pixels that a figure fills (those where inBare and inEmpty, the picture without it, differ), the share that
/// inCovered changes by more than inVeil in some colour; and in outFigure, how many it fills.
inline double ShareVeiled(const std::vector<Color32>& inCovered, const std::vector<Color32>& inBare,
                          const std::vector<Color32>& inEmpty, int inVeil, int* outFigure = nullptr) {
    int figure = 0, veiled = 0;
    for (size_t pixel = 0; pixel < inBare.size(); ++pixel) {
        if (inBare[pixel] == inEmpty[pixel]) continue;
        ++figure;
        const Color32 a = inCovered[pixel], b = inBare[pixel];
        veiled += std::abs(a.r - b.r) > inVeil || std::abs(a.g - b.g) > inVeil || std::abs(a.b - b.b) > inVeil;
    }
    if (outFigure) *outFigure = figure;
    return figure == 0 ? 0 : double(veiled) / figure;
}

/// The share of the hero's pixels on the screen that inCover, drawn over him faint or solid, changes by more than an
/// eighth of a colour's range: where it is that faint, his figure reads through it as through nothing.
inline double HeroShareVeiledBy(const SceneObject& inCover) {
    constexpr Vec2i Size{640, 360};
    constexpr int Veil = 32;
    Renderer renderer(false);
    const SceneObject& hero = GameSceneManager::Instance().heroActor->Object();
    const std::vector<Color32> covered = renderer.Capture(Size, 0);
    ShowMeshes(inCover, false);
    const std::vector<Color32> bare = renderer.Capture(Size, 0);
    ShowMeshes(hero, false);
    const std::vector<Color32> empty = renderer.Capture(Size, 0);
    ShowMeshes(hero, true);
    ShowMeshes(inCover, true);
    return ShareVeiled(covered, bare, empty, Veil);
}

/// The auras of the accessory table.
inline std::vector<const TAcc*> Auras() {
    std::vector<const TAcc*> auras;
    for (const TAcc* row : LocalPlayer::TableManager().accData.GetAllTable())
        if (row->accType == GameDefine::AccType::Effect) auras.push_back(row);
    return auras;
}

/// Gives the account that accessory and puts it on: the hero wears it from his next dressing.
inline void PutOn(const TAcc& inRow) {
    AccountData& account = LocalPlayer::Account();
    if (!account.accCollections.contains(inRow.id)) account.AddAccCollection(inRow.id);
    account.equipAcc[inRow.accType] = inRow.id;
}

/// Pictures of a figure that wears inAura, at one look: as it is, with all of the aura out of the picture, with that
/// and inHead's meshes hidden, and with inBody's hidden as well where it is given.
struct AuraLook {
    std::vector<Color32> worn, bare, headless, empty;
};
inline AuraLook LookAtAura(Renderer& ioRenderer, SceneObject& ioAura, const SceneObject& inHead,
                           const SceneObject* inBody = nullptr) {
    const auto shot = [&] { return ioRenderer.Capture({640, 360}, 0); };
    AuraLook look;
    look.worn = shot();
    const Vec3 at = ioAura.LocalPosition();
    ioAura.SetLocalPosition(at + Vec3{0, 0, 1000});  // all of it, sparks with it, out of the picture
    look.bare = shot();
    ShowMeshes(inHead, false);
    look.headless = shot();
    if (inBody) ShowMeshes(*inBody, false), look.empty = shot(), ShowMeshes(*inBody, true);
    ShowMeshes(inHead, true);
    ioAura.SetLocalPosition(at);
    return look;
}

/// What an aura the hero wears does to his picture over one round of the hearts' and flakes' orbit, 20 looks with
/// inWait between them: the most of his face's pixels and of his figure's (his shadow on the floor, no part of him that
/// the aura may cross, left out) that it changes by more than inVeil at any look, the most pixels of it seen round him,
/// and the fewest pixels of his face and of his figure beyond it at any look.
struct AuraRound {
    double mostOnFace = 0, mostOnFigure = 0;
    int mostSeen = 0, leastFace = std::numeric_limits<int>::max(),
        leastFigureBeyondFace = std::numeric_limits<int>::max();
};
inline AuraRound LookRoundTheAura(Renderer& ioRenderer, SceneObject& ioAura, const SceneObject& inHead,
                                  const SceneObject& inBody, int inVeil, const std::function<void()>& inWait) {
    AuraRound round;
    for (int look = 0; look < 20; ++look) {
        inWait();
        std::vector<std::pair<MeshRenderer*, bool>> casts;
        for (MeshRenderer* mesh : inBody.GetAllInChildren<MeshRenderer>())
            casts.emplace_back(mesh, std::exchange(mesh->castShadows, false));
        const AuraLook seen = LookAtAura(ioRenderer, ioAura, inHead, &inBody);
        for (auto [mesh, casting] : casts) mesh->castShadows = casting;
        int face = 0, figure = 0;
        round.mostOnFace = std::max(round.mostOnFace, ShareVeiled(seen.worn, seen.bare, seen.headless, inVeil, &face));
        round.mostOnFigure =
            std::max(round.mostOnFigure, ShareVeiled(seen.worn, seen.bare, seen.empty, inVeil, &figure));
        round.leastFace = std::min(round.leastFace, face);
        round.leastFigureBeyondFace = std::min(round.leastFigureBeyondFace, figure - face);
        round.mostSeen =
            std::max(round.mostSeen, int(std::inner_product(seen.worn.begin(), seen.worn.end(), seen.bare.begin(), 0,
                                                            std::plus<>(), std::not_equal_to<>())));
    }
    return round;
}

/// Puts on each aura of the table in turn and looks round its orbit: it goes round the hero, never across his face or
/// body (at most a hundredth of their pixels changed by nearly a tenth of a colour's range at any look), and is seen
/// round him (over 40 pixels of it at some look).
inline void ExpectEachAuraRoundTheHeroNeverOverHim(AHeroActor& ioHero, const std::function<void()>& inWait) {
    constexpr double MostVeiled = 0.01;
    constexpr int Veil = 24;
    constexpr int LeastSeen = 40;
    const SceneObject& head = *ioHero.Object().Find("Head");
    const SceneObject& body = *ioHero.Object().Find("Root");
    Renderer renderer(false);
    const std::vector<const TAcc*> auras = Auras();
    for (const TAcc* row : auras) {
        PutOn(*row);
        ioHero.WearEquippedAcc();
        SceneObject* aura = ioHero.defaultModel->WornAcc(GameDefine::AccType::Effect);
        ASSERT_TRUE(aura) << row->accModelPath;
        const AuraRound round = LookRoundTheAura(renderer, *aura, head, body, Veil, inWait);
        ASSERT_GT(round.leastFace, 200) << "his face is out of the picture";
        ASSERT_GT(round.leastFigureBeyondFace, 0);
        EXPECT_LT(round.mostOnFace, MostVeiled) << row->accModelPath << " over his face";
        EXPECT_LT(round.mostOnFigure, MostVeiled) << row->accModelPath << " over his figure";
        EXPECT_GT(round.mostSeen, LeastSeen) << row->accModelPath << " is not seen round him";
    }
    EXPECT_GE(auras.size(), 5u);
}
