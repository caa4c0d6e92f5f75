/*
 * Passes each achievements call on to the stores of all the platforms, and joins their load
 * reports into one. The list of stores is built anew for each call, while the subscriptions are
 * made once, in the constructor, to the stores that exist by then.
 */
#include "player/account/RemoteAchievementsWrapper.h"

#include <algorithm>

RemoteAchievementsWrapper::RemoteAchievementsWrapper(SocialPlatformManagers socialPlatforms)
    : socialPlatforms_(std::move(socialPlatforms)) {
    for (IRemoteAchievements* const store : socialPlatformAchievements()) {
        store->achievementsLoaded.Subscribe(this, &RemoteAchievementsWrapper::OnAchievementsLoaded);
    }
}

bool RemoteAchievementsWrapper::ready() const {
    // With no stores at all this is true.
    return std::ranges::all_of(socialPlatformAchievements(), &IRemoteAchievements::ready);
}

void RemoteAchievementsWrapper::LoadAchievements(const std::string& userId) {
    for (IRemoteAchievements* const store : socialPlatformAchievements()) store->LoadAchievements(userId);
}

void RemoteAchievementsWrapper::ReportProgress(const Achievement& achievement) {
    for (IRemoteAchievements* const store : socialPlatformAchievements()) store->ReportProgress(achievement);
}

void RemoteAchievementsWrapper::ResetAllAchievements() {
    for (IRemoteAchievements* const store : socialPlatformAchievements()) store->ResetAllAchievements();
}

std::vector<IRemoteAchievements*> RemoteAchievementsWrapper::socialPlatformAchievements() const {
    std::vector<IRemoteAchievements*> stores;
    for (const auto& platform : socialPlatforms_) {
        // A platform entry may be null, and a platform may have no store.
        if (platform && platform->remoteAchievements()) stores.push_back(platform->remoteAchievements());
    }
    return stores;
}

void RemoteAchievementsWrapper::OnAchievementsLoaded(bool success, IRemoteAchievements& store) {
    // Each store is heard once. Of two stores, the first to report finds the other not ready and
    // raises nothing; the second raises the joint event.
    store.achievementsLoaded.Unsubscribe(this);
    if (ready()) achievementsLoaded.Raise(success, *this);
}
