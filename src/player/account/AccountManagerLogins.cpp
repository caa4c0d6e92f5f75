/*
 * Carries a sign-in from the platform's event to a linked account or to a choice for the player.
 * OnAuthentication asks the service whose login it is, and the answer is stored in loginNodes_
 * before ValidateAccount judges it. ValidateAccount then queues an action if the accounts
 * conflict, or links without asking. What starts by itself happens once for each platform id, as
 * IsProcessed remembers it, whereas a link that the player asks for passes that check by.
 */
#include <algorithm>

#include "player/account/AccountGameActions.h"
#include "player/account/AccountManager.h"
#include "player/items/LocalUser.h"

namespace {

/// Calls whichever of the service's two operations is for the login's platform, if either is.
template <class... Callback>
void Ask(IAccountService& service, const ILoginNode& login,
         void (IAccountService::*google)(const GooglePlayLoginNode&, Callback...),
         void (IAccountService::*apple)(const GameCenterLoginNode&, Callback...),
         std::type_identity_t<Callback>... callback) {
    // The callback types are deduced from the two member pointers alone, because type_identity_t
    // keeps the last argument out of deduction. That lets a lambda be passed where the service
    // takes its own callback type.
    if (const auto* const googleLogin = dynamic_cast<const GooglePlayLoginNode*>(&login)) {
        (service.*google)(*googleLogin, callback...);
    } else if (const auto* const appleLogin = dynamic_cast<const GameCenterLoginNode*>(&login)) {
        (service.*apple)(*appleLogin, callback...);
    }
}

void RemoveOnce(std::multiset<SocialPlatform>& platforms, SocialPlatform platform) {
    // Extracting by key takes out a single entry, where erase would remove every equal one. If
    // there is none, nothing happens.
    platforms.extract(platform);
}

void Report(const IAccountManager::ErrorCallback& onError, const std::string& error) {
    // Automatic linking passes empty callbacks, hence the test.
    if (onError) onError(error);
}

} // namespace

const OtherAccountResultNode* AccountManager::GetOtherAcccount(const LoginPtr& login) const {
    const auto found = std::ranges::find(loginNodes_, login, &VerifiedLogin::login);
    // Points into loginNodes_, so it holds only until that vector next changes.
    return found == loginNodes_.end() ? nullptr : &found->account;
}

bool AccountManager::IsLinkedToOtherAccount(const LoginPtr& login) const {
    const OtherAccountResultNode* const account = GetOtherAcccount(login);
    // A missing or empty user id means that the login has no account yet. For the local user "a",
    // an answer of "b" gives true, and "a" or "" gives false. The local user needs no test, since
    // answers are stored only after it has arrived.
    return account && account->userId.value_or("") != "" && account->userId != localUser_->userId;
}

bool AccountManager::IsVerified(const LoginPtr& login) const {
    // Either the platform is already linked to this user, or the service has answered for this
    // login.
    return login && (IsAuthenticatedAndLinked(login->socialPlatform()) || GetOtherAcccount(login));
}

void AccountManager::TryLinkAccount(const LoginPtr& login, Callback onSuccess, ErrorCallback onError) {
    if (!IsVerified(login)) return Report(onError, "NotVerified");
    if (currentlyLinkingStack_.contains(login->socialPlatform())) return Report(onError, "CurrentlyLinking");
    // When the player asks, this only queues a choice if one is called for, and links nothing. The
    // next line then stops if a choice is waiting, be it this one or an earlier one.
    ValidateAccount(login, true);
    if (gameActionQueue_->HasGameAction<AccountGameAction>()) return Report(onError, "UserActionRequired");
    LinkAccount(login, std::move(onSuccess), std::move(onError));
}

void AccountManager::SwitchToOtherAccount(const LoginPtr& login, Callback onSuccess, ErrorCallback onError) {
    const auto onAnswer = [this, login, onSuccess, onError](const SwitchAccountResultNode& answer) {
        if (answer.hasError()) return Report(onError, *answer.error);
        // Raised before the switch, so that the backup state it reports is that of the account
        // being left.
        SwitchAccountEvent.Raise(login, answer, isAccountBackedUp());
        accountService_->SwitchAccount(answer);
        if (onSuccess) onSuccess();
        AccountSelectedEvent.Raise(answer);
    };
    Ask(*accountService_, *login, &IAccountService::SwitchAccountGoogle, &IAccountService::SwitchAccountApple,
        WhileAlive(onAnswer));
}

void AccountManager::TryStoreAccountAuthAndLogout(const LoginPtr& login) {
    Ask(*accountService_, *login, &IAccountService::StoreAccountAuthGoogle,
        &IAccountService::StoreAccountAuthApple);
    // Does not wait for the store request to be answered.
    TryLogout(login->socialPlatform());
}

void AccountManager::OnAuthentication(bool success, const LoginPtr& login) {
    if (!success || !login) return;
    // There is no user to compare the login with yet; OnAccountArrived sends it through here
    // again.
    if (!localUser_) return pendingLoginNodes_.push_back(login);
    AuthenticatedWithSocialPlatformEvent.Raise(*localUser_, login);
    if (IsAuthenticatedAndLinked(login->socialPlatform())) return;

    // Marked before the request goes out, so that even an answer given during the call finds its
    // mark to remove.
    platformsFindingLinkedAccount_.insert(login->socialPlatform());
    Ask(*accountService_, *login, &IAccountService::FindGoogleLinkedAccount,
        &IAccountService::FindAppleLinkedAccount,
        WhileAlive(
            [this, login](const OtherAccountResultNode& account) { OnLinkedAccountFound(login, account); }));
}

void AccountManager::OnLinkedAccountFound(const LoginPtr& login, const OtherAccountResultNode& account) {
    RemoveOnce(platformsFindingLinkedAccount_, login->socialPlatform());
    // Without an answer the login cannot be judged, so the player is signed out of the platform
    // where it allows that, and nothing is stored.
    if (account.hasError()) return TryLogout(login->socialPlatform());

    std::erase_if(loginNodes_, [&](const VerifiedLogin& earlier) { return earlier.login == login; });
    loginNodes_.push_back({login, account});
    AccountVerifiedEvent.Raise(login);
    ValidateAccount(login, false);
}

void AccountManager::OnLogout(SocialPlatform platform) {
    // Forgotten, so that signing in again with the same id is handled afresh.
    processedLogins_.erase(platform);
    const auto last = std::find_if(
        loginNodes_.rbegin(), loginNodes_.rend(),
        [&](const VerifiedLogin& verified) { return verified.login->socialPlatform() == platform; });
    // The base of a reverse iterator lies one past its element: for the last of three entries,
    // index 2, it is 3, hence the step back.
    if (last != loginNodes_.rend()) loginNodes_.erase(last.base() - 1);
}

template <class Action>
std::shared_ptr<AccountGameAction> AccountManager::FindChoice(
    const std::vector<LoginPtr>& logins, bool (AccountManager::*callsForIt)(const LoginPtr&) const) const {
    for (const LoginPtr& login : logins) {
        const OtherAccountResultNode* const account = GetOtherAcccount(login);
        if (!account || !(this->*callsForIt)(login)) continue;
        const Ref<ISocialPlatformManager> platform = FindSocialPlatform(login->socialPlatform());
        // The action receives a copy of the account, because the stored entry may be replaced or
        // erased while the action waits in the queue.
        return std::make_shared<Action>(login, *account, platform ? platform->username() : "");
    }
    return nullptr;
}

void AccountManager::ValidateAccount(const LoginPtr& login, bool isUserInitiated) {
    if (!localUser_ || gameActionQueue_->HasGameAction<AccountGameAction>()) return;
    // A null login goes into the list too, and is erased below together with those of platforms
    // that have none.
    std::vector<LoginPtr> logins{login};
    if (!login) {
        for (const auto& platform : socialPlatforms_) logins.push_back(platform->loginNode());
        std::erase(logins, nullptr);
    }

    // Switching comes first, so when both choices are called for, a new game is offered only if
    // the switch has been handled before.
    for (const auto& choice :
         {FindChoice<SwitchAccountGameAction>(logins, &AccountManager::IsLinkedToOtherAccount),
          FindChoice<NewGameMenuGameAction>(logins, &AccountManager::IsLinkedToOtherIdentity)}) {
        // IsProcessed records the login as it answers, so it is asked only when there is a choice
        // and the player did not start this.
        if (choice && (isUserInitiated || !IsProcessed(*choice->loginNode))) {
            return gameActionQueue_->EnqueueGameAction(choice);
        }
    }
    // TryLinkAccount does the linking itself, as it has callbacks to pass on.
    if (isUserInitiated) return;
    // A login whose choice was passed over above as already handled is not linked here either,
    // since IsProcessed gives true for it again.
    for (const LoginPtr& candidate : logins) TryAutoLinkAccount(candidate);
}

void AccountManager::TryAutoLinkAccount(const LoginPtr& login) {
    const SocialPlatform platform = login->socialPlatform();
    // IsProcessed stands behind the tests for linked and verified, so that a login not yet
    // verified does not use up its one automatic attempt.
    if (IsAuthenticatedAndLinked(platform) || !IsVerified(login) || IsProcessed(*login) ||
        currentlyLinkingStack_.contains(platform) || gameActionQueue_->HasGameAction<AccountGameAction>()) {
        return;
    }
    LinkAccount(login, {}, {});
}

void AccountManager::LinkAccount(const LoginPtr& login, Callback onSuccess, ErrorCallback onError) {
    currentlyLinkingStack_.insert(login->socialPlatform());
    // The flag is ignored; the error text alone decides the outcome.
    const auto onAnswer = [this, login, onSuccess, onError](bool, const std::string& error) {
        OnLinkAccount(login, error, onSuccess, onError);
    };
    Ask(*accountService_, *login, &IAccountService::LinkAccountGoogle, &IAccountService::LinkAccountApple,
        WhileAlive(onAnswer));
}

void AccountManager::OnLinkAccount(const LoginPtr& login, const std::string& error, const Callback& onSuccess,
                                   const ErrorCallback& onError) {
    RemoveOnce(currentlyLinkingStack_, login->socialPlatform());
    // A link that already exists counts as success, and the local user still gets its platform id
    // below.
    if (!error.empty() && error != ServerErrors::ALREADY_LINKED) return Report(onError, error);
    const Ref<ISocialPlatformManager> platform = FindSocialPlatform(login->socialPlatform());
    if (!platform) return Report(onError, "SocialPlatform not registered.");

    // Set before the callback and the event, so that both find the user already linked.
    platform->SetPlatformId(*localUser_);
    if (onSuccess) onSuccess();
    LinkedWithSocialPlatformEvent.Raise(login);
}

bool AccountManager::IsProcessed(const ILoginNode& login) {
    const auto [entry, isFirst] = processedLogins_.try_emplace(login.socialPlatform());
    // The exchange stores the new id while comparing the old one. Asked about "g1", "g1", "g2",
    // "g2", it gives false, true, false, true. The test of isFirst matters for a login without an
    // id, which would otherwise equal the empty value of a new entry.
    return std::exchange(entry->second, login.platformId()) == login.platformId() && !isFirst;
}

bool AccountManager::IsAuthenticatedAndLinked(SocialPlatform platform) const {
    const Ref<ISocialPlatformManager> manager = FindSocialPlatform(platform);
    return manager && localUser_ && manager->IsAuthenticatedAndLinked(*localUser_);
}

bool AccountManager::IsLinkedToOtherIdentity(const LoginPtr& login) const {
    const Ref<ISocialPlatformManager> manager = FindSocialPlatform(login->socialPlatform());
    // Compares the platform's present sign-in, not the login passed in, which serves only to find
    // the platform. A user linked to "g1" while the platform is signed in as "g2" gives true.
    const LoginPtr current = manager ? manager->loginNode() : nullptr;
    return current && manager->IsLinked(*localUser_) &&
           current->platformId() != manager->GetPlatformId(*localUser_);
}

void AccountManager::TryLogout(SocialPlatform platform) const {
    const Ref<ISocialPlatformManager> manager = FindSocialPlatform(platform);
    if (manager && manager->canLogout()) manager->Logout();
}
