/*
 * Generates a mesh when the component is created. OnCreate picks a form, and a ShapeBuilder fills
 * its mesh with quads in the unit cube, each corner carrying how far its colour goes from white to
 * fade. The vertices are scaled by size at the end. All forms come down to Quad, whose corner
 * order decides which way a face looks.
 */
#include "engine/render/Shape.h"

REGISTER_COMPONENT(Shape)

namespace {

constexpr int RoundSegments = 32;
// Fog is worked out at the vertices, so a wide plane is cut into tiles.
constexpr float LongestPlaneEdge = 50;
constexpr int MostPlaneTiles = 32;

/// Builds forms that fit the unit cube, shading each vertex between white and the fade colour.
struct ShapeBuilder {
    struct Corner {
        Vec3 position;
        float fade;
    };

    Color fade;
    Mesh mesh;

    void Quad(const Corner& inA, const Corner& inB, const Corner& inC, const Corner& inD) {
        mesh.AddQuad(inA.position, inB.position, inC.position, inD.position, {});
        // AddQuad must have appended one colour for each corner, in the order given: the last four
        // are overwritten here.
        size_t index = mesh.colors.size() - 4;
        for (const Corner& corner : {inA, inB, inC, inD})
            mesh.colors[index++] = Color32::From(Lerp(Color{}, fade, corner.fade));
    }

    /// A band around the y axis between two circles, each given as its radius, height and fade.
    void Band(const Vec3& inFrom, const Vec3& inTo, float inArc = 360) {
        const auto at = [&](const Vec3& inCircle, int inSegment) {
            // The arc is centred on +z: 90 degrees run from -45 to 45.
            const float angle = glm::radians(inArc) * (float(inSegment) / RoundSegments - 0.5f);
            return Corner{{std::sin(angle) * inCircle.x, inCircle.y, std::cos(angle) * inCircle.x}, inCircle.z};
        };
        for (int i = 0; i < RoundSegments; ++i) Quad(at(inFrom, i), at(inFrom, i + 1), at(inTo, i + 1), at(inTo, i));
    }

    void Plane(int inTiles) {
        const auto at = [=](int inX, int inZ) {
            const Vec2 share = Vec2(inX, inZ) / float(inTiles);
            return Corner{{share.x - 0.5f, 0, share.y - 0.5f}, share.y};
        };
        for (int z = 0; z < inTiles; ++z)
            for (int x = 0; x < inTiles; ++x) Quad(at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z));
    }

    void Box() {
        for (const Vec3& turn : {Vec3{0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
            const auto at = [&](float inX, float inY) {
                // Rounding brings turned corners back to exactly -1 or 1, so that neighbouring
                // faces meet without gaps.
                const Vec3 position = glm::round(Euler(turn) * Vec3(inX, inY, -1)) * 0.5f;
                return Corner{position, position.y + 0.5f};
            };
            Quad(at(-1, -1), at(-1, 1), at(1, 1), at(1, -1));
        }
    }

    void Sphere() {
        constexpr int Bands = 8;
        const auto circle = [](int inBand) {
            // Circles are evenly spaced in angle, from the bottom up, and so is the fade: circle 2
            // of 8 lies at height -0.35 with fade 0.25.
            const float angle = Pi * float(inBand) / Bands;
            return Vec3(std::sin(angle) / 2, -std::cos(angle) / 2, float(inBand) / Bands);
        };
        for (int band = 0; band < Bands; ++band) Band(circle(band), circle(band + 1));
    }
};

}  // namespace

void Shape::OnCreate() {
    ShapeBuilder builder{fade};
    switch (form) {
        case Form::Box: builder.Box(); break;
        case Form::Plane:
            // A plane 200 long gets 4 tiles along both sides; one under 50 comes to 0 and is
            // raised to 1.
            builder.Plane(std::clamp(int(std::max(size.x, size.z) / LongestPlaneEdge), 1, MostPlaneTiles));
            break;
        case Form::Disc: builder.Band({0.5f, 0, 0}, {0.5f * hole, 0, 1}, arc); break;
        case Form::Sphere: builder.Sphere(); break;
        case Form::Tube:
            // The second band swaps the circles, which turns its quads round: with back faces
            // culled, the tube still shows from inside.
            builder.Band({0.5f, -0.5f, 0}, {0.5f, 0.5f, 1});
            builder.Band({0.5f, 0.5f, 1}, {0.5f, -0.5f, 0});
            break;
    }
    for (Vec3& vertex : builder.mesh.vertices) vertex *= size;
    builder.mesh.Commit();
    mesh = std::make_shared<Mesh>(std::move(builder.mesh));
}
