/*
 * Checks for a connection with a single request and shows or hides the error menu by the result.
 * OnEnable and the retry button both start CheckConnection, whose outcomes go through
 * ShowErrorMenu or HideErrorMenu, so connected_ and the menu change together there. Other code
 * reads the result through the static IsConnected.
 */
#include "services/web/ConnectionValidator.h"

#include "host/core/HostLocal.h"
#include "host/core/TypeBuilder.h"
#include "host/platform/Device.h"
#include "host/platform/HttpClient.h"
#include "host/platform/Platform.h"
#include "host/scene/SceneObject.h"
#include "host/ui/controls/Button.h"

namespace {

constinit HostLocal<Ref<ConnectionValidator>> theValidator;

} // namespace

void ConnectionValidator::Describe(TypeBuilder<ConnectionValidator>& type) {
    type.Field("connectionErrorMenu", &ConnectionValidator::connectionErrorMenu)
        .Field("retryButton", &ConnectionValidator::retryButton)
        .Field("probeUrl", &ConnectionValidator::probeUrl)
        .Operation("OnRetryClick", &ConnectionValidator::OnRetryClick);
}

bool ConnectionValidator::IsConnected() {
    const Ref<ConnectionValidator> validator = *theValidator;
    return validator && validator->connected_;
}

void ConnectionValidator::OnRetryClick() {
    // Disabled before the check starts: if the check fails at once, ShowErrorMenu enables the
    // button again, and the reverse order would leave it disabled.
    if (retryButton) retryButton->SetInteractable(false);
    StartRoutine(CheckConnection());
}

void ConnectionValidator::OnCreate() {
    // No scene wants it yet: it takes itself away at the end of the frame in which it woke.
    object().Destroy();
    if (*theValidator) return object().Destroy();
    object().KeepAcrossScenes();
    *theValidator = this;
}

void ConnectionValidator::OnEnable() {
    HideErrorMenu();
    StartRoutine(CheckConnection());
}

void ConnectionValidator::OnDestroy() {
    // Only the registered validator clears the slot; a duplicate that goes away leaves the other
    // in place.
    if (*theValidator == this) *theValidator = nullptr;
}

Routine ConnectionValidator::CheckConnection() {
    // IsConnected() is false while the probe runs, although the menu is not shown until the probe
    // fails.
    connected_ = false;
    // Without a network or an address the check ends here, with no request sent.
    if (!Platform::Get().device->HasNetwork() || probeUrl.empty()) {
        ShowErrorMenu();
        co_return;
    }
    const HttpRequest probe{.method = HttpMethod::Head, .url = probeUrl, .timeoutSeconds = PROBE_TIMEOUT};
    const Task<HttpResponse> exchange = Platform::Get().http->Send(probe);
    const HttpResponse response = co_await exchange;
    if (response.succeeded())
        HideErrorMenu();
    else
        ShowErrorMenu();
}

void ConnectionValidator::ShowErrorMenu() {
    connected_ = false;
    if (connectionErrorMenu && !connectionErrorMenu->activeSelf()) connectionErrorMenu->SetActive(true);
    if (retryButton) retryButton->SetInteractable(true);
}

void ConnectionValidator::HideErrorMenu() {
    connected_ = true;
    // The button is left as it is, since ShowErrorMenu enables it whenever the menu comes back.
    if (connectionErrorMenu && connectionErrorMenu->activeSelf()) connectionErrorMenu->SetActive(false);
}
