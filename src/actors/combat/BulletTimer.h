#pragma once

#include <array>

#include "engine/scene/Component.h"

/// Slow motion: the time scale drops for a moment and then speeds back up to 1.
class BulletTimer final : public Component {
public:
    enum class BulletType { HeroHit, ActionHit, ChanSkill, HeroDie, ClearStage, Max };  // by rising priority

    void StartAllyHitBulletTime() { StartBullet(BulletType::HeroHit); }
    void StartActionBulletTime() { StartBullet(BulletType::ActionHit); }
    void StartChainSkillBulletTime() { StartBullet(BulletType::ChanSkill); }
    void StartHeroDieBulletTime() { StartBullet(BulletType::HeroDie); }
    void StartClearStageBulletTime() { StartBullet(BulletType::ClearStage); }
    /// False while a slow motion of a higher kind has not recovered.
    bool IsAbleBullet(BulletType inType) const;

    void OnDestroy() override;

private:
    void StartBullet(BulletType inType);
    Routine Cor_Bullet();

    float speed = 1;        // of the recovery
    float waitTime = 0.2f;  // scaled seconds before it
    std::array<bool, static_cast<size_t>(BulletType::Max)> bulletCheck{};

    COMPONENT(BulletTimer, Component)
};
