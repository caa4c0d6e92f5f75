#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/core/Task.h"

struct MailDraft {
    /// Empty leaves it to the player.
    std::string recipient;
    std::string subject;
    std::string body;

    /// A file to attach, or empty. Not every mail program takes one.
    std::filesystem::path attachment;
};

/// Writes every byte but the letters, the digits and `-._~` as `%XX`.
std::string PercentEncode(std::string_view text);

/// Opens the draft in the player's mail program. The task ends when the draft has been handed over, with
/// false if nothing could be started; whether it is sent, the game never learns.
Task<bool> ComposeMail(const MailDraft& draft);

/// Opens an app's page in the store. False if nothing could be started.
bool OpenStorePage(std::string_view packageName);
