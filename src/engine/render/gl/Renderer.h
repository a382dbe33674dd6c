#pragma once

#include <map>

#include "engine/render/FrameCounts.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/Lighting.h"

struct PixelRect {
    Vec2i origin, size;
};

/// Draws every live camera, in the order of depth. It needs a current OpenGL ES 3 context for all its life.
class Renderer {
public:
    /// Without a graphics card the driver's workers fill pixels only once draws are handed over to them. Handing over
    /// every few thousand triangles then lets them fill while the game's thread is still drawing.
    explicit Renderer(bool inHandsOverAsItGoes = false);
    ~Renderer();

    /// Into a rectangle of the window, stretched from inResolution. Samples smooth the edges, and the shadows too.
    void DrawToWindow(const PixelRect& inPicture, Vec2i inResolution, int inSamples);
    /// Opaque pixels, top row first.
    std::vector<Color32> Capture(Vec2i inSize, int inSamples);
    /// Draws the frame again, unsmoothed, counting how often each pixel is shaded. Slow: for measuring only.
    FrameCover CountCover(Vec2i inSize);

    /// Of the last frame drawn.
    const FrameCounts& Counts() const { return counts; }

private:
    struct Destination {
        GLuint framebuffer;
        PixelRect area;
    };
    struct PlacedMesh {
        const MeshRenderer* renderer;
        Bounds bounds;
        float order = 0;  // within its queue
        int queue = 0;
        bool isFaded = false;  // it stands in the way of what the camera keeps in sight
    };

    const RenderTarget& DrawToTarget(Vec2i inSize);
    void DrawCameras(const Destination& inScreen);
    void DrawCamera(Camera& ioCamera, const Destination& inDestination, bool inIsBackmost);
    void DrawShadows(const Camera& inCamera, Lighting& ioLighting);
    void DrawBackground(const Camera& inCamera, const Lighting& inLighting, const PixelRect& inArea, bool inIsBackmost);
    std::vector<PlacedMesh> SortedMeshes(const Camera& inCamera) const;
    void FillDrawList(Camera& ioCamera, Vec2i inPixels, const std::vector<PlacedMesh>& inSorted);
    void GatherBatches(Vec2i inPixels, const std::vector<PlacedMesh>& inSorted);
    void UploadDrawList();
    void DrawMesh(const PlacedMesh& inMesh, const Camera& inCamera, const Lighting& inLighting);
    void UseMeshProgram(const PlacedMesh& inMesh, const Camera& inCamera, const Lighting& inLighting, bool inIsBlended);
    void DrawBatch(const DrawList::Batch& inBatch, const PixelRect& inArea);
    void Count(FrameCounts::Pass& ioPass, size_t inTriangles);
    ShaderProgram& Program(const char* inSource, int inFirstOption = 0, int inSecondOption = 0);
    /// Makes it current; true when this camera has not used it before.
    bool Activate(ShaderProgram& inProgram);

    std::map<std::tuple<const char*, int, int>, ShaderProgram> programs;
    std::unique_ptr<RenderTarget> screenTarget;
    std::unique_ptr<ShadowMap> shadowMap;
    GLuint flatLayout = 0, flatBuffer = 0;

    // Of the frame
    int samples = 0;
    std::vector<PlacedMesh> meshes;
    FrameCounts counts;
    bool isCountingCover = false;
    bool handsOverAsItGoes;
    int trianglesKept = 0;  // drawn since they were last handed over

    // Of the camera
    Mat4 viewProjection{1};
    DrawList drawList;
    std::vector<size_t> meshesBefore;  // of the sorted meshes, how many are drawn before each batch
    std::vector<ShaderProgram*> usedPrograms;
    ShaderProgram* activeProgram = nullptr;
    FrameCounts::Pass* meshPass = nullptr;  // what its draws count toward
    FrameCounts::Pass* batchPass = nullptr;
};
