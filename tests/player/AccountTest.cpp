#include "player/PlayerTest.h"
#include "player/account/AccountGameActions.h"
#include "shell/settings/Prefs.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The Google sign-in as the account manager sees it. A player counts as linked while the user holds a Google
/// id; the test signs in and out.
class FakeSignIn final : public Tracked, public ISocialPlatformManager {
public:
    std::shared_ptr<GooglePlayLoginNode> SignIn(const std::string& googleId, const std::string& authCode) {
        auto login = std::make_shared<GooglePlayLoginNode>();
        login->googleId = googleId;
        login->authCode = authCode;
        Authenticate(login);
        return login;
    }

    /// The platform may report the same sign-in again, as it does when the game returns to the foreground.
    void Authenticate(const std::shared_ptr<GooglePlayLoginNode>& login) {
        login_ = login;
        AuthenticationEvent.Raise(true, login_);
    }

    SocialPlatform name() const override { return SocialPlatform::GooglePlay; }
    std::optional<AnalyticsEventParameter> analyticsEventParameter() const override { return std::nullopt; }
    bool isAvailable() const override { return true; }
    bool canLogout() const override { return true; }
    bool authenticated() const override { return login_ != nullptr; }
    bool isAuthenticated() const override { return authenticated(); }
    bool finishedAuthenticating() const override { return true; }
    bool isFriendsLoaded() const override { return false; }
    LocalGameUser* localGameUser() const override { return nullptr; }
    std::string username() const override { return "Ada"; }
    std::vector<std::string> GetFriendIds() const override { return {}; }
    IRemoteAchievements* remoteAchievements() const override { return nullptr; }
    LoginPtr loginNode() const override { return login_; }

    void Login(std::function<void()>, std::function<void(const std::string&)>) override {}
    void ReAuthenticate() override {}
    void Logout() override {
        login_ = nullptr;
        LogoutEvent.Raise(SocialPlatform::GooglePlay);
    }

    bool IsLinked(const LocalUser& user) const override { return user.googleId.value_or("") != ""; }
    bool IsAuthenticatedAndLinked(const LocalUser& user) const override {
        return login_ && IsLinked(user) && user.googleId == login_->googleId;
    }
    std::optional<std::string> GetPlatformId(const LocalUser& user) const override { return user.googleId; }
    void SetPlatformId(LocalUser& user) override { user.googleId = login_ ? login_->googleId : std::nullopt; }
    void Destroy() override {}

private:
    std::shared_ptr<GooglePlayLoginNode> login_;
};

class Accounts : public PlayerTest {
protected:
    Accounts() {
        AddStandardContent();
        socialPlatforms = {&signIn};
    }

    /// Every event of the account manager, in order, as a word and the Google id concerned.
    void Listen() {
        accountManager->AuthenticatedWithSocialPlatformEvent.Subscribe(
            &signIn, [this](LocalUser&, const LoginPtr& login) { Note("authenticated", login); });
        accountManager->AccountVerifiedEvent.Subscribe(
            &signIn, [this](const LoginPtr& login) { Note("verified", login); });
        accountManager->LinkedWithSocialPlatformEvent.Subscribe(
            &signIn, [this](const LoginPtr& login) { Note("linked", login); });
        accountManager->SwitchAccountEvent.Subscribe(
            &signIn,
            [this](const LoginPtr& login, const SwitchAccountResultNode&, bool) { Note("switch", login); });
        accountManager->AccountSelectedEvent.Subscribe(
            &signIn, [this](const SwitchAccountResultNode&) { events.push_back("selected"); });
    }

    void Note(const std::string& what, const LoginPtr& login) {
        events.push_back(what + " " + login->platformId().value_or("?"));
    }

    /// A player whose record is linked to the Google account "A".
    void StartLinkedToA() {
        Start();
        user().googleId = "A";
        Listen();
    }

    FakeSignIn signIn;
    std::vector<std::string> events;
};

TEST_F(Accounts, TheUserComesFirstAndASignInThatCameBeforeItIsLinkedAfterwards) {
    beforeAccount = [this] {
        Listen();
        signIn.SignIn("G1", "auth-1");
        events.push_back("signed in");
    };
    onAccount = [this] { events.push_back("account"); };
    Start(); // a first start: the new record is written before the user arrives, frames later
    ASSERT_FALSE(startError);
    EXPECT_EQ(Prefs::GetLastUserId(), "PendingNobody");
    EXPECT_EQ(LoadFromDisk()->userId, "PendingNobody");
    EXPECT_THAT(events, ElementsAre("signed in", "account", "authenticated G1", "verified G1", "linked G1"));
    EXPECT_EQ(user().googleId, "G1");
    EXPECT_TRUE(accountManager->isAccountBackedUp());
    EXPECT_FALSE(accountManager->IsFindingLinkedAccount());

    // Once linked, the platform is asked nothing more about the same account.
    events.clear();
    signIn.SignIn("G1", "auth-2");
    EXPECT_THAT(events, ElementsAre("authenticated G1"));
}

TEST_F(Accounts, TheAccountActionsShowNothingAndEndAtOnce) {
    StartLinkedToA();
    for (const auto& action : std::vector<std::shared_ptr<AccountGameAction>>{
             std::make_shared<SwitchAccountGameAction>(nullptr, OtherAccountResultNode(), "Ada"),
             std::make_shared<NewGameMenuGameAction>(nullptr, OtherAccountResultNode(), "Ada")}) {
        EXPECT_TRUE(action->hidePrevMenu);
        int ends = 0;
        action->EndEvent.Subscribe(&signIn, [&](IGameAction&) { ++ends; });
        gameActionQueue->EnqueueGameAction(action);
        gameActionQueue->Update();
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(gameActionQueue->HasGameAction<AccountGameAction>());
    }

    // Somebody else's Google account calls for the player's choice, and nothing is linked meanwhile.
    const auto login = signIn.SignIn("B", "auth-b");
    const auto waiting = gameActionQueue->FindQueuedGameAction<NewGameMenuGameAction>();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->loginNode, login);
    EXPECT_EQ(waiting->playerName, "Ada");
    std::optional<std::string> error;
    accountManager->TryLinkAccount(login, {}, [&](const std::string& word) { error = word; });
    EXPECT_EQ(error, "UserActionRequired");
    gameActionQueue->Update();
    EXPECT_FALSE(gameActionQueue->HasGameAction<AccountGameAction>());
    EXPECT_EQ(user().googleId, "A");
    EXPECT_THAT(events, Not(testing::Contains("linked B")));
}

TEST_F(Accounts, ASecondAnswerForALoginReplacesTheFirst) {
    StartLinkedToA();
    const auto login = signIn.SignIn("B", "auth-b");
    gameActionQueue->Update();
    signIn.Authenticate(login);
    EXPECT_THAT(events, ElementsAre("authenticated B", "verified B", "authenticated B", "verified B"));
    EXPECT_TRUE(accountManager->IsVerified(login));
    // The choice was offered for the first answer only.
    EXPECT_FALSE(gameActionQueue->HasGameAction<AccountGameAction>());

    // One logout forgets the login: no earlier answer is left behind.
    signIn.Logout();
    EXPECT_FALSE(accountManager->IsVerified(login));
    EXPECT_EQ(accountManager->GetOtherAcccount(login), nullptr);
}

TEST_F(Accounts, WhenTheFirstRecordCannotBeWrittenTheCallerIsToldAndNoUserIsKept) {
    beforeAccount = [this] { Listen(); };
    {
        const FullDisk fullDisk;
        Start();
    }
    EXPECT_EQ(startError, "Error while loading the user profile.");
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
    EXPECT_FALSE(accountManager->localUser());

    // A sign-in waits for a user that does not come.
    signIn.SignIn("G1", "auth-1");
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Accounts, NeitherTheSecretNorTheSessionTokenNorTheSignInReachesTheLog) {
    const std::string secrets[] = {"secret-7f3a", "token-9c1d", "auth-5e2b"};
    Prefs::SetSessionToken(secrets[1]);
    // A record that reads but cannot be used, whose secret is then part of what is set aside.
    files.Write(primary(), R"({"userId":"u","secret":"secret-7f3a","items":[{"id":999,"uid":1}]})");
    Start();
    ASSERT_FALSE(startError);
    Listen();

    const auto login = signIn.SignIn("G1", secrets[2]);
    bool switched = false;
    accountManager->SwitchToOtherAccount(login, [&] { switched = true; }, {});
    EXPECT_TRUE(switched);
    EXPECT_THAT(events, testing::IsSupersetOf({"switch G1", "selected"}));
    // The offline service's answer carries no token, and the one there was goes.
    EXPECT_EQ(Prefs::GetSessionToken(), std::nullopt);

    Prefs::SetSessionToken(secrets[1]);
    accountManager->CreateNewUser();
    EXPECT_EQ(Prefs::GetSessionToken(), std::nullopt);
    {
        const FullDisk fullDisk;
        validationService->ForceFlush();
        SettleSaves();
    }

    std::vector<std::string> lines = log.TakeErrors();
    EXPECT_THAT(lines, Not(IsEmpty())) << "the failed save was not logged";
    for (auto more : {log.TakeWarnings(), log.TakeInfos()})
        lines.insert(lines.end(), more.begin(), more.end());
    for (const std::string& line : lines) {
        for (const std::string& secret : secrets) EXPECT_THAT(line, Not(HasSubstr(secret)));
    }
}

} // namespace
