#pragma once

#include <optional>

#include <fmt/format.h>

#include "app/Game.h"
#include "app/RegisterTypes.h"
#include "foundation/json/Json.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "support/HostTest.h"

/// The game started for a new player, played from its main menu through the playtest tool's commands.
class PlayedGame : public HostTest {
protected:
    using JsonObject = Corvantine::JsonText::JsonObject;
    using JsonValue = Corvantine::JsonText::JsonValue;

    PlayedGame() : HostTest(RegisterGameTypes) { StartAtHome(); }

    ~PlayedGame() override {
        playtest.reset();
        StopHost();
    }

    /// A new run of the game on the same data, as after a quit.
    void Restart() {
        playtest.reset();
        RestartHost();
        StartAtHome();
    }

    JsonObject Run(std::string_view command) { return RunCommand(*playtest, command); }

    void Expect(std::string_view command) {
        JsonObject answer = Run(command);
        ASSERT_EQ(answer["ok"], JsonValue(true))
            << command << ": " << Corvantine::JsonText::Json::Serialize(std::move(answer));
    }

    /// False once the pack has no such level.
    bool HasLevel(int number) { return Run(fmt::format("level {}", number))["ok"] == JsonValue(true); }

    std::optional<Playtest> playtest;

private:
    void StartAtHome() {
        StartGame();
        playtest.emplace(platform, *host);
        Expect("until MainMenu");
    }
};
