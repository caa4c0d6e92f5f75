/*
 * Shows a goal as an icon and a number, live during play or fixed beforehand. The live display
 * redraws from its target's state whenever the target reports a change, so it keeps no count of
 * its own. The preview reads a definition once and subscribes to nothing.
 */
#include "gameplay/targets/LevelTargetDisplay.h"

#include <fmt/format.h>

#include "gameplay/blocks/BlockDescription.h"
#include "gameplay/effects/RewardletTarget.h"
#include "gameplay/targets/LevelTarget.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Image.h"
#include "host/ui/canvas/Label.h"

void LevelTargetDisplay::Describe(TypeBuilder<LevelTargetDisplay>& type) {
    type.Field("amountText", &LevelTargetDisplay::amountText)
        .Field("iconImage", &LevelTargetDisplay::iconImage)
        .Field("rewardletTarget", &LevelTargetDisplay::rewardletTarget)
        .Field("completeIcon", &LevelTargetDisplay::completeIcon);
}

void LevelTargetDisplay::Init(LevelTarget& target) {
    // A display can be given another target; without this the old one would go on redrawing it
    // with its own count.
    if (levelTarget_) levelTarget_->Changed.Unsubscribe(this);
    levelTarget_ = &target;
    // The subscription ends with this display.
    target.Changed.Subscribe(this, &LevelTargetDisplay::Show);
    // The event comes only with a change, so the first text, such as 0/5, has to be drawn here.
    Show(target);
    const BlockDescription& kind = *target.description().blockDescription;
    if (iconImage) iconImage->SetSprite(kind.GetTargetSprite());
    if (rewardletTarget) rewardletTarget->description = &kind;
}

void LevelTargetDisplay::Show(const LevelTarget& target) {
    const bool isComplete = target.isComplete();
    if (amountText) {
        amountText->SetText(fmt::format("{}/{}", target.collected(), target.description().amount));
        // At 4/5 the text is visible; at 5/5 it is hidden and completeIcon takes over.
        amountText->object().SetActive(!isComplete);
    }
    if (completeIcon) completeIcon->SetActive(isComplete);
}

void LevelTargetDisplayPreview::Describe(TypeBuilder<LevelTargetDisplayPreview>& type) {
    type.Field("amountText", &LevelTargetDisplayPreview::amountText)
        .Field("iconImage", &LevelTargetDisplayPreview::iconImage);
}

void LevelTargetDisplayPreview::Init(const LevelTargetDefinition& definition) {
    if (iconImage) iconImage->SetSprite(definition.blockDescription->GetTargetSprite());
    if (amountText) amountText->SetText(std::to_string(definition.amount));
}
