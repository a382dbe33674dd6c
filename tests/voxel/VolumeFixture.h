/*
 * Gives voxel tests an engine that is reset before and after each test, and builds their objects
 * from YAML text through the same template code for plain objects and volumes. Tests that need
 * finished meshes can call Settle before counting quads.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/WorkerPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "voxel/volume/Chunk.h"
#include "voxel/volume/Volume.h"

/// An empty world in which volumes are made from a few fields.
class VolumeFixture : public testing::Test {
protected:
    static constexpr Tesselo::Voxel Red{Tesselo::VoxelState::Active, 0, {255, 0, 0, 255}};

    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        // The flag is static and would otherwise carry over into the next test.
        Tesselo::Volume::IsAuthoring = false;
        Engine::Reset();
    }

    static SceneObject& Make(const std::string& inYaml, SceneObject* inParent = nullptr) {
        return ObjectTemplate::Parse(Value::FromYaml(inYaml, "test"), "Test").Instantiate(inParent);
    }
    static Tesselo::Volume& MakeVolume(const std::string& inFields, SceneObject* inParent = nullptr) {
        // The fields are spliced into a YAML flow mapping, so they must be written as
        // comma-separated pairs.
        const std::string yaml =
            "{with: {Volume: {Frames: [F], " + inFields + "}}, children: [{name: F, with: {Frame: {}}}]}";
        return *Make(yaml, inParent).Get<Tesselo::Volume>();
    }

    // Valid for quad meshes only, at four vertices each; renderers without a mesh count as zero.
    static size_t QuadCount(const Tesselo::Volume& inVolume) {
        size_t vertices = 0;
        for (const MeshRenderer* renderer : inVolume.Object().GetAllInChildren<MeshRenderer>())
            if (renderer->mesh) vertices += renderer->mesh->vertices.size();
        return vertices / 4;
    }

    /// Lets marked chunks be meshed and applied.
    static void Settle() {
        Engine::Step();
        // Without this wait the second step could run before the workers have finished.
        WorkerPool::WaitUntilIdle();
        Engine::Step();
    }
};
