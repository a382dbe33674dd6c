/*
 * Keeps a frame's voxel grid and turns edits into meshing work. A write stores its voxel and marks
 * the chunks it touches; OnFrame then lets UpdateChunks request new meshes from the Chunk objects.
 * Those objects are found or created on demand by RequireChunks, which has to run before chunks is
 * indexed. The sizes must be settled before voxels are allocated or unpacked, since both go by
 * Size(). While authoring, SaveForSerialize packs the voxels into the bytes that OnCreate unpacks.
 */
#include "voxel/volume/Frame.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/ObjectTemplate.h"
#include "voxel/volume/Chunk.h"
#include "voxel/volume/Helper.h"
#include "voxel/volume/Volume.h"
#include "voxel/volume/VoxelCompression.h"

namespace Tesselo {
namespace {

// CreateChunks assigns this name and GetChunkReferences searches by it, so a changed format would
// no longer match chunk objects already stored.
std::string ChunkName(TesseloPoint inChunk) {
    return fmt::format("Chunk ({},{},{})", inChunk.X, inChunk.Y, inChunk.Z);
}

// Decides whether a write needs new meshes. Going from Inactive to Hidden does not, because
// neither is Active, and two such voxels are not compared further. Alpha is left out, so a change
// to it alone is stored without marking a chunk.
bool ChangesLook(const Voxel& inOld, const Voxel& inNew) {
    if (inOld.Active() != inNew.Active()) return true;
    return inOld.Active() && (inOld.Color.r != inNew.Color.r || inOld.Color.g != inNew.Color.g ||
                              inOld.Color.b != inNew.Color.b || inOld.Value != inNew.Value);
}

}  // namespace

REGISTER_COMPONENT(Frame)

void Frame::OnCreate() {
    FindParentVolume();
    if (ParentVolume) {
        XSize = ParentVolume->XSize;
        YSize = ParentVolume->YSize;
        ZSize = ParentVolume->ZSize;
    }
    // This blank grid stays when no bytes are stored; otherwise OnAfterDeserialize replaces it.
    Voxels = std::make_shared<VoxelArray>(Size().Count());
    OnAfterDeserialize();

    // Templates hold no meshes, so stored voxels have to be meshed now.
    if (ParentVolume && (ParentVolume->RuntimOnlyMesh || !bserializedVoxels.bytes.empty())) UpdateAllChunks();
    UpdateTransformMatrix();
}

void Frame::OnFirstFrame() {
    if (Volume::IsAuthoring && !KeepsNoChunks()) RequireChunks();
}

void Frame::OnFrame() {
    // Runs before the early return below, or a frame that stands still would never mesh its marked
    // chunks.
    UpdateChunks(false);

    const Vec3 position = Object().Position();
    const Quat rotation = Object().Rotation();
    // The all-zero lastRotation equals no real rotation, so the first step gets past this test and
    // refreshes the matrix.
    if (position == lastPosition && rotation == lastRotation) return;
    UpdateTransformMatrix();
    lastPosition = position;
    lastRotation = rotation;
}

void Frame::FindParentVolume() {
    if (const SceneObject* parent = Object().Parent()) ParentVolume = parent->Get<Volume>();
}

// Voxels

std::optional<Voxel> Frame::GetVoxelAtArrayPosition(TesseloPoint inCell) const {
    if (!Size().Contains(inCell)) return std::nullopt;
    return (*Voxels)[Size().IndexOf(inCell)];
}

std::optional<Voxel> Frame::GetVoxelAtWorldPosition(Vec3 inPosition) const {
    const Vec3 local = transformMatrix * Vec4(inPosition, 1);
    if (!IsLocalPositionInBounds(local)) return std::nullopt;
    return GetVoxelAtArrayPosition(TesseloPoint(local / ParentVolume->VoxelSize));
}

bool Frame::IsLocalPositionInBounds(Vec3 inPosition) const {
    return glm::all(glm::lessThanEqual(glm::abs(inPosition), Size().ToVector() * ParentVolume->VoxelSize));
}

void Frame::SetVoxelAtArrayPosition(TesseloPoint inCell, Voxel inVoxel) {
    if (!Size().Contains(inCell)) return;
    const Voxel old = std::exchange((*Voxels)[Size().IndexOf(inCell)], inVoxel);
    if (ChangesLook(old, inVoxel)) MarkAround(inCell);
}

Vec3 Frame::SetVoxelAtWorldPosition(Vec3 inPosition, Voxel inVoxel) {
    const TesseloPoint cell = GetVoxelArrayPosition(inPosition);
    SetVoxelAtArrayPosition(cell, inVoxel);
    return cell.ToVector();
}

void Frame::SetVoxelStateAtArrayPosition(TesseloPoint inCell, VoxelState inState) {
    if (!Size().Contains(inCell)) return;
    // Unlike a whole-voxel write, any change of state marks chunks here, even from Inactive to
    // Hidden.
    if (std::exchange((*Voxels)[Size().IndexOf(inCell)].State, inState) != inState) MarkAround(inCell);
}

Vec3 Frame::SetVoxelStateAtWorldPosition(Vec3 inPosition, VoxelState inState) {
    const TesseloPoint cell = GetVoxelArrayPosition(inPosition);
    SetVoxelStateAtArrayPosition(cell, inState);
    return cell.ToVector();
}

// Positions

TesseloPoint Frame::GetVoxelArrayPosition(Vec3 inPosition) const {
    // Dividing turns local units into cells: with a voxel size of 0.1, local x 0.25 is about 2.5
    // and truncates to cell 2.
    return TesseloPoint(Object().ToLocalPoint(inPosition) / ParentVolume->VoxelSize);
}

Vec3 Frame::GetVoxelWorldPosition(TesseloPoint inCell) const {
    return Object().ToWorldPoint((inCell.ToVector() + 0.5f) * ParentVolume->VoxelSize);
}

void Frame::UpdateTransformMatrix() {
    transformMatrix = glm::inverse(Object().WorldMatrix());
}

void Frame::UpdatePivot() {
    ChunksRoot().SetLocalPosition(-ParentVolume->Pivot);
}

// Meshing

TesseloPoint Frame::ChunkCounts() const {
    // Goes by the last cell so that a partly filled chunk counts too: with chunks of 16, a size of
    // 40 ends at cell 39 in chunk 2 and gives 3 chunks, while 32 gives 2.
    const TesseloPoint last = ChunkOf({XSize - 1, YSize - 1, ZSize - 1});
    return {last.X + 1, last.Y + 1, last.Z + 1};
}

TesseloPoint Frame::ChunkOf(TesseloPoint inCell) const {
    const TesseloPoint size = ParentVolume->ChunkSize();
    return {inCell.X / size.X, inCell.Y / size.Y, inCell.Z / size.Z};
}

// A voxel can cover or bare the faces of its six direct neighbours, so their chunks need new
// meshes too. With chunks of 16, an edit at (15,4,4) marks chunk (0,0,0) and, through x = 16,
// chunk (1,0,0). AddChunkToUpdateList drops the repeats.
void Frame::MarkAround(TesseloPoint inCell) {
    AddChunkToUpdateList(ChunkOf(inCell));
    for (int axis = 0; axis < 3; ++axis) {
        for (const int step : {-1, 1}) {
            TesseloPoint neighbour = inCell;
            neighbour[axis] += step;
            if (Size().Contains(neighbour)) AddChunkToUpdateList(ChunkOf(neighbour));
        }
    }
}

void Frame::AddChunkToUpdateList(TesseloPoint inChunk) {
    if (KeepsNoChunks() || std::ranges::find(chunksToUpdate, inChunk) != chunksToUpdate.end()) return;
    RequireChunks();
    chunks.at(ChunkCounts().IndexOf(inChunk))->IsUpdated = true;
    chunksToUpdate.push_back(inChunk);
}

void Frame::SetChunkAtVoxelPositionDirty(TesseloPoint inCell) {
    if (ParentVolume->Size().Contains(inCell)) AddChunkToUpdateList(ChunkOf(inCell));
}

void Frame::UpdateAllChunksNextFrame() {
    ChunkCounts().ForEachCell([this](TesseloPoint inChunk) { AddChunkToUpdateList(inChunk); });
}

void Frame::UpdateChunks(bool inImmediate) {
    if (chunksToUpdate.empty() || !ParentVolume || !Voxels || KeepsNoChunks()) return;
    RequireChunks();
    // A chunk still busy with its last job keeps its mark and is meshed once it is free, or an edit made meanwhile
    // would not show until the next edit there.
    std::vector<TesseloPoint> waiting;
    // The list is taken out whole and replaced by the waiting chunks after the loop, so nothing
    // called in the loop may mark chunks.
    for (const TesseloPoint chunk : std::exchange(chunksToUpdate, {})) {
        Chunk& target = *chunks[ChunkCounts().IndexOf(chunk)];
        if (!inImmediate && target.Status() != Chunk::ChunkStatus::NoChange) {
            waiting.push_back(chunk);
            continue;
        }
        target.IsUpdated = false;
        RequestMesh(chunk, inImmediate);
    }
    chunksToUpdate = std::move(waiting);
}

void Frame::UpdateAllChunks() {
    if (!ParentVolume) return;
    if (KeepsNoChunks()) return DestroyChunks();
    if (!Voxels) return;
    RequireChunks();
    ChunkCounts().ForEachCell([this](TesseloPoint inChunk) { RequestMesh(inChunk, true); });
    UpdateTransformMatrix();
}

void Frame::RequestMesh(TesseloPoint inChunk, bool inImmediate) {
    const Volume& volume = *ParentVolume;
    MeshRequest request = MeshRequest::Whole(Size(), volume.VoxelSize, volume.SelfShadingIntensity);
    request.overlapAmount = volume.OverlapAmount;
    request.xOffset = inChunk.X * volume.XChunkSize;
    request.yOffset = inChunk.Y * volume.YChunkSize;
    request.zOffset = inChunk.Z * volume.ZChunkSize;
    // A border chunk is cut to what the grid has left: with a size of 40 and chunks of 16, the
    // third starts at 32 and gets min(16, 8) = 8.
    request.xSize = std::min(volume.XChunkSize, XSize - request.xOffset);
    request.ySize = std::min(volume.YChunkSize, YSize - request.yOffset);
    request.zSize = std::min(volume.ZChunkSize, ZSize - request.zOffset);

    // The request describes the grid through Size() whichever array is picked, so EditingVoxels
    // needs the same size and order as Voxels.
    const VoxelArray& voxels = EditingVoxels && !EditingVoxels->empty() ? *EditingVoxels : *Voxels;
    chunks[ChunkCounts().IndexOf(inChunk)]->GenerateMesh(voxels, request, volume.MeshingMode,
                                                         volume.MeshColliderMeshingMode, inImmediate);
}

// Chunk objects

SceneObject& Frame::ChunksRoot() const {
    SceneObject* root = Object().Find("Chunks");
    return root ? *root : SceneObject::Create("Chunks", &Object());
}

// While this holds, chunks are neither created nor marked, and UpdateAllChunks removes those that
// exist. ParentVolume must be set before the call.
bool Frame::KeepsNoChunks() const {
    return Volume::IsAuthoring && ParentVolume->RuntimOnlyMesh;
}

void Frame::RequireChunks() {
    if (chunks.empty()) GetChunkReferences();
}

// Picks up existing chunk objects by name. If even one is missing or has no Chunk, CreateChunks is
// asked for a whole new set instead of filling the gap.
void Frame::GetChunkReferences() {
    const TesseloPoint counts = ChunkCounts();
    chunks.assign(counts.Count(), nullptr);
    counts.ForEachCell([&](TesseloPoint inChunk) {
        if (const SceneObject* object = ChunksRoot().Find(ChunkName(inChunk)))
            chunks[counts.IndexOf(inChunk)] = object->Get<Chunk>();
    });
    if (std::ranges::any_of(chunks, [](const Ref<Chunk>& inChunk) { return !inChunk; })) CreateChunks();
}

// Old objects go first, or two sets would share the same names. The list is full before meshing
// starts, so the RequireChunks inside UpdateAllChunks returns at once instead of starting another
// search.
void Frame::CreateChunks() {
    if (!Voxels || KeepsNoChunks()) return;
    DestroyChunks();

    const Volume& volume = *ParentVolume;
    const TesseloPoint counts = ChunkCounts();
    chunks.resize(counts.Count());
    counts.ForEachCell([&](TesseloPoint inChunk) {
        SceneObject* root = &ChunksRoot();
        SceneObject& object = ChunkPrefab ? ChunkPrefab->Instantiate(root) : SceneObject::Create("", root);
        object.name = ChunkName(inChunk);
        object.layer = volume.ChunkLayer;
        object.SetLocal({.position = inChunk.ToVector() * volume.ChunkSize().ToVector() * volume.VoxelSize});

        MeshRenderer& renderer = object.GetOrAdd<MeshRenderer>();
        renderer.castShadows = volume.CastShadows;
        renderer.receiveShadows = volume.ReceiveShadows;
        chunks[counts.IndexOf(inChunk)] = &object.GetOrAdd<Chunk>();
    });

    // GenerateMeshColliders ends with UpdateAllChunks itself, so returning here avoids meshing
    // everything twice.
    if (volume.HasColliders()) return GenerateMeshColliders();
    UpdateAllChunks();
}

void Frame::DestroyChunks() {
    for (const Chunk* chunk : ChunksRoot().GetAllInChildren<Chunk>(true)) {
        // Destruction waits for the frame's end; until then the name must not be found here.
        chunk->Object().Hide();
        chunk->Object().SetParent(nullptr);
        chunk->Object().Destroy();
    }
    chunks.clear();
}

void Frame::GenerateMeshColliders() {
    const Volume& volume = *ParentVolume;
    if (!volume.HasColliders()) return DestroyMeshColliders();
    for (Chunk* chunk : ChunksRoot().GetAllInChildren<Chunk>(true))
        chunk->AddCollider(volume.CollisionMode == CollisionMode::MeshColliderConvex, volume.CollisionTrigger);
    UpdateAllChunks();
}

void Frame::DestroyMeshColliders() {
    for (Chunk* chunk : ChunksRoot().GetAllInChildren<Chunk>(true)) chunk->RemoveCollider();
}

// The stored form

std::vector<std::uint8_t> Frame::ToCompressedByteArray() const {
    return VoxelCompression::Compress(*Voxels, Size());
}

void Frame::FromCompressedByteArray(std::span<const std::uint8_t> inCompressed) {
    Voxels = std::make_shared<VoxelArray>(VoxelCompression::Decompress(inCompressed, Size()));
}

void Frame::OnAfterDeserialize() {
    if (!bserializedVoxels.bytes.empty()) FromCompressedByteArray(bserializedVoxels.bytes);
}

void Frame::SaveForSerialize() {
    if (!Volume::IsAuthoring) return;
    if (!Voxels) return Log::Error("Voxels are null upon saving!");
    try {
        // If compression throws, the assignment does not happen and the bytes of the last
        // successful save remain.
        bserializedVoxels.bytes = ToCompressedByteArray();
    } catch (const std::runtime_error& failure) {
        Log::Error("{}", failure.what());
    }
}

// Authoring

void Frame::GenerateBasic(FillMode inMode) {
    const Color32 color = Color32::From(ParentVolume->PaletteColors[0]);
    Voxels = std::make_shared<VoxelArray>(Size().Count());
    Size().ForEachCell([&](TesseloPoint inCell) {
        // BaseOnly fills the layer at y = 0. Inactive cells get the palette colour too, so one
        // made active later shows it.
        const bool isSolid = inMode == FillMode::AllVoxels || (inMode == FillMode::BaseOnly && inCell.Y == 0);
        (*Voxels)[Size().IndexOf(inCell)] = {isSolid ? VoxelState::Active : VoxelState::Inactive, Voxel::DefaultValue,
                                             color};
    });
    SaveForSerialize();
}

void Frame::GenerateNewFrame() {
    FindParentVolume();
    Voxels = std::make_shared<VoxelArray>(Size().Count(), Voxel{.Value = Voxel::DefaultValue});
    SaveForSerialize();
}

void Frame::GenerateNewFrame(const Frame& inSource) {
    FindParentVolume();
    auto copy = std::make_shared<VoxelArray>(Size().Count());
    // Cells beyond the source grid stay default voxels. The copy is complete before Voxels is
    // replaced, so a frame can be its own source.
    Helper::CopyVoxelsInBox(*inSource.Voxels, *copy, inSource.Size(), Size(), false);
    Voxels = std::move(copy);
    CreateChunks();
    SaveForSerialize();
}

void Frame::Rebuild() {
    for (Voxel& voxel : *Voxels)
        if (voxel.State == VoxelState::Hidden) voxel.State = VoxelState::Active;
    UpdateAllChunksNextFrame();
}

void Frame::Scroll(int inAxis, int inAmount) {
    // The loop overwrites cells it has yet to read, so it reads from a copy.
    const VoxelArray before = *Voxels;
    const int length = Size()[inAxis];
    Size().ForEachCell([&](TesseloPoint inCell) {
        TesseloPoint moved = inCell;
        // The remainder of a negative amount is negative in C++, so length is added before the
        // last remainder. With length 32 and amount -33, cell 0 moves to (0 - 1 + 32) % 32 = 31.
        moved[inAxis] = (inCell[inAxis] + inAmount % length + length) % length;
        (*Voxels)[Size().IndexOf(moved)] = before[Size().IndexOf(inCell)];
    });
    UpdateAllChunks();
    SaveForSerialize();
}

}  // namespace Tesselo
