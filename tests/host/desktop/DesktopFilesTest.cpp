/*
 * Checks the desktop's file storage inside a temporary folder: who may read what it creates, what
 * a failed write leaves behind, and which operations throw on a missing file. A last test checks
 * where a user's folders lie according to the environment.
 */
#include "host/core/Exceptions.h"
#include "host/desktop/DesktopFiles.h"
#include "playtest/platform/TemporaryFolder.h"
#include "support/FullDisk.h"
#include "support/ScopedVariable.h"

namespace fs = std::filesystem;

namespace {

class DesktopFilesTest : public testing::Test {
protected:
    TemporaryFolder folder;
    DesktopFiles files{DesktopFiles::FoldersIn(folder.path() / "data")};
    // Built from files, which is built from folder, so the three must stay declared in this order.
    // The folder "deep" is not there yet, and Write has to make it.
    const fs::path save = files.dataFolder() / "deep/save";
};

} // namespace

TEST_F(DesktopFilesTest, WhatIsCreatedBelongsToTheUserAlone) {
    Bytes bytes(10'000, '\0');
    bytes.append("end");
    files.Write(save, bytes);

    EXPECT_EQ(files.Read(save), bytes);
    EXPECT_EQ(fs::status(save).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(files.dataFolder()).permissions(), fs::perms::owner_all);
}

TEST_F(DesktopFilesTest, AWriteThatFailsHalfwayLeavesTheOldFileAndNothingElse) {
    files.Write(save, "old");
    // The comma keeps the FullDisk object alive until the write has ended, and it is gone again
    // before the file is read.
    EXPECT_THROW((FullDisk(4), files.Write(save, "new and longer")), IOException);

    EXPECT_EQ(files.Read(save), "old");
    // A single entry means that no half-written file was left beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(save.parent_path()), {}), 1);
}

TEST_F(DesktopFilesTest, AMissingFileCanBeRemovedButNotReadOrRenamed) {
    files.Write(save, "kept");
    const fs::path missing = files.dataFolder() / "missing";

    files.Remove(missing);
    EXPECT_FALSE(files.Exists(missing));
    EXPECT_THROW(files.Read(missing), IOException);
    EXPECT_THROW(files.Read(files.dataFolder()), IOException);
    EXPECT_THROW(files.Rename(missing, save), IOException);
    // The failed rename must not have touched its target.
    EXPECT_EQ(files.Read(save), "kept");
}

TEST(UserFolders, FollowXdgAndPassOverARelativePath) {
    // The relative "here" is passed over, so the cache falls back to .cache under HOME, while the
    // absolute data folder is used as given.
    const ScopedVariable home("HOME", "/home/ada"), data("XDG_DATA_HOME", "/saves"),
        cache("XDG_CACHE_HOME", "here");

    const DesktopFiles::Folders folders = DesktopFiles::FoldersOfUser("game");
    EXPECT_EQ(folders.data, "/saves/game");
    EXPECT_EQ(folders.cache, "/home/ada/.cache/game");
}
