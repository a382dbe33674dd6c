/*
 * Plays one music track through a given source, and effects through sources that it makes and
 * reuses. What is heard is the player's stored factor times the volume of the call. An effect's
 * source stays in activeList under its sound name until DeactiveSound moves it to deactiveList,
 * from which MakeAudio serves any later name.
 */
#include "data/services/SoundManager.h"

#include "data/LocalPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"

REGISTER_COMPONENT(SoundManager)

namespace {

constexpr const char* bgmPath = "Sound/BGM/";
constexpr const char* soundPath = "Sound/";
constexpr const char* BgmVolumeKey = "BgmSound";
constexpr const char* EffectVolumeKey = "EffectSound";
// Priorities count down from here to 1 and then start over: the 200th sound gets 1, the 201st gets
// 200 again.
constexpr int FirstPriority = 200;

float StoredVolume(const char* inKey) {
    if (!Preferences::HasKey(inKey)) Preferences::SetFloat(inKey, 1);
    // The clamp keeps a stored value outside 0 to 1 from reaching the sources.
    return Clamp01(Preferences::GetFloat(inKey, 1));
}

}  // namespace

void SoundManager::OnCreate() {
    effectSoundValue = StoredVolume(EffectVolumeKey);
    bgmSoundValue = StoredVolume(BgmVolumeKey);
}

void SoundManager::PlayBgm(const std::string& inBgm, bool isLoop, float inValume) {
    // A repeated request also leaves the loop flag and volume as they were; after StopBgm the same
    // track needs ResumeBgm.
    if (!bgmSource || inBgm == currentBgm) return;
    currentBgm = inBgm;
    // Kept so that ChangeVolume can work out the product again: a factor of 0.5 and a track volume
    // of 0.8 give 0.4.
    currentBgmValue = inValume;
    bgmSource->clip = LocalPlayer::ResourceManager().LoadOnce<AudioClip>(bgmDic, bgmPath, inBgm);
    bgmSource->loop = isLoop;
    bgmSource->SetVolume(bgmSoundValue * inValume);
    bgmSource->Play();
}

void SoundManager::StopBgm() {
    if (bgmSource) bgmSource->Stop();
}

void SoundManager::ResumeBgm() {
    if (bgmSource) bgmSource->Play();
}

void SoundManager::PlaySound(const std::string& inSound, float inVolume) {
    if (inSound.empty()) return;
    // Indexing adds an empty entry for a new name, which the next line fills.
    Ref<AudioSource>& source = activeList[inSound];
    if (!source) source = &MakeAudio();
    source->clip = LocalPlayer::ResourceManager().LoadOnce<AudioClip>(soundDic, soundPath, inSound);
    source->SetVolume(effectSoundValue * inVolume);
    if (curIndex == 0) curIndex = FirstPriority;
    source->priority = curIndex--;
    source->Play();
}

void SoundManager::DeactiveSound() {
    for (const auto& [name, source] : activeList) {
        source->Object().Hide();
        deactiveList.push_back(source);
    }
    // The names must go, or PlaySound would find a hidden source here and play it without Show.
    activeList.clear();
}

void SoundManager::ChangeVolume(float inBgm, float inEffect) {
    effectSoundValue = inEffect;
    bgmSoundValue = inBgm;
    Preferences::SetFloat(EffectVolumeKey, inEffect);
    Preferences::SetFloat(BgmVolumeKey, inBgm);
    // Effect sources keep their old volume until their next PlaySound.
    if (bgmSource) bgmSource->SetVolume(currentBgmValue * bgmSoundValue);
}

AudioSource& SoundManager::MakeAudio() {
    if (deactiveList.empty()) return SceneObject::Create("Sound", &Object()).Add<AudioSource>();
    // The longest hidden source is reused first.
    AudioSource& source = *deactiveList.front();
    deactiveList.pop_front();
    source.Object().Show();
    return source;
}
