#pragma once

#include "engine/render/MeshRenderer.h"

/// A plain generated mesh, centred on its object: warnings, markers, beams, backdrops.
class Shape final : public MeshRenderer {
public:
    enum class Form { Box, Plane, Disc, Sphere, Tube };  // Plane and Disc lie flat, facing up
    BOOST_DESCRIBE_NESTED_ENUM(Form, Box, Plane, Disc, Sphere, Tube)

    void OnCreate() override;

private:
    Form form = Form::Box;
    Vec3 size{1};
    float hole = 0;   // of a disc, as a share of its radius
    float arc = 360;  // of a disc, in degrees around +z
    Color fade;       // multiplies the colour at a disc's centre, at the top of a box or tube, at a plane's far edge

    COMPONENT(Shape, MeshRenderer, form, size, hole, arc, fade)
};
