#pragma once

#include <vector>

#include "data/GameDefine.h"
#include "data/records/EnumArray.h"
#include "engine/scene/Ref.h"

class AUnitActor;
class EffectChecker;

/// The timed conditions on one unit, good and bad. What each does is applied where the affected value is used.
class ActorBuffBase {
public:
    static inline EnumArray<GameDefine::Buff, float> buffTime;  // full durations in seconds, set at launch

    void SetInit(AUnitActor* inTarget);
    void UpdateBuff(float inDeltaTime);

    /// Starts or refreshes a buff; AUnitActor::StartBuff is the way in that can be resisted.
    void StartBuff(GameDefine::Buff inBuffType);
    void EndBuff(GameDefine::Buff inBuffType);
    bool IsBuff(GameDefine::Buff buffType) const { return isBuff[buffType]; }
    /// In the order they started.
    const std::vector<GameDefine::Buff>& GetCurrentBuff() const { return curBuff; }

    EnumArray<GameDefine::Buff, float> buffRemainTime;

private:
    void CheckTickBuff();
    void StartBuffEffect(GameDefine::Buff inBuffType);
    void EndBuffEffect(GameDefine::Buff inBuffType);
    void RefreshMoveSpeed(GameDefine::Buff inChanged);

    EnumArray<GameDefine::Buff, bool> isBuff;
    std::vector<GameDefine::Buff> curBuff;
    EnumArray<GameDefine::Buff, Ref<EffectChecker>> buffEffect;
    AUnitActor* unitActor = nullptr;  // owns the set
    float tickCheckTIme = 0;
};
