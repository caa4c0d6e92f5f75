#pragma once

#include <filesystem>
#include <set>

#include "host/core/Bytes.h"

// The packer's own file work. Unlike the game's, what it writes is for every user to read. Failures throw.

Bytes ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, unless it holds those bytes already.
void WriteIfChanged(const std::filesystem::path& file, BytesView bytes);

/// Deletes every file of the folder whose name is not listed.
void RemoveAllBut(const std::filesystem::path& folder, const std::set<std::string>& names);
