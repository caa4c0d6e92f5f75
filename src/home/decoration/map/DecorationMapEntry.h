/*
 * Declares a card that is filled through one of two Show methods and reports taps by raising an
 * event with itself as the argument. It decides nothing about what a tap leads to; the listener
 * reads the area from the card.
 */
#pragma once

#include <string>

#include "host/core/AssetReference.h"
#include "host/core/Event.h"
#include "host/scene/Component.h"

class DecorationAreaItem;
class DecorationAreaItemDescription;
class Image;
class LocalizeTextBase;
class ProgressBar;
class Sprite;
class UIAnalyticsEventTrigger;

/// One card on the map.
class DecorationMapEntry final : public Component {
public:
    static void Describe(TypeBuilder<DecorationMapEntry>& type);

    // ShowComingSoon does not block it: a card raises this on every OnClick, and without a
    // subscriber nothing comes of it.
    Event<DecorationMapEntry&> Clicked;

    /// Empty for an area that is still to come.
    const Ref<const DecorationAreaItemDescription>& areaDescription() const { return areaDescription_; }

    /// `item` is null while the area is locked.
    void ShowArea(const DecorationAreaItemDescription& description, const DecorationAreaItem* item);
    void ShowComingSoon(const std::string& areaName, const AssetReference<Sprite>& thumbnail);

    void OnClick() { Clicked.Raise(*this); }

private:
    void SetAreaName(const std::string& areaName);
    void ShowState(const DecorationAreaItem* item);

    // These four are switched together in ShowState, which sets each one every time, so no earlier
    // state lingers.
    Ref<SceneObject> lockedContainer_;
    Ref<SceneObject> unlockedContainer_;
    Ref<SceneObject> uncompletedContainer_;
    Ref<SceneObject> completedContainer_;
    Ref<LocalizeTextBase> areaNameLabel_;
    Ref<ProgressBar> areaProgressBar_;
    Ref<Image> areaThumbnail_;
    Ref<UIAnalyticsEventTrigger> analyticsEventTrigger_;

    Ref<const DecorationAreaItemDescription> areaDescription_;
};
