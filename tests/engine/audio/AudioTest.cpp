/*
 * Fills the sound device with sources until one is refused, then tries one source of lower rank
 * and one of higher against the full set, reading IsPlaying to see who holds a channel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace {

/// With every channel taken, a newer sound of higher rank silences the lowest-ranked one; a lower rank waits.
TEST(AudioSource, AMoreImportantSoundTakesTheChannelOfTheLeastImportant) {
    AudioSource::OpenDevice();
    AudioClip* clip = AudioClip::Load("Sound/GameClear");
    ASSERT_NE(clip, nullptr);
    std::vector<AudioSource*> playing;
    // A smaller number ranks higher, so each new source ranks below those already playing and is
    // refused once the channels are full. That leaves the lowest-ranked player at the back of the
    // list.
    for (int rank = 100; rank < 200; ++rank) {
        AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
        source.clip = clip;
        source.priority = rank;
        source.Play();
        if (!source.IsPlaying()) break;
        playing.push_back(&source);
    }
    ASSERT_FALSE(playing.empty()) << "no channel played; the tests run on the dummy sound device";

    AudioSource& unimportant = SceneObject::Create("Speaker").Add<AudioSource>();
    unimportant.clip = clip;
    unimportant.priority = 250;
    unimportant.Play();
    EXPECT_FALSE(unimportant.IsPlaying());

    AudioSource& urgent = SceneObject::Create("Speaker").Add<AudioSource>();
    urgent.clip = clip;
    urgent.priority = 1;
    urgent.Play();
    EXPECT_TRUE(urgent.IsPlaying());
    EXPECT_FALSE(playing.back()->IsPlaying());
    EXPECT_TRUE(playing.front()->IsPlaying());
    AudioSource::CloseDevice();
}

}  // namespace
