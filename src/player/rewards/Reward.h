#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/items/BaseItem.h"

struct LocalUserNode;

/// One rolled reward. The same object is applied to both records, so that they gain the same.
class Reward : public INode, public INodeSerializable {
public:
    Ref<ItemDescription> itemDescription;
    int count = 0;

    virtual std::string name() const { return itemDescription->name(); }

    /// Gives the items that were added or raised.
    virtual Items Apply(LocalUser& user) const = 0;
    virtual void Apply(LocalUserNode& record, IdPoolInt32& uidPool) const = 0;

    /// Takes in another reward of the same kind and item.
    bool TryAdd(const Reward& other);

    // The item's icons, each showing the count where it can.
    virtual Ref<SceneObject> CreateIcon(SceneObject& parent) const;
    virtual Ref<SceneObject> CreateSpriteIcon(SceneObject& parent) const;
    virtual Ref<SceneObject> CreateIcon(SceneObject& iconParent, SceneObject& spriteIconParent) const;

protected:
    Reward(Ref<ItemDescription> itemDescription, int count)
        : itemDescription(itemDescription), count(count) {}

private:
    Ref<SceneObject> SetRewardIcon(Ref<SceneObject> icon) const;
};

using Rewards = std::vector<std::shared_ptr<Reward>>;

struct RewardResult {
    std::shared_ptr<Reward> reward;
    Items items;
};
