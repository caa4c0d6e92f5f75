#pragma once

#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "support/ChildProcess.h"

/// For a program that plays a whole campaign, which under the sanitizers on a busy machine takes minutes.
inline constexpr std::chrono::seconds CampaignPatience{240};

/// The path of one of the project's programs, which are all built into one folder.
inline std::string PathOfProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

/// The program gives up by itself, with one line that holds `words`.
inline void ExpectRefusal(ChildProcess&& program, const std::string& words) {
    SCOPED_TRACE(words);
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(program.errors(), testing::MatchesRegex("error: [^\n]*\n"));
    EXPECT_THAT(program.errors(), testing::HasSubstr(words));
    EXPECT_EQ(program.output(), "");
}
