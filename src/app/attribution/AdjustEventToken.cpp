/*
 * Looks up attribution tokens by setting name through one helper, which asks GameConstants again
 * on each call, so nothing is cached here. Single events come back as strings, and milestones as
 * maps keyed by the count or level reached, built anew by each call.
 */
#include "app/attribution/AdjustEventToken.h"

#include "services/ads/items/VideoAdItemDescription.h"
#include "shell/settings/GameConstants.h"

namespace AdjustEventToken {
namespace {

std::string Token(std::string_view name) {
    return GameConstants::ATTRIBUTION_EVENT_TOKEN(name);
}

} // namespace

std::string IAP_PURCHASE() {
    return Token("IAP_PURCHASE");
}

std::string AD_VIEW() {
    return Token("AD_VIEW");
}

std::string AD_CLICK() {
    return Token("AD_CLICK");
}

std::string TUTORIAL_COMPLETE() {
    return Token("TUTORIAL_COMPLETE");
}

// The outer key picks the kind of ad and the inner one the count: rewarded, then 25, gives the
// value of AD_REWARDED_MILESTONE_25. A count between milestones, such as 30, has no key, so a
// lookup has to allow for finding nothing.
std::map<AdType, std::map<int, std::string>> adMilestoneTokens() {
    return {{AdType::rewarded,
             {{10, Token("AD_REWARDED_MILESTONE_10")},
              {25, Token("AD_REWARDED_MILESTONE_25")},
              {50, Token("AD_REWARDED_MILESTONE_50")},
              {100, Token("AD_REWARDED_MILESTONE_100")}}},
            {AdType::interstitial,
             {{10, Token("AD_INTERSTITIAL_MILESTONE_10")},
              {25, Token("AD_INTERSTITIAL_MILESTONE_25")},
              {50, Token("AD_INTERSTITIAL_MILESTONE_50")},
              {100, Token("AD_INTERSTITIAL_MILESTONE_100")}}}};
}

std::map<int, std::string> reachPlayerLevelTokens() {
    return {{3, Token("REACH_PLAYER_LEVEL_3")}};
}

std::map<int, std::string> reachBattlePassLevelTokens() {
    return {{3, Token("REACH_BATTLE_PASS_LEVEL_3")},   {5, Token("REACH_BATTLE_PASS_LEVEL_5")},
            {7, Token("REACH_BATTLE_PASS_LEVEL_7")},   {10, Token("REACH_BATTLE_PASS_LEVEL_10")},
            {15, Token("REACH_BATTLE_PASS_LEVEL_15")}, {20, Token("REACH_BATTLE_PASS_LEVEL_20")}};
}

} // namespace AdjustEventToken
