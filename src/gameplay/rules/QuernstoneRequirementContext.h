#pragma once

#include "foundation/Names.h"
#include "host/core/Ref.h"
#include "player/requirements/IRequirementContext.h"

class LevelController;
class LocalUser;
class ViewManager;

/// Answers requirements from the game as it stands when they ask. Where the player lacks the item that would
/// hold an answer, the answer is no.
class QuernstoneRequirementContext final : public IRequirementContext {
public:
    QuernstoneRequirementContext(const LocalUser& localUser, const IServiceLocator& serviceLocator);

    bool HasCompletedTask(const DecorationAreaTaskDescription& task) const override;
    bool HasCompletedTutorial(const TutorialDescription& tutorial) const override;
    bool HasCompletedLevel(const BaseLevelDescription& level) const override;
    bool IsViewActive(const AssetReference<Template>& viewPrefabReference) const override;
    bool IsLevelActive(const BaseLevelDescription& level) const override;

private:
    Ref<const LocalUser> localUser_;
    Ref<IDescriptionDatabase> descriptionDatabase_;
    Ref<ViewManager> viewManager_;
    Ref<LevelController> levelController_;
};
