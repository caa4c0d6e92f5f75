#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/graphics/Bitmap.h"

/// The account that a sign-in gave.
struct GamesAccount {
    std::string id;
    std::string displayName;

    /// Never to be logged.
    std::string serverAuthCode;
    std::string photoUrl;
};

/// The player's record on the games service.
struct GamesPlayer {
    std::string displayName;
    std::string playerId;
    std::string iconImageUri;
    std::string hiResImageUri;
    bool hasIconImage = false;
    bool hasHiResImage = false;
};

struct GamesAchievement {
    enum class Type { Plain = 0, Incremental = 1 };

    std::string id;
    Type type = Type::Plain;
    int totalSteps = 0;
    int currentSteps = 0;
};

struct GamesSignInOptions {
    bool requestsPlayerId = true;
    bool requestsProfile = true;

    /// The server that the auth code is for; none is asked for when it is empty.
    std::string serverClientId;
    bool forcesRefreshToken = false;
};

/// The account, or the status code that says why there is none.
struct GamesSignInResult {
    std::shared_ptr<const GamesAccount> account;
    int statusCode = 0;

    bool succeeded() const { return account != nullptr; }
};

class GamesSignInClient {
public:
    using Callback = std::function<void(const GamesSignInResult&)>;

    virtual ~GamesSignInClient() = default;

    /// Without asking the player anything.
    virtual void SilentSignIn(Callback callback) = 0;
    virtual void SignIn(Callback callback) = 0;
    virtual void SignOut(std::function<void()> callback) = 0;
};

/// The achievements of one signed-in account.
class GamesAchievementsClient {
public:
    virtual ~GamesAchievementsClient() = default;

    /// No list when loading failed.
    virtual void Load(bool forceReload,
                      std::function<void(const std::optional<std::vector<GamesAchievement>>&)> callback) = 0;
    virtual void Increment(const std::string& achievementId, int steps,
                           std::function<void(bool success)> callback) = 0;
    virtual void Unlock(const std::string& achievementId, std::function<void(bool success)> callback) = 0;
};

/// The phone's games service: the player's sign-in, their record and picture, and their achievements.
/// Answers come on the main thread.
class GamesService {
public:
    virtual ~GamesService() = default;

    /// 0 when the service can be used.
    virtual int CheckAvailability() = 0;

    /// Asks the device to install or update what the service needs.
    virtual void MakeAvailable(std::function<void(bool success)> callback) = 0;

    /// The name of a status code, as the service spells it, for the player or the log.
    virtual std::string StatusCodeName(int statusCode) const = 0;

    virtual std::shared_ptr<GamesSignInClient> CreateSignInClient(const GamesSignInOptions& options) = 0;
    virtual void LoadCurrentPlayer(const GamesAccount& account,
                                   std::function<void(const std::optional<GamesPlayer>&)> callback) = 0;
    virtual std::shared_ptr<GamesAchievementsClient> AchievementsClient(const GamesAccount& account) = 0;

    /// No picture when it could not be loaded.
    virtual void LoadImage(const std::string& uri,
                           std::function<void(const std::optional<Bitmap>&)> callback) = 0;
};
