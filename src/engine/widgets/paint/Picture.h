#pragma once

#include <map>
#include <string>

#include "engine/render/DrawList.h"

/// An SVG file of the Sprite folder, turned into pixels at whatever sizes it is shown.
class Picture {
public:
    /// By the file's name alone, in any case; null when there is none.
    static Picture* Find(std::string_view inName);

    /// With about that many pixels to each of the picture's units. Its top row is at v = 0.
    const Texture& AtScale(float inScale);

    Vec2 size{0};
    float border = 0;

private:
    void Read();

    std::string file;
    std::string source;
    std::map<int, Texture> textures;  // by step of scale
};
