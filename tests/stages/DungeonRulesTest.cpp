/*
 * Checks the rules of a dungeon's layout and of its monster groups without entering a stage. The
 * first test generates a grid model from a fixed seed, lets RoomFinder classify it, then compares
 * the resulting position lists with one another. The second calls the group roll repeatedly and
 * looks at the smallest and largest result. The helpers match positions by exact equality, with no
 * tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/dungeon/GridModel.h"
#include "stages/dungeon/EnemyBuildTrigger.h"
#include "stages/dungeon/RoomFinder.h"
#include "tests/engine/Inline.h"

namespace {

bool Holds(const std::vector<Vec3>& inPlaces, const Vec3& inPlace) {
    return std::ranges::count(inPlaces, inPlace) > 0;
}

bool HoldsAll(const std::vector<Vec3>& inPlaces, const std::vector<Vec3>& inSome) {
    return std::ranges::all_of(inSome, [&](const Vec3& inPlace) { return Holds(inPlaces, inPlace); });
}

// Takes its list by value, so that sorting leaves the caller's order alone. Equal places must be
// adjacent for unique, whose returned range starts where the distinct ones end.
size_t Distinct(std::vector<Vec3> inPlaces) {
    std::ranges::sort(inPlaces, [](const Vec3& a, const Vec3& b) { return std::tie(a.x, a.z) < std::tie(b.x, b.z); });
    return size_t(std::ranges::distance(inPlaces.begin(), std::ranges::unique(inPlaces).begin()));
}

}  // namespace

TEST(RoomFinder, KeepsTheMerchantsRoomAndTheEndsFreeAndPlacesNoMoreThanThereIsRoomFor) {
    // The second case asks for far more than a small layout holds, so that the min below picks the
    // number of free places.
    const struct { int chests, stones; } cases[] = {{2, 1}, {99, 99}};
    for (const auto& [chests, stones] : cases) {
        for (const int seed : {3, 77, 1234}) {
            SCOPED_TRACE(testing::Message() << chests << " chests, " << stones << " stones, seed " << seed);
            const GridModel model = GridModel::Generate({4 * 15, seed});
            RoomFinder& rooms = *MakeFromYaml("with: {RoomFinder: {}}").Get<RoomFinder>();
            rooms.Classify(model, chests, stones);
            // Asserted, not expected: the sums below subtract one from an unsigned size, which
            // would wrap on an empty list.
            ASSERT_GE(rooms.roomPos.size(), 3u);
            ASSERT_FALSE(rooms.corridorPos.empty());

            for (const Vec3& end : {rooms.startRoomPos, rooms.endRoomPos})
                for (const auto* list : {&rooms.roomPos, &rooms.corridorPos, &rooms.corridorPaddingPos,
                                         &rooms.monsterPos, &rooms.spikePos, &rooms.chestPos})
                    EXPECT_FALSE(Holds(*list, end));
            EXPECT_NE(rooms.startRoomPos, rooms.endRoomPos);

            EXPECT_TRUE(Holds(rooms.roomPos, rooms.shopPos));
            for (const auto* list : {&rooms.spikePos, &rooms.chestPos, &rooms.monsterPos})
                EXPECT_FALSE(Holds(*list, rooms.shopPos));
            // The shop's room is the one left out: 5 rooms and 6 corridors give 4 spike places and
            // 10 monster places.
            EXPECT_EQ(rooms.spikePos.size() + 1, rooms.roomPos.size());
            EXPECT_EQ(rooms.monsterPos.size(), rooms.roomPos.size() + rooms.corridorPos.size() - 1);

            // Chests stand in free rooms, stones in corridors, axes in the corridors that have no stone.
            EXPECT_EQ(rooms.chestPos.size(), std::min<size_t>(chests, rooms.spikePos.size()));
            EXPECT_EQ(Distinct(rooms.chestPos), rooms.chestPos.size());
            EXPECT_TRUE(HoldsAll(rooms.spikePos, rooms.chestPos));
            EXPECT_EQ(rooms.mindStonePos.size(), std::min<size_t>(stones, rooms.corridorPos.size()));
            EXPECT_EQ(Distinct(rooms.mindStonePos), rooms.mindStonePos.size());
            // Stones and axes share out the corridors: of 6, one stone leaves 5 axes, and 99
            // wanted stones leave none.
            EXPECT_EQ(rooms.axePos.size() + rooms.mindStonePos.size(), rooms.corridorPos.size());
            for (const Vec3& axe : rooms.axePos) EXPECT_FALSE(Holds(rooms.mindStonePos, axe));
        }
    }
}

TEST(EnemyBuildTrigger, GroupsAreWithinAQuarterOfTheStagesCountAndNeverEmpty) {
    const struct {
        int monsterCount, fewest, most;
    } cases[] = {
        {0, 1, 1}, {1, 1, 1}, {2, 2, 2},  // 1.5 and 2.5 both round to 2
        {4, 3, 4}, {8, 6, 9},
    };
    for (const auto& [monsterCount, fewest, most] : cases) {
        int low = 1000, high = 0;
        for (int roll = 0; roll < 200; ++roll) {
            const int size = EnemyBuildTrigger::RollGroupSize(monsterCount);
            low = std::min(low, size);
            high = std::max(high, size);
        }
        // Both ends must turn up within the 200 rolls. For 8, a quarter either way spans 6 to 10,
        // yet 9 is the most expected.
        EXPECT_EQ(low, fewest) << monsterCount;
        EXPECT_EQ(high, most) << monsterCount;
    }
}
