/*
 * Packs source files written by a test and runs the host on the result. Ship packs into the folder
 * that the host reads, while Publish packs elsewhere and returns the files.
 */
#include "support/PackedContentTest.h"

#include "pack/Disk.h"

PackedContentTest::PackedContentTest(std::function<void(TypeRegistry&)> registerTypes)
    : HostTest(std::move(registerTypes), {.contentFolder = packOptions.output}) {
    Write({{"bundles.yaml", "bundles: {main: [.]}"}});
}

void PackedContentTest::Write(const SourceFiles& files) {
    for (const auto& [name, text] : files) WriteIfChanged(packOptions.source / name, text);
}

void PackedContentTest::Ship(const SourceFiles& files) {
    Write(files);
    EXPECT_THAT(Pack(packOptions), testing::IsEmpty());
    // Restarted after packing, so that the new host opens the finished content.
    RestartHost();
}

std::map<std::string, Bytes> PackedContentTest::Publish(const SourceFiles& files) {
    Write(files);
    // Changing a copy leaves the running host's folder alone.
    PackOptions options = packOptions;
    options.output = workFolder.path() / "published";
    EXPECT_THAT(Pack(options), testing::IsEmpty());

    std::map<std::string, Bytes> published;
    for (const auto& file : std::filesystem::directory_iterator(options.output)) {
        published[file.path().filename()] = ReadFile(file);
    }
    return published;
}
