#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "app/Game.h"
#include "app/MainController.h"
#include "host/Host.h"
#include "host/scene/World.h"
#include "playtest/Playtest.h"

/// The whole game, with its shipped content, on the scripted platform and one data folder for all its runs.
class ScriptedGame {
public:
    /// A start as a process begins it, up to its first frame.
    void Launch() {
        HostOptions options = GameHostOptions();
        options.seed = 1;
        options.isRepeatable = true;
        host_ = std::make_unique<Host>(platform_, options);
        StartGame();
        playtest_.emplace(platform_, *host_);
        playtest_->RunFrame();
    }

    /// Where a start ends: the main menu, with its user.
    void RunUntilMainMenu() {
        playtest_->RunUntil("main menu", [] {
            return World::Get().activeScene().name() == "MainMenu" && MainController::instance()->localUser();
        });
    }

    /// Quits, and leaves the data as the next process finds it.
    void Quit() {
        playtest_.reset();
        host_.reset();
        platform_.Relaunch();
    }

    Playtest& playtest() { return *playtest_; }

private:
    ScriptedPlatform platform_;
    std::unique_ptr<Host> host_;
    std::optional<Playtest> playtest_;
};

/// The value below which that fraction of them lie; 0 for none.
inline double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}
