#pragma once

#include <functional>
#include <string>

/// The native side of the Apple devices' games service, for what the social interface does not carry: the
/// player's achievement progress and the proof of who is signed in. Answers come on the main thread.
class GameCenterBridge {
public:
    /// Where the answers to `LoadAchievements` go. The native side calls exactly one of them, or none.
    struct AchievementsReceiver {
        /// A JSON object from achievement id to progress: {"first_clear": "100", "builder": "35.5"}.
        std::function<void(const std::string& json)> onAchievements;
        std::function<void()> onGameCenterDisabled;
        std::function<void()> onLoadError;
    };

    virtual ~GameCenterBridge() = default;

    /// Whether there is a native side at all. Without one, nothing is ever answered.
    virtual bool isAvailable() const = 0;

    virtual void LoadAchievements(AchievementsReceiver receiver) = 0;

    /// The identity-verification values of the signed-in player, as the JSON object {"publicKeyUrl",
    /// "salt", "signature", "timestamp"}, for a server to check; empty when there are none. Never to be
    /// logged.
    virtual void GetIdentityVerification(std::function<void(const std::string& token)> callback) = 0;
};
