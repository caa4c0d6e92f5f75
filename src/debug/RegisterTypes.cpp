/*
 * Adds the developer menu's components to a type registry: alone, after the game's types, or
 * through a wrapper round a host's own registration callback. The other two ways both call
 * RegisterDebugTypes, so a new debug type needs listing only there.
 */
#include "debug/RegisterTypes.h"

#include "app/RegisterTypes.h"
#include "debug/entries/GameDebugEntries.h"
#include "debug/entries/ItemDebugEntries.h"
#include "debug/entries/LevelDebugEntries.h"
#include "debug/entries/TaskDebugEntries.h"
#include "debug/entries/ToggleViewDebugEntry.h"
#include "debug/menu/DebugButton.h"
#include "debug/menu/DebugMenu.h"
#include "debug/menu/DebugMenuTabs.h"
#include "debug/menu/FramerateStatsView.h"
#include "debug/menu/GameDateTimeLabel.h"
#include "debug/menu/UserIdLabel.h"
#include "host/core/TypeBuilder.h"

void RegisterDebugTypes(TypeRegistry& types) {
    // The menu, what opens it, and what stands beside it
    types.Add<DebugButton, DebugMenu, FramerateStatsView, GameDateTimeLabel, UserIdLabel>();
    types.Add<LevelSelectMenuTab, PieceSelectMenuTab, MetaGameDebugMenuTab>();

    // The entries: the player's items
    types.Add<SetItemCountDebugEntry, SetGenericItemCountEntry, AddItemDebugEntry, AddItemCountDebugEntry>();

    // Levels, pieces and the harbour's tasks
    types.Add<CompleteLevelDebugEntry, FailLevelDebugEntry, LoadLevelDebugEntry, CompleteAllLevelsDebugEntry,
              SpawnPieceDebugEntry, CompleteAllActiveTasksDebugEntry, CompleteAllAreaTasksDebugEntry,
              CompleteDecorationTaskDebugEntry, ViewDecorationTaskAnimationDebugEntry>();

    // The clock, the record, the log and the tools
    types.Add<OffsetGameTimeDebugEntry, ResetGameTimeOffsetDebugEntry, DeleteAllPlayerPrefsDebugEntry,
              GenerateTestCrashDebugEntry, ResetGameDebugEntry, ToggleDebugChannelDebugEntry,
              ToggleFramerateStatsViewDebugEntry, FakeAssetDownloadDebugEntry, ThrowExceptionDebugEntry,
              ThrowLongStacktraceExceptionDebugEntry>();
}

// The game's types go in first and the debug ones second, the same order that WithDebugTypes
// keeps.
void RegisterGameAndDebugTypes(TypeRegistry& types) {
    RegisterGameTypes(types);
    RegisterDebugTypes(types);
}

HostOptions WithDebugTypes(HostOptions options) {
    // The old callback is moved into the capture before the new lambda takes its place, so the
    // lambda owns the old one and calls it rather than itself. Wrapping the same options twice
    // would nest the wrappers and run RegisterDebugTypes twice on one registry.
    options.registerTypes = [game = std::move(options.registerTypes)](TypeRegistry& types) {
        // Options that came without a callback still end up with the debug types.
        if (game) game(types);
        RegisterDebugTypes(types);
    };
    return options;
}
