#pragma once

#include <map>
#include <string>

#include "host/assets/AssetLibrary.h"
#include "pack/Pack.h"
#include "support/HostTest.h"

/// A base of the fixture, so that the folder is there before the platform is.
struct PackFolders {
    TemporaryFolder workFolder;
    PackOptions packOptions{.source = workFolder.path() / "source",
                            .output = workFolder.path() / "content",
                            .cache = workFolder.path() / "cache"};
};

/// A host whose content folder holds real bundles, which the packer makes from files written in the test.
class PackedContentTest : protected PackFolders, public HostTest {
protected:
    /// By file name: {"Art/Star.svg", "<svg ..."}.
    using SourceFiles = std::map<std::string, std::string>;

    explicit PackedContentTest(std::function<void(TypeRegistry&)> registerTypes = {});

    /// Adds or replaces source files. At first there is only a "bundles.yaml" with the one bundle "main".
    void Write(const SourceFiles& files);

    /// Writes the files, packs all that were written, and starts a new host on the result. A mistake in them
    /// fails the test.
    void Ship(const SourceFiles& files);

    /// Writes the files and packs all that were written into a folder of its own, leaving the game's content
    /// alone. Gives that folder's files, for a server to offer.
    std::map<std::string, Bytes> Publish(const SourceFiles& files);

    static AssetLibrary& assets() { return AssetLibrary::Get(); }
};
