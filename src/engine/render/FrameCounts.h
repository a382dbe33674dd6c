#pragma once

#include <cstdint>
#include <vector>

/// What the renderer drew in one frame, pass by pass.
struct FrameCounts {
    struct Pass {
        int triangles = 0;
        int drawCalls = 0;
    };

    Pass shadows;       // into the shadow map
    Pass scene;         // the main camera's meshes
    Pass effects;       // the main camera's particles and lines
    Pass screen;        // every other camera: the interface
    int handOvers = 0;  // of draws to the driver's workers before the frame's end
};

/// How many times each pixel of a frame was shaded: by the scene and the interface alike, counting what the depth test
/// let through. Counts stop at 255.
struct FrameCover {
    std::vector<uint8_t> counts;  // one a pixel

    /// The share of the pixels shaded at least that many times.
    double ShareAtLeast(int inTimes) const;
    /// Shadings per pixel.
    double Mean() const;
};
