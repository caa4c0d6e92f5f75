#pragma once

#include "foundation/helpers/Comparison.h"
#include "host/scene/Component.h"

class Label;
class ItemDescription;

/// The count on a reward's icon.
class RewardIcon final : public Component {
public:
    static void Describe(TypeBuilder<RewardIcon>& type);

    void Initialize(Ref<ItemDescription> item, int count);

    Ref<Label> countLabel;

    /// The label hides when the count compares to `hideValue` like this.
    bool canHideCount = false;
    ComparisonType comparisonType{};
    int hideValue = 0;

    Ref<ItemDescription> itemDescription;
};
