#pragma once

#include <filesystem>

#include "pack/BundlePlan.h"
#include "pack/ContentCheck.h"

/// Makes `folder` hold the bundles, the built-in assets and the catalog of faultless content, and no other
/// file. One that would not change is left untouched.
void WriteOutput(const std::filesystem::path& folder, const Content& content, const BundlePlan& plan,
                 const ContentCheck& check);
