#pragma once

#include "engine/scene/ObjectTemplate.h"

/// The pieces that a dungeon is dressed with. Each list is drawn from evenly, so repeat an entry to favour it.
/// A piece's origin is at floor level; one that stands at an edge has its origin on the edge, the floor on its -z side.
class DungeonTheme final : public Component {
public:
    using Pieces = std::vector<const ObjectTemplate*>;

    struct Scatter {
        /// Wall: against a full wall. Corner: in a room's corner. Floor: anywhere walkable, so keep it flat.
        /// Outside: on a grid square beyond the walls.
        enum class Place { Wall, Corner, Floor, Outside };
        BOOST_DESCRIBE_NESTED_ENUM(Place, Wall, Corner, Floor, Outside)

        Place place = Place::Wall;
        float chance = 0.2f;  // for each such place
        Pieces pieces;

        FIELDS(place, chance, pieces)
    };

    Pieces roomFloors;      // one grid square, centred, its top at y = 0
    Pieces corridorFloors;  // likewise
    Pieces grounds;         // likewise, for the squares just beyond the walls; may be empty
    Pieces walls;           // one square long, along x, its body on the +z side
    Pieces lowWalls;        // likewise, where a full wall would hide the floor from a camera in the south
    Pieces pillars;         // centred on the corners where walls meet
    Pieces lowPillars;
    std::vector<Scatter> scatter;

    COMPONENT(DungeonTheme, Component, roomFloors, corridorFloors, grounds, walls, lowWalls, pillars, lowPillars,
              scatter)
};
