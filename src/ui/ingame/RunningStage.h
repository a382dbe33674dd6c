#pragma once

#include <string>

#include "data/GameDefine.h"
#include "engine/scene/SceneObject.h"

class AActorBase;

// What many panels ask of the stage that they are shown over.

class AHeroActor;

AHeroActor& StageHero();
GameDefine::StageType StageKind();
/// While a stage starts, and once it is lost or won.
bool IsBackKeyLocked();
/// In a speech bubble; nothing when the speaker is gone.
void Say(AActorBase* inSpeaker, const std::string& inText);
/// Moves a widget over a point of the stage, and then `inLift` units up.
void PlaceOver(SceneObject& ioWidget, const Vec3& inWorldPos, float inLift = 0);
