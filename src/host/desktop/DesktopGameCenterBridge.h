#pragma once

#include "host/platform/GameCenterBridge.h"

/// A desktop has no native side: nothing is loaded, nothing is answered, and nobody can be vouched for.
class DesktopGameCenterBridge final : public GameCenterBridge {
public:
    bool isAvailable() const override { return false; }
    void LoadAchievements(AchievementsReceiver) override {}
    void GetIdentityVerification(std::function<void(const std::string&)> callback) override {
        if (callback) callback("");
    }
};
