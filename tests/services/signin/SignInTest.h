#pragma once

#include "foundation/routines/RuntimeCoroutineManager.h"
#include "foundation/services/ServiceLocator.h"
#include "host/scene/SceneObject.h"
#include "services/ServicesTest.h"
#include "support/ScriptedSignIn.h"

/// The sign-in platforms of a phone, scripted, with a routine runner to activate them on.
class SignInTest : public ServicesTest {
protected:
    SignInTest() {
        platform.games = std::make_unique<ScriptedGamesService>();
        platform.social = std::make_unique<ScriptedSocialService>();
        platform.gameCenter = std::make_unique<ScriptedGameCenterBridge>();
        StartLauncher();
        games().SetPlayer("g-ada", "Ada", AuthCode);
    }

    /// A new run, in which nothing is signed in or active yet.
    void Relaunch() {
        RestartHost();
        StartLauncher();
    }

    ScriptedGamesService& games() { return static_cast<ScriptedGamesService&>(*platform.games); }
    ScriptedSocialService& social() { return static_cast<ScriptedSocialService&>(*platform.social); }
    ScriptedGameCenterBridge& gameCenter() {
        return static_cast<ScriptedGameCenterBridge&>(*platform.gameCenter);
    }

    /// Not the auth code of any real account; the log must never show it.
    static constexpr const char* AuthCode = "auth-code-4f1c9e";
    static constexpr const char* ServerClientId = "server-client.test";

    Ref<Corvantine::RuntimeCoroutineManager> coroutineManager;
    Corvantine::ServiceLocator locator;

private:
    void StartLauncher() {
        coroutineManager =
            SceneObject::Create("Launcher")->AddComponent<Corvantine::RuntimeCoroutineManager>();
        locator.Register(coroutineManager);
    }
};
