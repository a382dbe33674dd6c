#pragma once

#include <vector>

#include "actors/drops/DropItemObject.h"

/// Makes and recycles the loot that lies about a stage. Its template is InGameObject/DropItemPool.
class DropItemObjectPool final : public Component {
public:
    void SetInit() { dropItemObject->Hide(); }
    void MakeDropItem(const GameStruct::DropItemData& inDropItem, const Vec3& inPos);
    /// Takes back a drop that was picked up.
    void DeactiveDropItemObject(DropItemObject& inDropItem);
    /// Picks up every drop at once.
    void GetAllDropItem();
    /// Takes back every drop and grants nothing.
    void DeactivePool();

    std::vector<Ref<DropItemObject>> activeList;

private:
    Ref<SceneObject> dropItemObject;  // what each drop is a copy of
    std::vector<Ref<DropItemObject>> deactiveList;

    COMPONENT(DropItemObjectPool, Component, dropItemObject)
};
