#pragma once

#include "engine/scene/Component.h"

struct Mix_Chunk;

/// A rendered sound or piece of music, decoded on its first play.
class AudioClip {
public:
    /// By full path, such as "Sound/Hit_3". Null, silently, when there is none.
    static AudioClip* Load(std::string_view inPath);

    std::string name;

private:
    friend class AudioSource;

    std::string file;
    Mix_Chunk* samples = nullptr;
};

/// Plays one clip at a time, without position. Music (an .ogg clip) is streamed, one piece at a time.
/// Without a sound device all is silent and nothing counts as playing.
class AudioSource final : public Component {
public:
    static void OpenDevice();
    static void CloseDevice();

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return volume; }
    void SetVolume(float inVolume);

    AudioClip* clip = nullptr;
    bool loop = false;
    int priority = 128;  // when every channel sounds, a lower number takes the channel of a higher one

private:
    bool HoldsChannel() const;
    int TakeChannel() const;

    std::string playOnEnable;  // a clip's path
    float volume = 1;
    int channel = -1;

    COMPONENT(AudioSource, Component, playOnEnable, loop, volume)
};
