#pragma once

#include "player/validation/ValidationService.h"

/// Validates nothing with a server: it passes save requests on to the offline user service.
class OfflineValidationService final : public ValidationService {
public:
    void AssignServices(IServiceLocator& serviceLocator) override;

    bool isBatching() const { return isBatching_; }

    void Flush() override;
    void ForceFlush() override;
    void StartBatch() override { isBatching_ = true; }
    void EndBatch() override;
    void AddTutorialItem(const ItemDescription& itemDescription, int count) override;
    void CompleteTutorial(const TutorialDescription& tutorialDescription, const Rewards& rewards) override;

    /// There is nobody to report to.
    void ReportAchievementsProgress(std::span<const Achievement* const>) override {}

private:
    Ref<OfflineUserService> offlineUserService_;
    Ref<IDescriptionDatabase> descriptionDatabase_;
    bool isBatching_ = false;
};
