#pragma once

#include <set>
#include <string>

#include "engine/navigation/NavRoute.h"

class AHeroActor;

/// Plays a stage on the keys that work the stick and the buttons. It reads the world to decide, and changes nothing.
class FightBot {
public:
    /// Chooses the keys for the coming frame.
    void Think(AHeroActor& ioHero);
    void Rest() { Hold({}); }

private:
    void Hold(std::set<std::string> inKeys);
    Vec3 HeadingToward(const Vec3& inFrom, const Vec3& inGoal);

    std::set<std::string> held;
    NavRoute route;
};
