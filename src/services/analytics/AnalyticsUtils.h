#pragma once

#include <string>

#include "host/core/Enum.h"

class AnalyticsEvent;
class AnalyticsSuite;
class LocalUser;

enum class AnalyticsErrorMessage {
    DisconnectedInactivity,
    DisconnectedServerInternet,
    FailedJoinLobby,
    MaintenanceMode,
    NoNetworkConnection,
};
ENUM_NAMES(AnalyticsErrorMessage, DisconnectedInactivity, DisconnectedServerInternet, FailedJoinLobby,
           MaintenanceMode, NoNetworkConnection)

namespace AnalyticsUtils {

void SendErrorAnalyticsEvent(AnalyticsSuite& suite, const std::string& errorMessage);

/// A device without any network reports `NoNetworkConnection` instead.
void SendConnectionErrorAnalyticsEvent(AnalyticsSuite& suite, AnalyticsErrorMessage message);

void AddGameQualityAnalyticsParam(AnalyticsEvent& event);

/// 0 for an item that the user does not hold.
int GetBalance(const LocalUser& user, int itemId);

} // namespace AnalyticsUtils
