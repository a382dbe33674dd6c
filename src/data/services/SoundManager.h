#pragma once

#include <deque>
#include <map>
#include <string>

#include "data/Singleton.h"

class AudioClip;
class AudioSource;

/// A scene's music and sound effects. Each sound name has one source, so that a sound never overlaps itself.
class SoundManager final : public Singleton<SoundManager> {
public:
    void OnCreate() override;

    /// Does nothing for the track that is current, even when it was stopped.
    void PlayBgm(const std::string& inBgm, bool isLoop = true, float inValume = 1);
    void StopBgm();
    void ResumeBgm();
    void PlaySound(const std::string& inSound, float inVolume = 1);
    void DeactiveSound();
    /// Sets the player's two volume factors and stores them.
    void ChangeVolume(float inBgm, float inEffect);

    float effectSoundValue = 1;
    float bgmSoundValue = 1;

private:
    AudioSource& MakeAudio();

    Ref<AudioSource> bgmSource;  // without one there is no music
    std::map<std::string, AudioClip*> bgmDic;
    std::map<std::string, AudioClip*> soundDic;
    std::map<std::string, Ref<AudioSource>> activeList;
    std::deque<Ref<AudioSource>> deactiveList;
    std::string currentBgm;
    float currentBgmValue = 1;
    int curIndex = 0;  // the priority of the next sound; newer sounds come first

    COMPONENT(SoundManager, Component, bgmSource)
};
