/*
 * Adds the player's types to a type registry, grouped by where their data is used: balance data,
 * the saved record, server messages and views. It keeps no state of its own and reads nothing back
 * from the registry.
 */
#include "player/RegisterTypes.h"

#include "host/core/TypeBuilder.h"
#include "player/account/LoginNodes.h"
#include "player/account/ServerResultNodes.h"
#include "player/items/IconComponentDescriptions.h"
#include "player/items/InitialItemsDescription.h"
#include "player/items/ItemCostComponentDescription.h"
#include "player/items/RechargeableComponent.h"
#include "player/items/StackableComponent.h"
#include "player/progress/DecorationAreaGroupItem.h"
#include "player/progress/LevelPackItem.h"
#include "player/requirements/Requirements.h"
#include "player/rewards/BucketRewardsItem.h"
#include "player/rewards/ResourceReward.h"
#include "player/tutorials/TutorialStateItem.h"
#include "player/views/AppointmentDisplay.h"
#include "player/views/DecorationAreaView.h"
#include "player/views/DecorationTaskComponent.h"
#include "player/views/ItemAmountDisplay.h"
#include "player/views/RewardIcon.h"
#include "player/views/Tooltip.h"
#include "player/views/TooltipManager.h"
#include "player/views/UserView.h"

// Types are given as template arguments, so a misspelt name fails to compile, whereas a type that
// is left out causes no error here. A new one needs its header above and a place in the group that
// fits it. Tutorial states, bucket rewards, level packs and decoration area groups occur twice, as
// a description here and as a node in the saved record.
void RegisterPlayerTypes(TypeRegistry& types) {
    // Balance data
    types.Add<ItemDescription, ResourceItemDescription, LifeItemDescription, TutorialStateItemDescription,
              BucketRewardsItemDescription, LevelPackItemDescription, DecorationAreaGroupItemDescription>();
    // Stackable and rechargeable components also have a node in the saved record, so a change to
    // either may concern both lists.
    types.Add<StackableComponentDescription, RechargeableComponentDescription, ItemCostComponentDescription,
              PrefabIconComponentDescription, SpriteIconComponentDescription>();
    types.Add<InitialItemsDescription, ItemReferenceDescription, ResourceItemReferenceDescription>();
    types.Add<ResourceCostDescription, CashCostDescription, AppointmentCostDescription,
              AppointmentCostEntryDescription>();
    // These five are descriptions only; the one reward among the saved types is
    // ResourceRewardNode.
    types.Add<ResourceRewardDescription, ResourceRangeRewardDescription, OwnedResourceRewardDescription,
              OwnedResourceRangeRewardDescription, WeightedResourceRangeRewardDescription>();
    // Requirements have no counterpart in the saved record.
    types.Add<RequirementGroup, DecorationTaskCompletedRequirement, LevelCompletedRequirement,
              LevelActiveRequirement, TutorialCompletedRequirement, ViewActiveRequirement>();

    // The saved record. These class names are written into save files, so they never change.
    types.Add<LocalUserNode, StackableComponentNode, RechargeableComponentNode, DecorationAreaItemNode,
              DecorationAreaGroupItemNode, LevelPackItemNode, BucketRewardsItemNode, TutorialStateItemNode,
              ResourceRewardNode>();

    // What goes to and comes from a server
    types.Add<GooglePlayLoginNode, GameCenterLoginNode, UserResultNode, SocialsResultNode,
              SwitchAccountResultNode, OtherAccountResultNode>();

    // Views
    types.Add<DecorationAreaView, DecorationTaskComponent, DecorationCustomizationComponent>();
    types.Add<RewardIcon>();
    types.Add<ItemAmountDisplay, RechargeableItemAmountDisplay, AppointmentDisplay>();

    // The player's own view
    types.Add<UserView>();

    // Tooltips
    types.Add<Tooltip, TooltipManager, TooltipClickTrigger>();
}
