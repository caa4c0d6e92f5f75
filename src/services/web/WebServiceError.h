#pragma once

#include <string_view>

#include "host/core/Enum.h"

/// The words with which the server turns a request down. The numbers are the server's too.
enum class WebServiceError {
    Unknown,
    BalanceVersionInvalid,
    ClientVersionAheadOfServer,
    ClientVersionBehindServer,
    ClientVersionInvalid,
    MaintenanceActive,
    RequestIdAhead,
    RequestIdBehind,
    RequestTimeAhead,
    RequestTimeBehind,
    SessionNotActive,
    LoadingDescriptionMissing,
    LoadingItemMissing,
    LoadingUidInvalid,
};
ENUM_NAMES(WebServiceError, Unknown, BalanceVersionInvalid, ClientVersionAheadOfServer,
           ClientVersionBehindServer, ClientVersionInvalid, MaintenanceActive, RequestIdAhead,
           RequestIdBehind, RequestTimeAhead, RequestTimeBehind, SessionNotActive, LoadingDescriptionMissing,
           LoadingItemMissing, LoadingUidInvalid)

/// A member's exact name, or a decimal number, which may name no member at all; anything else is `Unknown`.
WebServiceError ParseWebServiceError(std::string_view word);
