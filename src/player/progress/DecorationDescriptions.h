#pragma once

#include "host/core/AssetReference.h"
#include "player/requirements/RequirementGroup.h"
#include "player/rewards/RewardsDescription.h"

class DecorationAreaItem;
class Sprite;
struct IconComponentDescription;

/// One look of one part of an area.
class DecorationCustomizationDescription final : public Description {
public:
    static void Describe(TypeBuilder<DecorationCustomizationDescription>& type);

    AssetReference<Template> prefab;
    CostsDescription costs;

    void Check() const override { costs.Check(); }
};

/// One thing to restore. A task without costs is never offered to the player.
class DecorationAreaTaskDescription final : public Description {
public:
    static void Describe(TypeBuilder<DecorationAreaTaskDescription>& type);

    CostsDescription costs;

    /// Null when it is available from the start.
    std::shared_ptr<Requirement> requirement;
    TextKey displayDescription;

    /// The area can be completed without it.
    bool ignoreProgression = false;
    AssetReference<Sprite> iconAssetReference;

    /// How it looks until it is done.
    Ref<DecorationCustomizationDescription> defaultCustomization;
    std::vector<Ref<DecorationCustomizationDescription>> completeCustomizations;

    void Check() const override;
};

class DecorationAreaItemDescription final : public ItemDescription {
public:
    static void Describe(TypeBuilder<DecorationAreaItemDescription>& type);

    // The ids of two of its icon components.
    static constexpr int uncompletedIconId = 0;
    static constexpr int completedIconId = 1;

    TextKey areaName;
    AssetReference<Template> areaPrefab;
    std::vector<Ref<DecorationAreaTaskDescription>> tasks;
    RewardsDescription rewards;

    bool HasTask(const DecorationAreaTaskDescription& task) const;

    const IconComponentDescription* GetUnCompletedIcon() const;
    const IconComponentDescription* GetCompletedIcon() const;

    /// The completed icon for a player who holds the area, and the other for one who does not.
    Ref<SceneObject> CreateSpriteIcon(const DecorationAreaItem* areaItem, SceneObject& container) const;
    using ItemDescription::CreateSpriteIcon;

    std::shared_ptr<BaseItem> CreateItem() const override;
    void Check() const override;
};

/// The areas in the order they are played.
class DecorationAreaGroupItemDescription final : public ItemDescription {
public:
    static void Describe(TypeBuilder<DecorationAreaGroupItemDescription>& type);

    std::vector<Ref<DecorationAreaItemDescription>> areaDescriptions;

    std::shared_ptr<BaseItem> CreateItem() const override;
};
