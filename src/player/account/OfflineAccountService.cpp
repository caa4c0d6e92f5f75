/*
 * Answers each request from inside the call, so a callback has already run when the method
 * returns, and the login it was asked about is not read. Empty callbacks are skipped, because
 * calling an empty std::function throws.
 */
#include "player/account/OfflineAccountService.h"

#include "shell/settings/Prefs.h"

void OfflineAccountService::FindAppleLinkedAccount(const GameCenterLoginNode&, FindCallback callback) {
    // A default node has other false and no error, which reads as no linked account.
    if (callback) callback(OtherAccountResultNode());
}

void OfflineAccountService::FindGoogleLinkedAccount(const GooglePlayLoginNode&, FindCallback callback) {
    if (callback) callback(OtherAccountResultNode());
}

void OfflineAccountService::LinkAccountGoogle(const GooglePlayLoginNode&, LinkCallback callback) {
    if (callback) callback(true, "");
}

void OfflineAccountService::LinkAccountApple(const GameCenterLoginNode&, LinkCallback callback) {
    if (callback) callback(true, "");
}

void OfflineAccountService::SwitchAccountGoogle(const GooglePlayLoginNode&, SwitchCallback callback) {
    if (callback) callback(SwitchAccountResultNode());
}

void OfflineAccountService::SwitchAccountApple(const GameCenterLoginNode&, SwitchCallback callback) {
    if (callback) callback(SwitchAccountResultNode());
}

void OfflineAccountService::SwitchAccount(const SwitchAccountResultNode& switchAccountResultNode) {
    // The token is passed on as it stands, even when the answer holds none.
    Prefs::SetSessionToken(switchAccountResultNode.sessionToken);
}
