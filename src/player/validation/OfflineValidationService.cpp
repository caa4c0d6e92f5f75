/*
 * Writes tutorial progress straight into the offline service's record and decides when that record
 * is saved. Changes reach the record in memory at once; an open batch holds back only the save,
 * which EndBatch then asks for. ForceFlush goes past the batch.
 */
#include "player/validation/OfflineValidationService.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/tutorials/TutorialDescription.h"
#include "player/tutorials/TutorialStateItem.h"
#include "player/user/OfflineUserService.h"

void OfflineValidationService::AssignServices(IServiceLocator& serviceLocator) {
    ValidationService::AssignServices(serviceLocator);
    offlineUserService_ = serviceLocator.GetService<OfflineUserService>();
    descriptionDatabase_ = serviceLocator.GetService<IDescriptionDatabase>();
}

void OfflineValidationService::Flush() {
    if (!isBatching_) ForceFlush();
}

void OfflineValidationService::ForceFlush() {
    offlineUserService_->Flush();
}

void OfflineValidationService::EndBatch() {
    // Cleared before Flush, which would otherwise still see an open batch and do nothing. A single
    // flag holds the state, so one EndBatch ends the batch however often StartBatch was called.
    isBatching_ = false;
    Flush();
}

void OfflineValidationService::AddTutorialItem(const ItemDescription& itemDescription, int count) {
    LocalUserNodeExtensions::AddItem(*offlineUserService_->localUserNode(), itemDescription,
                                     offlineUserService_->uidPool(), count);
    Flush();
}

void OfflineValidationService::CompleteTutorial(const TutorialDescription& tutorialDescription,
                                                const Rewards& rewards) {
    LocalUserNode& record = *offlineUserService_->localUserNode();
    IdPoolInt32& uidPool = offlineUserService_->uidPool();
    const auto stateDescription = descriptionDatabase_->FindDescription<TutorialStateItemDescription>();
    // The live user was built from this record, so a node with that id is of the right kind.
    auto& state = dynamic_cast<TutorialStateItemNode&>(
        LocalUserNodeExtensions::FindOrCreateItem(record, *stateDescription, uidPool));
    // The list is optional in the record, so it is made before the first id goes in.
    if (!state.completedIds) state.completedIds.emplace();
    state.completedIds->push_back(tutorialDescription.Id());
    LocalUserNodeExtensions::AddRewards(record, rewards, uidPool);
    Flush();
}
