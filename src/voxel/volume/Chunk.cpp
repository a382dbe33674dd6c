/*
 * Meshes one box of a volume's voxels, either at once or through a worker. A deferred request
 * copies its input into the shared job, whose status passes from NoChange through CalculatingMesh
 * to Ready; OnFrame then applies the result and frees the job for the next request. An immediate
 * request uses its own buffer and marks a pending job as outdated. Renderer and collider are
 * touched only outside the job.
 */
#include "voxel/volume/Chunk.h"

#include "engine/core/WorkerPool.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "voxel/meshing/MeshGenerator.h"
#include "voxel/volume/Volume.h"

namespace Tesselo {

REGISTER_COMPONENT(Chunk)

void Chunk::OnCreate() {
    mf = &Object().GetOrAdd<MeshRenderer>();
    mc = Object().Get<MeshCollider>();
}

void Chunk::OnFrame() {
    if (Status() == ChunkStatus::Ready) {
        // An outdated result is dropped, yet the status must still return to NoChange, or QueueJob
        // would refuse every later request.
        if (!isJobOutdated) SetMesh(job->result);
        job->status = ChunkStatus::NoChange;
    }
    if (updateColliderNextFrame) UpdateCollider();
}

void Chunk::GenerateMesh(const VoxelArray& inVoxels, const MeshRequest& inRequest, MeshingMode inMode,
                         MeshingMode inColliderMode, bool inImmediate) {
    if (!mf) OnCreate();  // a frame meshes its stored voxels before its children are created
    if (!inImmediate) return QueueJob(inVoxels, inRequest, inMode);

    // A job queued earlier holds older voxels and must not overwrite this mesh when it finishes.
    isJobOutdated = true;
    Generate(inVoxels, inRequest, inMode, immediateResult);
    SetMesh(immediateResult);

    const Volume* volume = FindVolume();
    if (!volume || !volume->HasColliders()) return;
    // With equal modes the buffer already holds the collider's mesh.
    if (inColliderMode != inMode) Generate(inVoxels, inRequest, inColliderMode, immediateResult);
    SetColliderMesh(immediateResult);
}

void Chunk::QueueJob(const VoxelArray& inVoxels, const MeshRequest& inRequest, MeshingMode inMode) {
    // Until OnFrame resets the status, the job's other members may be in use by the worker.
    if (Status() != ChunkStatus::NoChange) return;

    isJobOutdated = false;
    job->voxels = inVoxels;
    job->request = inRequest;
    job->mode = inMode;
    job->status = ChunkStatus::CalculatingMesh;
    // The lambda holds its own share of the job, which keeps it alive without the chunk. If the
    // pool does not take it, the work is done here and OnFrame applies it as usual.
    if (!WorkerPool::Queue([shared = job] { shared->GenerateThreaded(); })) job->GenerateThreaded();
}

void Chunk::Job::GenerateThreaded() {
    Generate(voxels, request, mode, result);
    voxels = VoxelArray();
    // Has to come last: the release store pairs with the acquire load in Status, so whoever sees
    // Ready also sees the finished result.
    status.store(ChunkStatus::Ready, std::memory_order_release);
}

void Chunk::Generate(const VoxelArray& inVoxels, const MeshRequest& inRequest, MeshingMode inMode, ChunkMesh& outMesh) {
    switch (inMode) {
        case MeshingMode::Greedy: return MeshGenerator::GenerateGreedy(inVoxels, inRequest, outMesh);
        case MeshingMode::Culled: return MeshGenerator::GenerateCulled(inVoxels, inRequest, outMesh);
        case MeshingMode::Marching: return MeshGenerator::GenerateMarching(inVoxels, inRequest, outMesh);
    }
}

const Volume* Chunk::FindVolume() const {
    constexpr int LevelsBelowVolume = 3;  // the frame, its "Chunks", this
    const SceneObject* object = &Object();
    for (int level = 0; object && level < LevelsBelowVolume; ++level) object = object->Parent();
    return object ? object->Get<Volume>() : nullptr;
}

void Chunk::SetMesh(const ChunkMesh& inResult) {
    const Volume* volume = FindVolume();
    if (!volume) return;

    mf->mesh = inResult.ToMesh();
    if (mf->mesh) mf->material = volume->Material;

    if (!mc || !volume->HasColliders() || volume->GenerateMeshColliderSeparately) return;
    // An empty mesh clears the collider at once and cancels a pending update; any other is handed
    // over by OnFrame.
    updateColliderNextFrame = mf->mesh != nullptr;
    if (!mf->mesh) mc->mesh = nullptr;
}

void Chunk::SetColliderMesh(const ChunkMesh& inResult) {
    if (mc) mc->mesh = inResult.ToMesh();
}

void Chunk::UpdateCollider() {
    if (mc) mc->mesh = mf->mesh;
    updateColliderNextFrame = false;
}

void Chunk::AddCollider(bool inIsConvex, bool inIsTrigger) {
    // A second call keeps the collider and changes only its flags.
    if (!mc) mc = &Object().Add<MeshCollider>();
    mc->convex = inIsConvex;
    mc->trigger = inIsTrigger;
}

void Chunk::RemoveCollider() {
    if (!mc) return;
    mc->SetEnabled(false);
    mc->Remove();
    mc = nullptr;
}

}  // namespace Tesselo
