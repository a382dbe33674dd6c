/*
 * Reads animation clips from parsed text and works out a track's value at a given time. Load goes
 * through a cache, and Parse builds the clip, handing each channel to ParseTrack. Faults in the
 * text are reported through Fail on the value concerned. Parsing makes sure of what playback
 * relies on: a track has at least one key, its times never go down, and the length is above zero.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/ResourceCache.h"

namespace {

using ClipChannel = AnimationClip::Channel;

Vec4 ParseKeyValue(const Value& inKey, const std::vector<std::string_view>& inWords, ClipChannel inChannel) {
    if (inChannel == ClipChannel::color) {
        const auto color = inWords.size() == 1 ? Color::Parse(inWords[0]) : std::nullopt;
        if (!color) inKey.Fail("expected a colour");
        return {color->r, color->g, color->b, color->a};
    }
    // Relies on the order of the Channel enum: those up to scale take three numbers, those from
    // scale on take one, and scale itself takes either.
    const bool takesThree = inChannel <= ClipChannel::scale, takesOne = inChannel >= ClipChannel::scale;
    if (!(takesThree && inWords.size() == 3) && !(takesOne && inWords.size() == 1))
        inKey.Fail(takesThree ? "expected three numbers" : "expected one number");

    Vec4 value{0};
    for (size_t i = 0; i < 3; ++i) {
        // A single number fills x, y and z, so a scale of 2 becomes 2, 2, 2.
        const auto number = Text::ToFloat(inWords[i % inWords.size()]);
        if (!number) inKey.Fail("'" + inKey.text + "' holds something that is not a number");
        value[int(i)] = *number;
    }
    return value;
}

AnimationClip::Track ParseTrack(const std::string& inPath, const Value& inKeys) {
    const auto channel = ParseEnum<ClipChannel>(inKeys.key);
    if (!channel) inKeys.Fail("unknown channel '" + inKeys.key + "'");
    if (inKeys.AsMap().empty()) inKeys.Fail("a channel needs a key");

    AnimationClip::Track track{inPath, *channel, {}};
    for (const Value& key : inKeys.items) {
        const auto time = Text::ToFloat(key.key);
        // Equal times pass and make a jump: from that time on, the later key counts.
        if (!time || (!track.keys.empty() && *time < track.keys.back().time))
            key.Fail("'" + key.key + "' is not a time after the key before");

        std::vector<std::string_view> words = Text::Words(key.AsText());
        // The last word may name an ease, as in "1 2 3 Step"; it is removed before the numbers are
        // read.
        const auto ease = words.empty() ? std::nullopt : ParseEnum<Ease>(words.back());
        if (ease) words.pop_back();
        track.keys.push_back({*time, ParseKeyValue(key, words, *channel),
                              *channel == ClipChannel::active ? Ease::Step : ease.value_or(Ease::InOut)});
    }
    return track;
}

}  // namespace

// Holds the first value before the first key and the last value after the last. With 0 at 1 s and
// 10 at 3 s, time 2 gives a share of 0.5, which the later key's ease then shapes. The track must
// have a key.
Vec4 AnimationClip::Track::Sample(float inTime) const {
    const auto next = std::find_if(keys.begin(), keys.end(), [=](const Key& inKey) { return inKey.time > inTime; });
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return last.value + (next->value - last.value) * Eased(next->ease, (inTime - last.time) / (next->time - last.time));
}

AnimationClip* AnimationClip::Load(std::string_view inPath) {
    static ResourceCache<AnimationClip> cache(".anim");
    return cache.Load(inPath);
}

AnimationClip AnimationClip::Parse(const Value& inValue, std::string inName) {
    AnimationClip clip{.name = std::move(inName)};
    for (const Value& item : inValue.AsMap()) {
        if (item.key == "length") {
            ReadValue(item, clip.length);
        } else if (item.key == "wrap") {
            ReadValue(item, clip.wrapMode);
        } else if (item.key == "tracks") {
            for (const Value& object : item.AsMap())
                for (const Value& channel : object.AsMap()) clip.tracks.push_back(ParseTrack(object.key, channel));
        } else {
            item.Fail("unknown key '" + item.key + "'");
        }
    }
    // Without a stated length, the clip lasts until its latest key: tracks ending at 0.5 and 1.2
    // give 1.2. A stated length of zero is not replaced and fails below.
    if (!inValue.Find("length"))
        for (const Track& track : clip.tracks) clip.length = std::max(clip.length, track.keys.back().time);
    if (clip.length <= 0) inValue.Fail("a clip needs a length");
    return clip;
}

void Codec<AnimationClip*>::Read(const Value& inValue, AnimationClip*& outField, const ReadContext&) {
    outField = AnimationClip::Load("AnimationClip/" + inValue.AsText());
    if (!outField && !inValue.text.empty()) inValue.Fail("the clip '" + inValue.text + "' is missing or broken");
}
