/*
 * Plays sounds through SDL_mixer on 32 shared channels, and music on a single stream beside them.
 * Play lets go of what the source had, gets a channel and enters the source in speakers. From then
 * on the source may touch that channel only while the entry still names it, since a later Play of
 * another source can take it over. Clips are kept by file, and CloseDevice frees their samples and
 * the music before it closes the mixer.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <limits>
#include <map>

#include "engine/core/Resources.h"

REGISTER_COMPONENT(AudioSource)

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 32;
// One past the mixer's channels 0 to 31, so music has an entry of its own in speakers.
constexpr int MusicChannel = ChannelCount;
constexpr std::string_view MusicExtension = ".ogg";

bool hasDevice = false;
Mix_Music* music = nullptr;
std::map<std::string, AudioClip> audioClips;              // by file
std::array<Ref<AudioSource>, ChannelCount + 1> speakers;  // who last took each channel

}  // namespace

AudioClip* AudioClip::Load(std::string_view inPath) {
    auto file = Resources::Locate(inPath, ".wav");
    if (!file) file = Resources::Locate(inPath, MusicExtension);
    if (!file) return nullptr;

    // Entries of a std::map do not move, so pointers handed out stay good as more clips are added.
    AudioClip& clip = audioClips[*file];
    clip.name = inPath.substr(inPath.rfind('/') + 1);
    clip.file = *file;
    return &clip;
}

void AudioSource::OpenDevice() {
    hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferFrames) == 0;
    if (hasDevice)
        Mix_AllocateChannels(ChannelCount);
    else
        Log::Info("No sound device; playing in silence.");
}

void AudioSource::CloseDevice() {
    if (!std::exchange(hasDevice, false)) return;
    Mix_FreeMusic(std::exchange(music, nullptr));
    // The clips themselves stay. With null samples they are decoded again when played after a
    // reopening.
    for (auto& [file, clip] : audioClips) Mix_FreeChunk(std::exchange(clip.samples, nullptr));
    Mix_CloseAudio();
}

void AudioSource::OnEnable() {
    if (playOnEnable.empty()) return;
    clip = AudioClip::Load(playOnEnable);
    if (!clip) Log::Missing("{} has no sound '{}' to play", Object().Path(), playOnEnable);
    Play();
}

void AudioSource::Play() {
    Stop();
    if (!hasDevice || !clip) return;

    if (clip->file.ends_with(MusicExtension)) {
        Mix_FreeMusic(music);
        music = Mix_LoadMUS(clip->file.c_str());
        channel = music ? MusicChannel : -1;
    } else {
        if (!clip->samples) clip->samples = Mix_LoadWAV(clip->file.c_str());
        channel = clip->samples ? TakeChannel() : -1;
    }
    if (channel < 0) return;

    // The entry comes before SetVolume, which leaves a channel alone that the source does not
    // hold. The volume comes before the start, as the channel still has the level of its last
    // sound.
    speakers[size_t(channel)] = this;
    SetVolume(volume);
    // Without loop both play once: for music the number counts plays, for a channel it counts
    // repeats.
    if (channel == MusicChannel)
        Mix_PlayMusic(music, loop ? -1 : 1);
    else
        Mix_PlayChannel(channel, clip->samples, loop ? -1 : 0);
}

int AudioSource::TakeChannel() const {
    if (const int free = Mix_GroupAvailable(-1); free >= 0) return free;
    // Every channel sounds, so the least important sound gives way, if it is less important than this one.
    int weakest = -1;
    int weakestPriority = priority;
    // For a priority of 128 and speakers at 100, 200 and 150, the one at 200 gives way. If all are
    // at 128 the result is -1 and the new sound is not played. A channel whose source is gone
    // ranks last, so it goes first.
    for (int i = 0; i < ChannelCount; ++i) {
        const AudioSource* speaker = speakers[size_t(i)].Get();
        const int rank = speaker ? speaker->priority : std::numeric_limits<int>::max();
        if (rank > weakestPriority) {
            weakest = i;
            weakestPriority = rank;
        }
    }
    return weakest;
}

bool AudioSource::HoldsChannel() const {
    return hasDevice && channel >= 0 && speakers[size_t(channel)] == this;
}

void AudioSource::Stop() {
    if (HoldsChannel()) channel == MusicChannel ? Mix_HaltMusic() : Mix_HaltChannel(channel);
    channel = -1;
}

bool AudioSource::IsPlaying() const {
    return HoldsChannel() && (channel == MusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel));
}

// The volume is kept even when nothing plays, and Play applies it later. 0.5 becomes level 64 of
// 128.
void AudioSource::SetVolume(float inVolume) {
    volume = Clamp01(inVolume);
    const int level = RoundToInt(volume * MIX_MAX_VOLUME);
    if (HoldsChannel()) channel == MusicChannel ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}
