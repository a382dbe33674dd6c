/*
 * Prepares the values that event editing works with: times, the JSON of new events, and vectors as
 * text. NewEvent rounds its time first and then fills in starting values for the chosen kind.
 * VectorText and ParseVector are a pair and must keep the same separator and order.
 */
#include "tools/action/EventEdits.h"

#include "data/csv/CsvCell.h"
#include "engine/core/Text.h"

float EventEdits::RoundTime(float inSeconds) {
    // Goes through whole hundredths: 1.234 becomes 123.4, then 123, then 1.23.
    return RoundToInt(inSeconds * 100) / 100.0f;
}

float EventEdits::AllowedTime(const AnimTriggerEvent& inEvent, float inSeconds) {
    // Only root motion has a lower limit: 0.05 is raised to 0.1 for it, while 0.3 passes
    // unchanged.
    return inEvent.trigger == GameDefine::AnimTriggerType::RootMotion ? std::max(inSeconds, EarliestRootMotion)
                                                                      : inSeconds;
}

std::string EventEdits::NewEvent(GameDefine::AnimEventType inType, float inSeconds) {
    const float time = RoundTime(inSeconds);
    switch (inType) {
        case GameDefine::AnimEventType::Attack: {
            AnimAttackEvent attack;
            attack.time = time;
            attack.prefab = "BoxTrigger";
            attack.hitLevel = 0;
            attack.offset = Axis::Up;
            attack.scale = Vec3{1};
            return ToJson(attack);
        }
        case GameDefine::AnimEventType::Effect: {
            AnimEffectEvent effect;
            effect.time = time;
            effect.effectName = "SwordHitRed";
            effect.offset = Axis::Up;
            return ToJson(effect);
        }
        case GameDefine::AnimEventType::Trigger: {
            AnimTriggerEvent trigger;
            // The limit goes by the trigger kind that a fresh AnimTriggerEvent starts with, as
            // none is chosen here.
            trigger.time = AllowedTime(trigger, time);
            trigger.active = true;
            return ToJson(trigger);
        }
        case GameDefine::AnimEventType::Sound: break;
    }
    // Sound is built after the switch, so every path returns a text.
    AnimSoundEvent sound;
    sound.time = time;
    sound.sound = "Slash_5";
    sound.volume = 1;
    return ToJson(sound);
}

std::string EventEdits::VectorText(const Vec3& inVector) {
    return Text::FromFloat(inVector.x) + "_" + Text::FromFloat(inVector.y) + "_" + Text::FromFloat(inVector.z);
}

Vec3 EventEdits::ParseVector(const std::string& inText) {
    const auto parts = Text::Split(inText, '_');
    // "1_2_3" gives three parts and passes, "1_2" gives two and throws.
    if (parts.size() < 3) throw DataError("'" + inText + "' is not three numbers");
    return {CsvCell::As<float>(parts[0]), CsvCell::As<float>(parts[1]), CsvCell::As<float>(parts[2])};
}
