#pragma once

#include "actors/AAIActor.h"

/// Any monster. When it dies it goes back to the stage builder's pool.
class AMonsterActor : public AAIActor {
public:
    void Init() override;
    void Init_UnitSetting(std::shared_ptr<UnitData> inUnitData) override;
    void After_UnitSetting() override;
    void OnFrame() override { UpdateDeltaTime(Time::Delta()); }
    void TakeHit(const HitPtr& inHitData) override;
    void DieActor() override;

private:
    Routine Cor_EndureHitColor();

    COMPONENT(AMonsterActor, AAIActor)
};
