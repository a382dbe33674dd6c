#pragma once

#include <string>

#include "engine/core/Math.h"

class AActorBase;
class SceneObject;
struct TStage;
struct TUnit;

/// Small chores that several stage kinds share.
namespace StageTools {

/// A new root from a template. Throws DataError when the template is missing.
SceneObject& Spawn(const std::string& inPath, const Vec3& inPos, const Quat& inRotation = NoRotation);

/// The nearest walkable point; the point itself in a scene without a navigation mesh.
Vec3 OnGround(const Vec3& inPos);
/// As far along the offset as one can walk in a straight line.
Vec3 WithinReach(const Vec3& inFrom, const Vec3& inOffset);
/// The same from a point where a solid piece stands, such as a stone: from where the offset's way comes out of it.
Vec3 OutAndWithinReach(const Vec3& inFrom, const Vec3& inOffset);
/// Switches a wall's colliders, and with them the way through it.
void SetBlocking(SceneObject& ioWall, bool isBlocking);
/// Puts a piece placed after the level was built into it, so that one walks round its walls as round the level's.
void StandInLevel(SceneObject& ioPiece);

/// The first boss of the last rate set that has one. Logs an error when the stage has none.
const TUnit* FindBossUnit(const TStage& inStage);

/// The boss of the stage, while he stands alive and shown; none elsewhere.
const AActorBase* StageBoss();

}  // namespace StageTools
