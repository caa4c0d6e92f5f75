#pragma once

#include <optional>
#include <vector>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"

class BlockBoosterItemDescription;
class IAccountManager;
class LevelDescription;

/// Remembers which level the next play is of, and which block boosters it starts with. The choice outlasts
/// scene changes, which is how a retry finds its level.
class LevelController final : public Tracked, public IServiceConsumer {
public:
    using BlockBoosters = std::vector<Ref<BlockBoosterItemDescription>>;

    void AssignServices(IServiceLocator& serviceLocator) override;

    void Clear();

    /// Without a choice, it chooses the player's next level. Empty when every level is completed.
    Ref<LevelDescription> GetLevel();
    void SetLevel(Ref<LevelDescription> level);

    /// Without a choice, one null booster for each piece of the first deal.
    const BlockBoosters& GetBlockBoosters();
    void SetBlockBoosters(BlockBoosters boosters);

private:
    Ref<BlockBoosterItemDescription> FindNullBooster() const;

    Ref<IAccountManager> accountManager_;
    Ref<IDescriptionDatabase> descriptionDatabase_;
    Ref<LevelDescription> levelDescription_;
    std::optional<BlockBoosters> blockBoosterItemDescriptions_;
};
