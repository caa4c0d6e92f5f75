/*
 * Makes a folder with a random name under the system's temporary one, and removes it on
 * destruction.
 */
#include "playtest/platform/TemporaryFolder.h"

#include <random>

#include <fmt/format.h>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    // create_directory gives false when the folder already exists, so a taken name leads to
    // another draw.
    do {
        path_ = fs::temp_directory_path() / fmt::format("glimmerwharfs-{:08x}", random());
    } while (!fs::create_directory(path_));
    fs::permissions(path_, fs::perms::owner_all);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
