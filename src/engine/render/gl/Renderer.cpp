#include "engine/render/gl/Renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <set>
#include <span>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/gl/Shaders.h"

namespace {

constexpr int PlainShadowSize = 1024;
constexpr int FineShadowSize = 2048;
constexpr int ShadowUnit = 1;
constexpr float ParticleReach = 25;  // how far outside the view an emitter may stand and still be seen
constexpr float FadedOpacity = 0.3f;
// What lies this near the point kept in sight stays solid; a low wall right before the hero's chest still fades.
constexpr float SightClearance = 0.5f;
constexpr int TrianglesPerHandOver = 4000;
constexpr int BehindQueue = BlendedQueue - 1;  // after every other solid mesh, before the blended ones
// The stencil's marks: where a faded mesh was drawn, and where what the camera keeps clear was, which counts as both.
constexpr GLint FadedMark = 1;
constexpr GLint ClearMark = 2;

/// The lines along which what stands on the camera's seeThrough layers is drawn faint: from its eye to just short of
/// the point it keeps in sight, of the ones above and below it, and of those beside it and the one below: a crate that
/// stands before the hero's side hides him as much as one before his middle.
struct SightLine {
    Vec3 from;
    std::vector<Vec3> ends;

    static std::optional<SightLine> Of(const Camera& inCamera) {
        const std::optional<Vec3> keptNow = inCamera.KeptInSightNow();
        if (!keptNow) return std::nullopt;
        const Vec3 eye = inCamera.Object().Position(), kept = *keptNow;
        const auto shortOf = [&](const Vec3& inPoint) { return inPoint - Normalized(inPoint - eye) * SightClearance; };
        const Vec3 below = kept - Axis::Up * inCamera.keptBelow;
        SightLine line{eye, {shortOf(kept), shortOf(kept + Axis::Up * inCamera.keptAbove), shortOf(below)}};
        if (inCamera.keptAside > 0) {
            const Vec3 aside = Normalized(glm::cross(kept - eye, Axis::Up)) * inCamera.keptAside;
            for (const Vec3& point : {kept, below})
                line.ends.push_back(shortOf(point + aside)), line.ends.push_back(shortOf(point - aside));
        }
        return line;
    }
    bool IsBlockedBy(const Bounds& inBox) const {
        return std::ranges::any_of(ends, [&](const Vec3& inEnd) { return inBox.Crosses(from, inEnd); });
    }
    /// By the mesh's own box where it stands turned, not the looser upright box round it in the world: a chest turned
    /// on the floor beside the hero reaches before him only by the corners of that one.
    bool IsBlockedBy(const MeshRenderer& inRenderer, const Bounds& inWorldBox) const {
        if (!IsBlockedBy(inWorldBox)) return false;
        const Mat4 world = inRenderer.Object().WorldMatrix();
        if (std::abs(glm::determinant(glm::mat3(world))) < 1e-9f) return true;
        const Mat4 toLocal = glm::inverse(world);
        const auto local = [&](const Vec3& inPoint) { return Vec3(toLocal * Vec4(inPoint, 1)); };
        const Vec3 eye = local(from);
        return std::ranges::any_of(
            ends, [&](const Vec3& inEnd) { return inRenderer.mesh->bounds.Crosses(eye, local(inEnd)); });
    }
};

/// The thing a piece belongs to: the highest of its parents that is on its layer with every one between.
const SceneObject& WholeOf(const SceneObject& inPiece) {
    const SceneObject* whole = &inPiece;
    while (whole->Parent() && whole->Parent()->layer == inPiece.layer) whole = whole->Parent();
    return *whole;
}

/// Makes the vertices as faint as a faded mesh; their colours are multiplied by their alpha already.
void Fade(std::span<DrawList::Vertex> ioVertices) {
    for (DrawList::Vertex& vertex : ioVertices)
        for (uint8_t* channel : {&vertex.color.r, &vertex.color.g, &vertex.color.b, &vertex.color.a})
            *channel = uint8_t(*channel * FadedOpacity);
}

void Switch(GLenum inCapability, bool inOn) {
    inOn ? glEnable(inCapability) : glDisable(inCapability);
}

void Confine(const PixelRect& inArea) {
    glScissor(inArea.origin.x, inArea.origin.y, std::max(inArea.size.x, 0), std::max(inArea.size.y, 0));
}

void Target(GLuint inFramebuffer, const PixelRect& inArea) {
    glBindFramebuffer(GL_FRAMEBUFFER, inFramebuffer);
    glViewport(inArea.origin.x, inArea.origin.y, inArea.size.x, inArea.size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

void FaceOutward(const Mat4& inModel) {
    glFrontFace(glm::determinant(glm::mat3(inModel)) < 0 ? GL_CCW : GL_CW);
}

}  // namespace

Renderer::Renderer(bool inHandsOverAsItGoes) : handsOverAsItGoes(inHandsOverAsItGoes) {
    using Vertex = DrawList::Vertex;
    glGenVertexArrays(1, &flatLayout);
    glGenBuffers(1, &flatBuffer);
    glBindVertexArray(flatLayout);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer);
    DescribeAttribute(PositionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(ColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    DescribeAttribute(UvAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // A faded mesh is drawn only where no faded mesh was drawn before it, and marks what it draws: the hero shows
    // through a row of them as through one. What a camera keeps clear marks its pixels the same way.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

Renderer::~Renderer() {
    glDeleteVertexArrays(1, &flatLayout);
    glDeleteBuffers(1, &flatBuffer);
}

void Renderer::DrawToWindow(const PixelRect& inPicture, Vec2i inResolution, int inSamples) {
    samples = inSamples;
    if (samples == 0 && inResolution == inPicture.size && inPicture.origin == Vec2i{0})
        return DrawCameras({0, inPicture});

    const RenderTarget& target = DrawToTarget(inResolution);
    const Vec2i low = inPicture.origin, high = low + inPicture.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.ReadBuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, inResolution.x, inResolution.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

std::vector<Color32> Renderer::Capture(Vec2i inSize, int inSamples) {
    samples = inSamples;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, DrawToTarget(inSize).ReadBuffer());
    std::vector<Color32> pixels(size_t(inSize.x * inSize.y));
    glReadPixels(0, 0, inSize.x, inSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    for (int y = 0; y < inSize.y / 2; ++y)
        std::swap_ranges(pixels.begin() + y * inSize.x, pixels.begin() + (y + 1) * inSize.x,
                         pixels.end() - (y + 1) * inSize.x);
    for (Color32& pixel : pixels) pixel.a = 255;
    return pixels;
}

FrameCover Renderer::CountCover(Vec2i inSize) {
    samples = 0;
    isCountingCover = true;
    const FrameCounts drawn = counts;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, DrawToTarget(inSize).ReadBuffer());
    isCountingCover = false;
    counts = drawn;
    std::vector<Color32> pixels(size_t(inSize.x * inSize.y));
    glReadPixels(0, 0, inSize.x, inSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    FrameCover cover;
    cover.counts.reserve(pixels.size());
    for (const Color32& pixel : pixels) cover.counts.push_back(pixel.r);
    return cover;
}

const RenderTarget& Renderer::DrawToTarget(Vec2i inSize) {
    if (!screenTarget || screenTarget->texture.size != inSize || screenTarget->samples != samples)
        screenTarget = std::make_unique<RenderTarget>(inSize, samples);
    DrawCameras({screenTarget->DrawBuffer(), {Vec2i{0}, inSize}});
    screenTarget->Resolve();
    return *screenTarget;
}

void Renderer::DrawCameras(const Destination& inScreen) {
    counts = {};
    trianglesKept = 0;
    meshes.clear();
    MeshRenderer::All().ForEach([&](const MeshRenderer& inRenderer) {
        if (inRenderer.mesh && !inRenderer.mesh->triangles.empty())
            meshes.push_back({&inRenderer, inRenderer.mesh->bounds.Transformed(inRenderer.Object().WorldMatrix())});
    });
    std::vector<Camera*> cameras;
    Camera::All().ForEach([&](Camera& inCamera) { cameras.push_back(&inCamera); });
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* inA, Camera* inB) { return inA->depth < inB->depth; });

    for (Camera* camera : cameras) {
        if (camera->textureSize == Vec2{0}) continue;
        const Vec2i size{camera->textureSize};
        if (!camera->target || camera->target->texture.size != size || camera->target->samples != samples)
            camera->target = std::make_shared<RenderTarget>(size, samples);
        camera->texture = &camera->target->texture;
        DrawCamera(*camera, {camera->target->DrawBuffer(), {Vec2i{0}, size}}, true);
        camera->target->Resolve();
    }

    std::erase_if(cameras, [](Camera* inCamera) { return inCamera->textureSize != Vec2{0}; });
    for (Camera* camera : cameras) DrawCamera(*camera, inScreen, camera == cameras.front());
    if (cameras.empty()) {
        Target(inScreen.framebuffer, inScreen.area);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Renderer::DrawCamera(Camera& ioCamera, const Destination& inDestination, bool inIsBackmost) {
    const PixelRect& area = inDestination.area;
    const std::vector<PlacedMesh> sorted = SortedMeshes(ioCamera);
    Lighting lighting(ioCamera);
    if (lighting.shadows != ShadowMode::None) DrawShadows(ioCamera, lighting);
    const bool isMain = &ioCamera == Camera::Main();
    meshPass = batchPass = isMain ? &counts.scene : &counts.screen;  // the sky is of the scene

    Target(inDestination.framebuffer, area);
    DrawBackground(ioCamera, lighting, area, inIsBackmost);
    if (ioCamera.layers != LayerMask{}) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    viewProjection = ioCamera.ViewProjection();
    usedPrograms.clear();
    FillDrawList(ioCamera, area.size, sorted);
    batchPass = isMain ? &counts.effects : &counts.screen;
    size_t mesh = 0;
    for (size_t batch = 0; batch < drawList.batches.size(); ++batch) {
        for (; mesh < meshesBefore[batch]; ++mesh) DrawMesh(sorted[mesh], ioCamera, lighting);
        DrawBatch(drawList.batches[batch], area);
    }
    for (; mesh < sorted.size(); ++mesh) DrawMesh(sorted[mesh], ioCamera, lighting);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawShadows(const Camera& inCamera, Lighting& ioLighting) {
    const int size = samples > 0 ? FineShadowSize : PlainShadowSize;
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    if (!shadowMap || shadowMap->size != size) shadowMap = std::make_unique<ShadowMap>(size);
    glBindTexture(GL_TEXTURE_2D, shadowMap->depth.id);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, ioLighting.shadows == ShadowMode::Soft ? GL_LINEAR : GL_NEAREST);
    glActiveTexture(GL_TEXTURE0);

    // The outermost texels stay clear, so that whatever lies beyond the map is lit.
    Target(shadowMap->framebuffer, {Vec2i{0}, Vec2i{size}});
    glClear(GL_DEPTH_BUFFER_BIT);
    Confine({Vec2i{2}, Vec2i{size - 4}});
    for (GLenum capability : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE}) glEnable(capability);
    glDisable(GL_BLEND);

    ioLighting.AimShadows(inCamera, size);
    const Frustum covered(ioLighting.toShadow);
    ShaderProgram& program = Program(Shaders::Depth);
    Activate(program);
    for (const auto& [renderer, bounds, order, queue, isFaded] : meshes) {
        // What lies flat on the ground has nothing to shade.
        if (!renderer->castShadows || renderer->material.blend != Blend::Opaque || bounds.max.y < 0.3f ||
            !inCamera.layers.Has(renderer->Object().layer) || !covered.Meets(bounds) ||
            !ioLighting.CastsIntoView(bounds))
            continue;
        FaceOutward(renderer->Object().WorldMatrix());
        program.Set("placement", ioLighting.toShadow * renderer->Object().WorldMatrix());
        Count(counts.shadows, renderer->mesh->triangles.size() / 3);
        GpuMesh::Draw(*renderer->mesh);
    }
}

void Renderer::DrawBackground(const Camera& inCamera, const Lighting& inLighting, const PixelRect& inArea,
                              bool inIsBackmost) {
    const bool showsSky = inIsBackmost && inCamera.background.a == 0 && inCamera.textureSize == Vec2{0};
    if (!inIsBackmost && inCamera.background.a == 0) return;
    const Color low{inLighting.fogColor.r, inLighting.fogColor.g, inLighting.fogColor.b};
    const Color high{inLighting.skyColor.r, inLighting.skyColor.g, inLighting.skyColor.b};
    const Color clear = isCountingCover ? Color{0, 0, 0, 0}
                        : showsSky      ? low
                                        : DrawList::Blended(inCamera.background).ToColor();
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!showsSky || low == high) return;

    const Color32 bottom = Color32::From(low), top = Color32::From(high);
    drawList.Clear();
    drawList.Use({.isDepthTested = false}, 0);
    drawList.AddQuad({{-1, -1, 0}, bottom}, {{-1, 1, 0}, top}, {{1, 1, 0}, top}, {{1, -1, 0}, bottom});
    UploadDrawList();
    viewProjection = Mat4{1};
    usedPrograms.clear();
    DrawBatch(drawList.batches[0], inArea);
    glDepthMask(GL_TRUE);
}

std::vector<Renderer::PlacedMesh> Renderer::SortedMeshes(const Camera& inCamera) const {
    const Frustum view(inCamera.ViewProjection());
    const Vec3 sight = inCamera.Object().Forward();
    const std::optional<SightLine> sightLine = SightLine::Of(inCamera);
    const auto isInTheWay = [&](const MeshRenderer& inRenderer, const Bounds& inBounds) {
        return sightLine && inCamera.seeThrough.Has(inRenderer.Object().layer) &&
               sightLine->IsBlockedBy(inRenderer, inBounds);
    };
    // The wholes that stand in the way, in view or not: a sword above the picture's edge fades as well as a body within
    // it.
    std::vector<const SceneObject*> fadedWhole;
    if (sightLine && inCamera.seeThroughWhole.bits != 0)
        for (const PlacedMesh& placed : meshes) {
            const SceneObject& object = placed.renderer->Object();
            if (inCamera.seeThroughWhole.Has(object.layer) && isInTheWay(*placed.renderer, placed.bounds))
                fadedWhole.push_back(&WholeOf(object));
        }
    std::vector<PlacedMesh> seen;
    for (const PlacedMesh& placed : meshes) {
        const MeshRenderer* renderer = placed.renderer;
        const Bounds& bounds = placed.bounds;
        if (!inCamera.layers.Has(renderer->Object().layer) || !view.Meets(bounds)) continue;
        const bool isOpaque = renderer->material.blend == Blend::Opaque;
        const auto isOfAFadedWhole = [&] {
            const SceneObject& object = renderer->Object();
            return inCamera.seeThrough.Has(object.layer) && inCamera.seeThroughWhole.Has(object.layer) &&
                   std::ranges::find(fadedWhole, &WholeOf(object)) != fadedWhole.end();
        };
        const bool isFaded = isOpaque && (isInTheWay(*renderer, bounds) || isOfAFadedWhole());
        const bool isBehind = isOpaque && !isFaded && inCamera.keptBehind.Has(renderer->Object().layer);
        // Opaque ones from the front, so that hidden pixels cost nothing, each by its far side, so that a room comes
        // after the actors that stand in it; blended ones from the back.
        const float distance = glm::dot(bounds.Center(), sight);
        const float farSide = distance + glm::dot(glm::abs(sight), bounds.Size() * 0.5f);
        seen.push_back({renderer, bounds, isOpaque && !isFaded ? farSide : -distance,
                        isFaded    ? BlendedQueue
                        : isBehind ? BehindQueue
                                   : renderer->material.Queue(),
                        isFaded});
    }
    std::stable_sort(seen.begin(), seen.end(), [](const PlacedMesh& inA, const PlacedMesh& inB) {
        return std::tuple(inA.renderer->sortingOrder, inA.queue, inA.order) <
               std::tuple(inB.renderer->sortingOrder, inB.queue, inB.order);
    });
    return seen;
}

void Renderer::FillDrawList(Camera& ioCamera, Vec2i inPixels, const std::vector<PlacedMesh>& inSorted) {
    drawList.Clear();
    ioCamera.Draw(drawList, float(inPixels.y) / ScreenSize.y);

    const int flatQueue = BlendedQueue + 2 * int(drawList.vertices.size());
    drawList.Use({}, flatQueue);
    const Frustum view(viewProjection);
    LineRenderer::All().ForEach([&](const LineRenderer& inLine) {
        if (ioCamera.layers.Has(inLine.Object().layer)) inLine.Draw(ioCamera, drawList);
    });
    // Particles on a seen-through layer fade as its meshes do, all of one emitter at once: a brazier's flames
    // between the camera and the hero would burn on his head. So do those that rise from within a faded mesh, as a
    // flame from a bowl built into a faded wall: over a faint bowl a flame behind him would seem to rise from his hair.
    // And so do those of a thing whose mesh fades, as a brazier's flame set on its bowl's rim, just above its box: its
    // sparks drift between the lines to him, and it burnt bright over his head in the frames when none crossed them.
    const std::optional<SightLine> sightLine = SightLine::Of(ioCamera);
    std::vector<Bounds> faded;
    std::set<const SceneObject*> fadedThings;
    for (const PlacedMesh& placed : inSorted)
        if (placed.isFaded) faded.push_back(placed.bounds), fadedThings.insert(&placed.renderer->Object());
    const auto isInFaded = [&](const Vec3& inPoint) {
        return std::ranges::any_of(faded, [&](const Bounds& inBox) {
            return glm::all(glm::greaterThanEqual(inPoint, inBox.min)) &&
                   glm::all(glm::lessThanEqual(inPoint, inBox.max));
        });
    };
    // The nearest of its parents that is drawn, if that one is faded.
    const auto isOfAFadedThing = [&](const SceneObject& inObject) {
        for (const SceneObject* thing = inObject.Parent(); thing; thing = thing->Parent())
            if (thing->Get<MeshRenderer>()) return fadedThings.contains(thing);
        return false;
    };
    ParticleEmitter::All().ForEach([&](const ParticleEmitter& inEmitter) {
        const SceneObject& object = inEmitter.Object();
        if (!inEmitter.IsDrawn() || !ioCamera.layers.Has(object.layer) ||
            !view.Meets({object.Position() - ParticleReach, object.Position() + ParticleReach}))
            return;
        // The sparks of a thing kept behind what is kept clear lie behind it as its meshes do: a chest's opening
        // bursts round the hero who walks into it from behind, and never over his face.
        drawList.Use({.isKeptBehind = ioCamera.keptBehind.Has(object.layer)}, flatQueue);
        const size_t first = drawList.vertices.size();
        inEmitter.Draw(ioCamera, drawList);
        const std::span drawn = std::span(drawList.vertices).subspan(first);
        if (!sightLine || !ioCamera.seeThrough.Has(object.layer) || drawn.empty()) return;
        Bounds reach{drawn.front().position, drawn.front().position};
        for (const DrawList::Vertex& vertex : drawn) reach.Include(vertex.position);
        if (sightLine->IsBlockedBy(reach) || isInFaded(object.Position()) || isOfAFadedThing(object)) Fade(drawn);
    });
    GatherBatches(inPixels, inSorted);
    UploadDrawList();
}

void Renderer::GatherBatches(Vec2i inPixels, const std::vector<PlacedMesh>& inSorted) {
    // A batch joins an earlier one of its style when nothing drawn between them, batch or mesh, could touch its
    // pixels: each pixel then gets what it got, in the order it got it, in fewer draws. The battle screen's bars and
    // pictures take turns between a few textures, one lot for each monster, and their lots lie apart on the screen.
    struct Group {
        DrawList::Batch batch;
        size_t meshesBefore;
        struct Part {
            size_t batch;
            Vec2 low, high;  // what its triangles may touch, in the viewport's units
        };
        std::vector<Part> parts;

        bool Overlaps(const Vec2& inLow, const Vec2& inHigh) const {
            return std::ranges::any_of(parts, [&](const Part& inPart) {
                return glm::all(glm::lessThanEqual(inPart.low, inHigh)) &&
                       glm::all(glm::lessThanEqual(inLow, inPart.high));
            });
        }
    };
    const Vec2 margin = 2.0f / Vec2(glm::max(inPixels, Vec2i{1}));  // a pixel either way
    std::vector<Group> groups;
    size_t mesh = 0;
    for (size_t index = 0; index < drawList.batches.size(); ++index) {
        const DrawList::Batch& batch = drawList.batches[index];
        while (mesh < inSorted.size() && inSorted[mesh].queue <= batch.queue) ++mesh;
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        for (size_t vertex = batch.first; vertex < batch.first + batch.count; ++vertex) {
            const Vec4 clip = viewProjection * Vec4(drawList.vertices[vertex].position, 1);
            if (!(clip.w > 1e-6f)) {  // behind the eye, its triangles may reach anywhere
                low = Vec2{std::numeric_limits<float>::lowest()}, high = Vec2{std::numeric_limits<float>::max()};
                break;
            }
            low = glm::min(low, Vec2(clip) / clip.w), high = glm::max(high, Vec2(clip) / clip.w);
        }
        low -= margin, high += margin;
        Group* joined = nullptr;
        for (auto group = groups.rbegin(); group != groups.rend() && group->meshesBefore == mesh; ++group) {
            if (group->batch.style == batch.style) {
                joined = &*group;
                break;
            }
            if (group->Overlaps(low, high)) break;
        }
        if (joined)
            joined->batch.count += batch.count;
        else
            joined = &groups.emplace_back(batch, mesh);
        joined->parts.push_back({index, low, high});
    }

    meshesBefore.clear();
    if (groups.size() == drawList.batches.size()) {
        for (const Group& group : groups) meshesBefore.push_back(group.meshesBefore);
        return;
    }
    std::vector<DrawList::Vertex> vertices;
    vertices.reserve(drawList.vertices.size());
    std::vector<DrawList::Batch> batches;
    for (Group& group : groups) {
        group.batch.first = vertices.size();
        for (const Group::Part& part : group.parts) {
            const DrawList::Batch& batch = drawList.batches[part.batch];
            const auto first = drawList.vertices.begin() + std::ptrdiff_t(batch.first);
            vertices.insert(vertices.end(), first, first + std::ptrdiff_t(batch.count));
        }
        batches.push_back(group.batch);
        meshesBefore.push_back(group.meshesBefore);
    }
    drawList.vertices = std::move(vertices);
    drawList.batches = std::move(batches);
}

void Renderer::UploadDrawList() {
    if (drawList.vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(drawList.vertices.size() * sizeof(DrawList::Vertex)),
                 drawList.vertices.data(), GL_STREAM_DRAW);
}

void Renderer::DrawMesh(const PlacedMesh& inMesh, const Camera& inCamera, const Lighting& inLighting) {
    const MeshRenderer& renderer = *inMesh.renderer;
    Count(*meshPass, renderer.mesh->triangles.size() / 3);
    const bool isBlended = renderer.material.blend != Blend::Opaque || inMesh.isFaded;
    if (isCountingCover) {
        ShaderProgram& program = Program(Shaders::Cover);
        if (Activate(program)) program.Set("viewProjection", viewProjection);
        program.Set("model", renderer.Object().WorldMatrix());
    } else {
        UseMeshProgram(inMesh, inCamera, inLighting, isBlended);
    }

    Switch(GL_BLEND, isBlended || isCountingCover);  // the cover's shader adds without covering
    glDepthMask(!isBlended);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    FaceOutward(renderer.Object().WorldMatrix());
    // Drawn last of the solid ones, what is kept behind passes only where nothing kept clear is drawn, and leaves the
    // marks as they are: a faded wall before it still fades over it. What is kept clear marks the whole of its figure,
    // the parts of it that something solid before it hides as well: a chest he stands behind hides his legs, and a
    // weight hung over both would be drawn over them where it is kept behind him.
    const bool isBehind = !isBlended && inCamera.keptBehind.Has(renderer.Object().layer);
    const bool marksClear = !isBlended && !isBehind && inCamera.keptClear.Has(renderer.Object().layer);
    if (inMesh.isFaded) glStencilFunc(GL_NOTEQUAL, FadedMark, FadedMark);
    if (isBehind) glStencilFunc(GL_EQUAL, 0, 0xff);
    if (marksClear) glStencilFunc(GL_ALWAYS, FadedMark | ClearMark, 0xff), glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    Switch(GL_STENCIL_TEST, inMesh.isFaded || marksClear || isBehind);
    GpuMesh::Draw(*renderer.mesh);
    glDisable(GL_STENCIL_TEST);
    if (marksClear) glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void Renderer::UseMeshProgram(const PlacedMesh& inMesh, const Camera& inCamera, const Lighting& inLighting,
                              bool inIsBlended) {
    const MeshRenderer& renderer = *inMesh.renderer;
    const Material& material = renderer.material;
    const Lighting::Lamps lamps = material.lit ? inLighting.LampsFor(inMesh.bounds) : Lighting::Lamps{};
    const int lampSlots = lamps.count;  // each is paid for by every pixel of the mesh
    const bool isShadowed = material.lit && renderer.receiveShadows && inLighting.shadows != ShadowMode::None;
    const int shadowTaps = !isShadowed ? 0 : inLighting.shadows == ShadowMode::Soft && samples > 0 ? 4 : 1;

    ShaderProgram& program = Program(Shaders::Mesh, lampSlots, shadowTaps);
    if (Activate(program)) {
        program.Set("viewProjection", viewProjection);
        program.Set("eye", inCamera.Object().Position());
        program.Set("toSun", inLighting.toSun);
        program.Set("sunColor", inLighting.sunColor);
        program.Set("ambientUp", inLighting.ambientUp);
        program.Set("ambientDown", inLighting.ambientDown);
        program.Set("fogColor", inLighting.fogColor);
        program.Set("fog", Vec4(inLighting.fogStart, inLighting.fogDensity, inLighting.shadowTexel * 2, 0));
        program.Set("toShadow", inLighting.toShadow);
        program.Set("shadowMap", ShadowUnit);
    }
    program.Set("model", renderer.Object().WorldMatrix());
    program.Set("tint", std::bit_cast<Vec4>(inMesh.isFaded ? material.color.WithAlpha(material.color.a * FadedOpacity)
                                                           : material.color));
    program.Set("added", std::bit_cast<Vec4>(material.addColor));
    program.Set("surface", Vec4(material.lit, material.vertexGlow, inIsBlended, material.blend == Blend::Additive));
    if (lampSlots > 0) {
        program.Set("lampPlaces", lamps.places, lampSlots);
        program.Set("lampColors", lamps.colors, lampSlots);
    }
}

void Renderer::DrawBatch(const DrawList::Batch& inBatch, const PixelRect& inArea) {
    if (inBatch.count == 0) return;
    const DrawList::Style& style = inBatch.style;
    Count(*batchPass, inBatch.count / 3);
    ShaderProgram& program =
        isCountingCover ? Program(Shaders::Cover) : Program(Shaders::Flat, style.texture != nullptr);
    if (Activate(program)) program.Set("viewProjection", viewProjection);
    if (isCountingCover) program.Set("model", Mat4{1});
    if (style.texture && !isCountingCover) GpuTexture::Bind(*style.texture);

    const Vec4 clip = glm::round(style.clip * Vec4(inArea.size, inArea.size));
    Confine({inArea.origin + Vec2i(clip.x, clip.y), Vec2i(clip.z - clip.x, clip.w - clip.y)});
    Switch(GL_SCISSOR_TEST, style.clip != DrawList::Style{}.clip);
    Switch(GL_DEPTH_TEST, style.isDepthTested);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(flatLayout);
    // What is kept behind passes where nothing kept clear was drawn, and leaves the marks as they are.
    Switch(GL_STENCIL_TEST, style.isKeptBehind);
    if (style.isKeptBehind) glStencilFunc(GL_EQUAL, 0, ClearMark), glStencilMask(0);
    glDrawArrays(GL_TRIANGLES, GLint(inBatch.first), GLsizei(inBatch.count));
    if (style.isKeptBehind) glStencilMask(0xff), glDisable(GL_STENCIL_TEST);
}

void Renderer::Count(FrameCounts::Pass& ioPass, size_t inTriangles) {
    ioPass.triangles += int(inTriangles);
    ++ioPass.drawCalls;
    // The draws before this one are handed over once they come to enough triangles.
    if (handsOverAsItGoes && std::exchange(trianglesKept, trianglesKept + int(inTriangles)) >= TrianglesPerHandOver) {
        glFlush();
        ++counts.handOvers;
        trianglesKept = int(inTriangles);
    }
}

ShaderProgram& Renderer::Program(const char* inSource, int inFirstOption, int inSecondOption) {
    const std::tuple key{inSource, inFirstOption, inSecondOption};
    if (const auto found = programs.find(key); found != programs.end()) return found->second;
    const std::string defines = fmt::format("#define LAMPS {0}\n#define TEXTURED {0}\n#define SHADOW_TAPS {1}\n",
                                            inFirstOption, inSecondOption);
    return programs.try_emplace(key, inSource, defines).first->second;
}

bool Renderer::Activate(ShaderProgram& inProgram) {
    if (std::exchange(activeProgram, &inProgram) != &inProgram) inProgram.Use();
    if (std::find(usedPrograms.begin(), usedPrograms.end(), &inProgram) != usedPrograms.end()) return false;
    usedPrograms.push_back(&inProgram);
    return true;
}
