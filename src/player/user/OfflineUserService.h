#pragma once

#include "foundation/pools/IdPools.h"
#include "foundation/saves/IGameDataStore.h"
#include "host/core/Routine.h"
#include "player/user/IUserService.h"

/// Owns the saved record: loads it, makes a new one when there is none, and writes it back.
class OfflineUserService final : public Tracked, public IUserService, public IOfflineUserService {
public:
    using Store = Corvantine::Serialization::IGameDataStore<LocalUserNode>;

    static constexpr int OFFLINE_START_UID = 0;

    OfflineUserService(Ref<ICoroutineManager> coroutineManager, Ref<IDescriptionDatabase> descriptionDatabase,
                       std::shared_ptr<Store> gameDataStore)
        : coroutineManager_(coroutineManager),
          descriptionDatabase_(descriptionDatabase),
          gameDataStore_(std::move(gameDataStore)) {}

    /// A save that has been asked for is still made, and lands before any later load.
    ~OfflineUserService() override;

    /// Loads the record. One that is missing or unreadable is no failure: there just is none.
    Task<> InitializeAsync();

    const std::shared_ptr<LocalUserNode>& localUserNode() const override { return localUserNode_; }
    IdPoolInt32& uidPool() { return uidPool_; }

    /// Answers with no record when a new one cannot be written.
    void GetOrCreateUser(const std::string& analyticsId, UserCallback callback) override;

    Task<> ResetUser() override;
    Task<> ReplaceUnusableUser() override;

    /// Asks for a save. However many ask while one is under way, exactly one more follows. A save that fails
    /// is logged, and its changes go out with the next.
    void Flush();

    // With no server, the other players are made up, and take a moment to answer.
    std::unique_ptr<IRequest> GetSocials(std::span<const std::string> userIds,
                                         SocialsCallback callback) override;
    void FindSocialByFriendCode(const std::string& friendCode, SocialsCallback callback) override;

private:
    Task<> AnswerWithUser(UserCallback callback);
    Task<> SaveWhileAsked();

    std::shared_ptr<SocialNode> CreateBot(std::uint64_t seed) const;
    Routine AnswerAfter(float seconds, SocialsResultNode result, SocialsCallback callback);

    Ref<ICoroutineManager> coroutineManager_;
    Ref<IDescriptionDatabase> descriptionDatabase_;
    std::shared_ptr<Store> gameDataStore_;
    std::shared_ptr<LocalUserNode> localUserNode_;
    IdPoolInt32 uidPool_{OFFLINE_START_UID};
    bool shouldFlush_ = false;
    bool isFlushing_ = false;
};
