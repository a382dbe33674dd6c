#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Fields.h"

/// Default takes the clip's own. Once ends the play and holds the last pose; ClampForever holds it and plays on.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };
BOOST_DESCRIBE_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever)

/// Reaches Component::OnClipEvent on the clip player's object.
struct ClipEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

/// Keyframes by object path (docs/formats.md), shared by all who play them.
struct AnimationClip {
    enum class Channel { position, offset, rotation, scale, alpha, color, active, fieldOfView };
    BOOST_DESCRIBE_NESTED_ENUM(Channel, position, offset, rotation, scale, alpha, color, active, fieldOfView)

    struct Key {
        float time;
        Vec4 value;
        Ease ease;  // of the way to this key
    };
    struct Track {
        std::string path;
        Channel channel;
        std::vector<Key> keys;

        Vec4 Sample(float inTime) const;
    };

    /// By full path, such as "AnimationClip/Idle". Null, silently, when there is none; with an error when it is broken.
    static AnimationClip* Load(std::string_view inPath);
    /// Throws DataError.
    static AnimationClip Parse(const Value& inValue, std::string inName);

    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  // in any order; may be edited at any time
};

/// A field can hold a clip, written as its name under "AnimationClip/".
template <>
struct Codec<AnimationClip*> {
    static void Read(const Value& inValue, AnimationClip*& outField, const ReadContext&);
};
