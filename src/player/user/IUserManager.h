#pragma once

#include <functional>
#include <memory>
#include <string>

class LocalUser;

/// Turns the saved record into the live user at start-up.
class IUserManager {
public:
    using UserCallback = std::function<void(bool isSandbox, const std::shared_ptr<LocalUser>& user)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    static constexpr const char* LoadError = "Error while loading the user profile.";

    virtual ~IUserManager() = default;

    virtual void GetOrCreateUser(const std::string& analyticsId, UserCallback onSuccess,
                                 ErrorCallback onError) = 0;

    /// How far the record's descriptions have loaded; 0 before and after that.
    virtual float GetProgress() const = 0;
};
