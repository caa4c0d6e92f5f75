#pragma once

#include <string>

#include "host/scene/Component.h"

class Button;

/// Holds a menu in front of the game while the device cannot reach the internet, with a button to look again.
/// There is one at most, kept across scenes.
///
/// As the game stands it asks nothing: it removes itself as it wakes, and has no address to probe, which
/// counts as no connection.
class ConnectionValidator final : public Component {
public:
    static void Describe(TypeBuilder<ConnectionValidator>& type);

    static constexpr float PROBE_TIMEOUT = 5;

    Ref<SceneObject> connectionErrorMenu;
    Ref<Button> retryButton;

    /// Asked with HEAD; empty for none.
    std::string probeUrl;

    /// A validator is there, and its last look found a connection.
    static bool IsConnected();

    bool connected() const { return connected_; }

    /// Looks again; the button rests until the answer.
    void OnRetryClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Routine CheckConnection();
    void ShowErrorMenu();
    void HideErrorMenu();

    bool connected_ = false;
};
