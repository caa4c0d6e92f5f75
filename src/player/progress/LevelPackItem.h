#pragma once

#include "player/record/ItemNode.h"
#include "player/rewards/RewardsDescription.h"

/// A level as the player's record knows it: by its id alone. The puzzle's `LevelDescription` adds the rest.
class BaseLevelDescription : public Description {
public:
    static void Describe(TypeBuilder<BaseLevelDescription>& type);

protected:
    BaseLevelDescription() = default;
};

class LevelPackItemDescription final : public ItemDescription {
public:
    static void Describe(TypeBuilder<LevelPackItemDescription>& type);

    /// In the order they are played.
    std::vector<Ref<BaseLevelDescription>> levels;

    /// For each win.
    RewardsDescription levelRewards;

    bool HasLevel(const BaseLevelDescription& level) const;

    std::shared_ptr<BaseItem> CreateItem() const override;
    void Check() const override;
};

struct LevelStatus final : INode {
    static void Describe(TypeBuilder<LevelStatus>& type);

    explicit LevelStatus(int id = 0) : id(id) {}

    /// The id of the level's description.
    int id;
    bool isCompleted = false;
    int attempts = 0;
};

struct LevelPackItemNode final : ItemNode {
    static void Describe(TypeBuilder<LevelPackItemNode>& type);

    NodeArray<LevelStatus> levels;
};

/// The player's progress through one pack: a status for each level that has been played.
class LevelPackItem final : public BaseItem {
public:
    explicit LevelPackItem(const LevelPackItemDescription& description) : BaseItem(description) {}

    const LevelPackItemDescription& itemDescription() const override {
        return DescriptionAs<LevelPackItemDescription>();
    }

    const std::vector<LevelStatus>& levels() const { return levels_; }

    // Both hold only until the next status is added.
    const LevelStatus* GetLevelStatus(const BaseLevelDescription& level) const;
    LevelStatus& FindOrAddLevelStatus(const BaseLevelDescription& level);

    bool HasCompletedLevel(const BaseLevelDescription& level) const;
    int LevelAttemps(const BaseLevelDescription& level) const;

    /// Empty when all are completed.
    Ref<BaseLevelDescription> GetNextUncompletedLevel() const;

private:
    std::shared_ptr<ItemNode> WriteSaveDataImpl() const override;
    void ReadSaveDataImpl(const ItemNode& node) override;

    std::vector<LevelStatus> levels_;
};
