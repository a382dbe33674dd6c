#pragma once

#include "engine/scene/LiveList.h"

class Camera;
struct DrawList;

/// An unlit ribbon through a list of points, turned to the camera.
class LineRenderer final : public Component {
public:
    static LiveList<LineRenderer>& All();

    void OnEnable() override { All().Add(*this); }
    void Draw(const Camera& inCamera, DrawList& ioList) const;

    std::vector<Vec3> points;
    bool worldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color;

    COMPONENT(LineRenderer, Component, points, worldSpace, startWidth, endWidth, color)
};
