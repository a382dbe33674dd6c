/*
 * Builds a randomly seeded dungeon and walks an agent back and forth between two of its furthest
 * rooms, with the camera rig following.
 */
#include "tools/tour/DungeonTour.h"

#include "engine/core/Random.h"
#include "engine/dungeon/Dungeon.h"
#include "engine/navigation/NavAgent.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(DungeonTour)

namespace {
constexpr float ArrivalDistance = 2;
}

void DungeonTour::OnFirstFrame() {
    dungeon->config.seed = Random::Range(0, INT32_MAX);
    dungeon->Build();
    const GridModel& model = dungeon->Model();
    const std::vector<DungeonCell> ends = model.FindFurthestRooms();
    there = model.GridToWorld(ends.front().Center());
    // The walker starts here, so the first click's swap sends it to the other room.
    here = model.GridToWorld(ends.back().Center());

    walker->Object().SetPosition(here);
    walker->SetEnabled(true);
    walkButton->onClick = [this] { OnWalkBtn(); };
}

void DungeonTour::OnFrame() {
    const Vec3 position = walker->Object().Position();
    cameraRig->SetPosition(position);
    // Testing isWalking first means that the arrival is reported once for each walk.
    if (!isWalking || Distance(position, here) > ArrivalDistance) return;
    isWalking = false;
    statusLabel->SetText("[7fe07f]도착했습니다[-]");
}

void DungeonTour::OnWalkBtn() {
    // After the swap, `here` is the destination that OnFrame measures against.
    std::swap(here, there);
    walker->SetDestination(here);
    isWalking = true;
    statusLabel->SetText("반대편 방으로 가는 중");
}
