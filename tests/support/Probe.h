#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/scene/SceneObject.h"

/// A component that tells a test about each of its steps: "Create", "Enable", "Start" and so on.
class Probe final : public Component {
public:
    using Listener = std::function<void(Probe& probe, std::string_view step)>;

    explicit Probe(Listener listener = {}) : listener(std::move(listener)) {}

    Listener listener;

private:
    void OnCreate() override { Tell("Create"); }
    void OnEnable() override { Tell("Enable"); }
    void OnStart() override { Tell("Start"); }
    void OnUpdate() override { Tell("Update"); }
    void OnDisable() override { Tell("Disable"); }
    void OnDestroy() override { Tell("Destroy"); }
    void OnApplicationPause(bool isPaused) override { Tell(isPaused ? "Pause" : "Resume"); }

    void Tell(std::string_view step) {
        if (listener) listener(*this, step);
    }
};
