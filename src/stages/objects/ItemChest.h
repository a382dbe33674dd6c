#pragma once

#include <string>
#include <vector>

#include "stages/objects/StageTrigger.h"

/// A chest that takes a key and spills its drops.
class ItemChest final : public StageTrigger {
public:
    /// Closes the chest and fills it with DropItem rows, all of which will drop.
    void SetChest(std::vector<int> inDropItemIDs);

private:
    void OnEnter(Collider& inOther) override;
    Routine Cor_MakeItem();

    std::vector<int> dropItemIDs;
    std::string openEffectName;
    Ref<SceneObject> chestLid;

    COMPONENT(ItemChest, StageTrigger, openEffectName, chestLid)
};
