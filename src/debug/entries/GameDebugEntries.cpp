/*
 * Describes the fields and handlers of the debug entries for the clock, the prefs, crashes,
 * resets, channels and exceptions. The reset entry restarts the app through the launcher. The
 * channel entry lists the DebugChannel enum in a dropdown, with channels_ in the same order as the
 * options.
 */
#include "debug/entries/GameDebugEntries.h"

#include <fmt/format.h>

#include "app/launch/AppLauncher.h"
#include "host/core/TypeBuilder.h"
#include "host/ui/controls/Dropdown.h"
#include "host/ui/controls/TextInput.h"

// Field ties a name to a member and Operation ties one to a method. The strings stand apart from
// the C++ names, so renaming a member leaves them unchanged.
void OffsetGameTimeDebugEntry::Describe(TypeBuilder<OffsetGameTimeDebugEntry>& type) {
    type.Field("secondsTimeOffset", &OffsetGameTimeDebugEntry::secondsTimeOffset_)
        .Operation("OnPress", &OffsetGameTimeDebugEntry::OnPress);
}

void ResetGameTimeOffsetDebugEntry::Describe(TypeBuilder<ResetGameTimeOffsetDebugEntry>& type) {
    type.Operation("OnPress", &ResetGameTimeOffsetDebugEntry::OnPress);
}

void DeleteAllPlayerPrefsDebugEntry::Describe(TypeBuilder<DeleteAllPlayerPrefsDebugEntry>& type) {
    type.Operation("OnPress", &DeleteAllPlayerPrefsDebugEntry::OnPress);
}

void GenerateTestCrashDebugEntry::Describe(TypeBuilder<GenerateTestCrashDebugEntry>& type) {
    type.Operation("OnPress", &GenerateTestCrashDebugEntry::OnPress);
}

void ResetGameDebugEntry::Describe(TypeBuilder<ResetGameDebugEntry>& type) {
    type.Operation("OnPress", &ResetGameDebugEntry::OnPress);
}

void ResetGameDebugEntry::OnGameReset() {
    // The launcher registers itself in each locator it builds, so the lookup works after a restart
    // as well. A call during a restart has no effect, as RestartApp returns at once.
    serviceLocator_->GetService<AppLauncher>()->RestartApp();
}

void ToggleDebugChannelDebugEntry::Describe(TypeBuilder<ToggleDebugChannelDebugEntry>& type) {
    type.Field("channelsDropdown", &ToggleDebugChannelDebugEntry::channelsDropdown_)
        .Operation("OnValueChanged", &ToggleDebugChannelDebugEntry::OnValueChanged);
}

void ToggleDebugChannelDebugEntry::OnEnable() {
    // Cleared first, or each enabling would append the whole enum again.
    channels_.clear();
    for (const EnumTable::Member& member : NamesOf(DebugChannel{}).members())
        channels_.push_back(static_cast<DebugChannel>(member.value));
    // Called last, because the base method calls Refresh, which reads channels_.
    DebugEntry::OnEnable();
}

void ToggleDebugChannelDebugEntry::Refresh() {
    // Without a dropdown there is nothing to fill, and the entry still goes through the rest of
    // its enabling.
    if (!channelsDropdown_) return;
    std::vector<std::string> options;
    // Option i stands for channels_[i], so the two must keep the same order and length. A channel
    // named X reads "+ X" while it is on and "- X" while it is disabled.
    for (const DebugChannel channel : channels_)
        options.push_back(
            fmt::format("{0} {1}", DebugUtils::IsChannelDisabled(channel) ? "-" : "+", EnumName(channel)));
    // Setting the options keeps the chosen one, as far as the list reaches.
    channelsDropdown_->SetOptions(std::move(options));
}

// This entry and the two after it use the same field name, each for its own member.
void FakeAssetDownloadDebugEntry::Describe(TypeBuilder<FakeAssetDownloadDebugEntry>& type) {
    type.Field("messageInputField", &FakeAssetDownloadDebugEntry::messageInputField_);
}

void ThrowExceptionDebugEntry::Describe(TypeBuilder<ThrowExceptionDebugEntry>& type) {
    type.Field("messageInputField", &ThrowExceptionDebugEntry::messageInputField_);
}

void ThrowLongStacktraceExceptionDebugEntry::Describe(
    TypeBuilder<ThrowLongStacktraceExceptionDebugEntry>& type) {
    type.Field("messageInputField", &ThrowLongStacktraceExceptionDebugEntry::messageInputField_);
}
