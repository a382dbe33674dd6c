#include "tests/play/driver/FightBot.h"

#include "actors/AHeroActor.h"
#include "actors/AMonsterActor.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "stages/StageBuilder.h"
#include "stages/objects/NextStagePortal.h"

namespace {

constexpr float DrinkBelowHpShare = 0.4f;
constexpr float SkillReserve = 4;  // stamina kept for dodging
constexpr int FramesPerDodge = 90;

/// The nearest monster close by, else the boss, else a cursed monster (they keep the exit shut).
const AActorBase* ChooseFoe(const AHeroActor& inHero) {
    if (const AActorBase* near = inHero.FindDetectEnemey()) return near;
    for (const auto& [index, monster] : StageBuilder::Instance().activeAnemyActors)
        if (monster->actorType == GameDefine::EActorType::Boss || monster->actorType == GameDefine::EActorType::Curse)
            return monster;
    return nullptr;
}

std::set<std::string> StickKeys(const Vec3& inHeading) {
    constexpr float EighthTurnEdge = 0.38f;
    const Vec3 right = Camera::Main()->Object().Right();
    const float x = glm::dot(inHeading, right), y = glm::dot(inHeading, Vec3{-right.z, 0, right.x});

    std::set<std::string> keys;
    if (std::abs(x) > EighthTurnEdge) keys.insert(x > 0 ? "D" : "A");
    if (std::abs(y) > EighthTurnEdge) keys.insert(y > 0 ? "W" : "S");
    return keys;
}

std::string AttackKey(ActorSkillBase& ioSkills) {
    static const char* const slotKeys[] = {"K", "L", ";"};
    const auto& skills = ioSkills.GetSkillDataByType(GameDefine::SkillType::Skill);
    for (size_t i = 0; i < std::min(skills.size(), std::size(slotKeys)); ++i)
        if (skills[i]->IsAbleSkill() && ioSkills.currentStemina > skills[i]->needStemina + SkillReserve)
            return slotKeys[i];
    return "J";
}

}  // namespace

void FightBot::Think(AHeroActor& ioHero) {
    const AActorBase* foe = ChooseFoe(ioHero);
    const NextStagePortal* exit = foe ? nullptr : World::Find<NextStagePortal>();
    // An arena has neither until the hero has walked up its entrance way.
    const Vec3 goal = foe ? foe->Position() : exit ? exit->Object().Position() : Vec3{0};
    std::set<std::string> keys = StickKeys(HeadingToward(ioHero.Position(), goal));

    // A button needs a fresh stroke, so each is down on every other frame at most.
    if (foe && Time::FrameCount() % 2 == 0) {
        const auto& combo = ioHero.unitSkill->GetSkillDataByType(GameDefine::SkillType::Normal);
        const float reach = combo.at(0)->attackRange + foe->unitScale - 1;
        if (ioHero.GetHpPer() < DrinkBelowHpShare && Time::FrameCount() % FramesPerDodge == 2)
            keys.insert("Q");
        else if (foe->Object().Get<AAIActor>()->aiStateData.isEnableReserve == false &&
                 Time::FrameCount() % FramesPerDodge == 0)
            keys.insert("Space");
        else if (Distance(ioHero.Position(), goal) < reach && ioHero.aiStateData.isEnableReserve)
            keys.insert(AttackKey(*ioHero.unitSkill));
    }
    Hold(std::move(keys));
}

void FightBot::Hold(std::set<std::string> inKeys) {
    for (const std::string& key : held)
        if (!inKeys.contains(key)) Input::Post({.type = Input::Event::Type::KeyUp, .text = key});
    for (const std::string& key : inKeys)
        if (!held.contains(key)) Input::Post({.type = Input::Event::Type::KeyDown, .text = key});
    held = std::move(inKeys);
}

Vec3 FightBot::HeadingToward(const Vec3& inFrom, const Vec3& inGoal) {
    constexpr float CornerReached = 0.5f;
    route.Place(NavMesh::Current(), inFrom);
    if (route.IsPlaced()) {
        route.SetDestination(inGoal);
        for (const Vec3& corner : route.Corners())
            if (glm::length(Flat(corner - inFrom)) > CornerReached) return Normalized(Flat(corner - inFrom));
    }
    return Normalized(Flat(inGoal - inFrom));
}
