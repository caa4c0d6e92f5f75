#pragma once

#include "foundation/Names.h"
#include "host/core/Ref.h"
#include "player/requirements/IRequirementContext.h"

class LevelController;
class LocalUser;
class ViewManager;

/// Answers requirements from the live record, the open views and the level that is up next.
class QuernstoneRequirementContext final : public IRequirementContext {
public:
    /// The description database, the view manager and the level controller must be registered already.
    QuernstoneRequirementContext(LocalUser& localUser, IServiceLocator& serviceLocator);

    bool HasCompletedTask(const DecorationAreaTaskDescription& task) const override;
    bool HasCompletedTutorial(const TutorialDescription& tutorial) const override;
    bool HasCompletedLevel(const BaseLevelDescription& level) const override;
    bool IsViewActive(const AssetReference<Template>& viewPrefabReference) const override;
    bool IsLevelActive(const BaseLevelDescription& level) const override;

private:
    Ref<LocalUser> localUser_;
    Ref<IDescriptionDatabase> descriptionDatabase_;
    Ref<ViewManager> viewManager_;
    Ref<LevelController> levelController_;
};
