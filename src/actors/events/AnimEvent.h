#pragma once

#include <string>
#include <vector>

#include "data/GameDefine.h"
#include "engine/core/Fields.h"

// The records of an action file, AnimEvent/CLIP.txt: what a clip does at which moment.

/// What every event has. `type` says which of the records below the whole text is.
struct AnimEvent {
    float time = 0;  // seconds of the clip
    GameDefine::AnimEventType type = GameDefine::AnimEventType::Attack;

    FIELDS(time, type)
};

/// Spawns an attack collider. Offset and scale are multiplied by the attacker's attack range.
struct AnimAttackEvent : AnimEvent {
    std::string prefab;  // under Collider/
    int hitLevel = 2;    // added to the attacker's endure level
    std::string hitAnimName = GameDefine::HitAnimName_1;
    bool isBulletTime = false;
    Vec3 offset{0};
    Vec3 scale{0};
    Vec3 rot{0};
    GameDefine::Buff buff = GameDefine::Buff::None;  // a good one goes to allies and hits nobody
    bool parent = false;                             // stays attached to the attacker

    FIELDS_WITH_BASE(AnimEvent, prefab, hitLevel, hitAnimName, isBulletTime, offset, scale, rot, buff, parent)
};

/// Shows an effect. Offset and scale are multiplied by the actor's attack range.
struct AnimEffectEvent : AnimEvent {
    AnimEffectEvent() { type = GameDefine::AnimEventType::Effect; }

    std::string effectName;
    Vec3 offset{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    bool parent = false;

    FIELDS_WITH_BASE(AnimEvent, effectName, offset, rotation, scale, parent)
};

/// Switches a flag of the actor for the rest of its AI state.
struct AnimTriggerEvent : AnimEvent {
    AnimTriggerEvent() { type = GameDefine::AnimEventType::Trigger; }

    GameDefine::AnimTriggerType trigger = GameDefine::AnimTriggerType::RootMotion;
    bool active = false;

    FIELDS_WITH_BASE(AnimEvent, trigger, active)
};

struct AnimSoundEvent : AnimEvent {
    AnimSoundEvent() { type = GameDefine::AnimEventType::Sound; }

    std::string sound;  // under Sound/
    float volume = 0;

    FIELDS_WITH_BASE(AnimEvent, sound, volume)
};

/// A whole action file.
struct SaveEventData {
    std::vector<std::string> events;  // each the JSON text of one record

    FIELDS(events)
};
