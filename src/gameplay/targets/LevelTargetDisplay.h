#pragma once

#include "host/scene/Component.h"

class Image;
class Label;
class LevelTarget;
class RewardletTarget;
struct LevelTargetDefinition;

/// Counts one target during the level. The blocks of its kind fly to it.
class LevelTargetDisplay final : public Component {
public:
    static void Describe(TypeBuilder<LevelTargetDisplay>& type);

    Ref<Label> amountText;
    Ref<Image> iconImage;
    Ref<RewardletTarget> rewardletTarget;
    Ref<SceneObject> completeIcon;

    const Ref<LevelTarget>& levelTarget() const { return levelTarget_; }

    void Init(LevelTarget& target);

private:
    void Show(const LevelTarget& target);

    Ref<LevelTarget> levelTarget_;
};

/// Shows one target before the level starts.
class LevelTargetDisplayPreview final : public Component {
public:
    static void Describe(TypeBuilder<LevelTargetDisplayPreview>& type);

    Ref<Label> amountText;
    Ref<Image> iconImage;

    void Init(const LevelTargetDefinition& definition);
};
