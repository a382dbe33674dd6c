#pragma once

#include <array>

#include "data/combat/DropItemData.h"
#include "engine/scene/Component.h"

class AActorBase;

/// A piece of loot: it pops out, falls, and flies to the hero.
class DropItemObject final : public Component {
public:
    void SetDropItemObject(const GameStruct::DropItemData& inDropItem);

    GameStruct::DropItemData dropItemData;

private:
    enum class Model { Cube, Gold, Key, Skill, Weapon, Max };

    static Model ModelOf(GameDefine::ItemType inType);
    Routine Cor_MoveDrop(Ref<AActorBase> inHero);
    Routine Cor_MoveToCharacter(Ref<SceneObject> inTarget);

    std::array<Ref<SceneObject>, static_cast<size_t>(Model::Max)> objects;

    COMPONENT(DropItemObject, Component, objects)
};
