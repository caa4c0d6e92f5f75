/*
 * Damages packed content at random and checks that loading ends in a right value or an exception.
 * The tests go inwards a layer at a time: whole files behind their checksums, then a bundle opened
 * without one, then the bytes of an entry or a catalog. Last comes an entry written by hand and
 * nested too deep to accept.
 */
#include "host/assets/AssetException.h"
#include "host/assets/format/Binary.h"
#include "pack/Disk.h"
#include "support/Mutation.h"
#include "support/PackedContentTest.h"
#include "support/Parcel.h"

using testing::AllOf;
using testing::Gt;
using testing::Lt;

namespace {

// A hex escape takes in every hex digit that follows it, so the spaces after \x0f, \x02 and \x03
// also mark where those escapes end.
constexpr std::string_view Fragments = "\xff\xff\xff\xff\x0f \x02 \x03 ../ PK\5\6 template children";

/// Loads whatever bytes it is given as the one asset, behind every checksum's back.
struct OneEntryStore final : AssetStore {
    void RequireExists(const DataNode& name) const override { name.FailExpecting("no other asset"); }
    // The path is ignored, so bytes has to be set before Load, whichever path is asked for.
    PackedAsset Fetch(const std::string&) override { return PackedAsset::Decode(bytes); }

    Bytes bytes;
};

class DamagedContentTest : public PackedContentTest {
protected:
    DamagedContentTest() : PackedContentTest(RegisterParcelTypes) {
        // A picture, an asset that points at itself, a template with a child and one that
        // overrides that child, so that damage meets different kinds of entry.
        Ship(
            {{"Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="3" height="2" data-border="1"/>)"},
             {"Tea.yaml", "{is: Parcel, weight: 2, with: [Tea]}"},
             {"Porter.yaml", "{components: {Porter: {strength: 5}}, children: [{name: Hat, scale: [1, 2]}]}"},
             {"Crew.yaml",
              "children: [{name: First, template: Porter, overrides: {Hat: {active: false}}}]"}});
    }

    const std::vector<std::string> paths{"Dot", "Tea", "Porter", "Crew"};
    RandomGenerator random{2};
};

TEST_F(DamagedContentTest, ADamagedFileIsAFailedLoad) {
    for (const char* const name : {"main.bundle", "catalog.bin", "catalog.hash"}) {
        const std::filesystem::path file = packOptions.output / name;
        const Bytes sound = ReadFile(file);
        for (int round = 0; round < 30; ++round) {
            const Bytes damaged = Mutate(sound, Fragments, random);
            WriteIfChanged(file, damaged);
            // A new library in each round keeps earlier rounds from answering for the damaged
            // file. Mutate may hand back the same bytes, so success is expected exactly when
            // nothing changed.
            AssetLibrary library;
            EXPECT_EQ(library.Load<Parcel>("Tea").status() == AssetStatus::Succeeded, damaged == sound)
                << name;
        }
        // Put back before the next file is damaged, so that one file at a time is at fault.
        WriteIfChanged(file, sound);
    }
}

TEST_F(DamagedContentTest, WithoutItsChecksumABundleStillGivesTheRightEntryOrNone) {
    const Bytes sound = ReadFile(packOptions.output / "main.bundle");
    const AssetBundle::Pointer original = AssetBundle::FromBytes(sound, std::nullopt);
    int read = 0;
    for (int round = 0; round < 2000; ++round) {
        const std::string& path = paths[round % paths.size()];
        try {
            // Opening and reading both sit in the try, since damage may come to light in either.
            const AssetBundle::Pointer damaged =
                AssetBundle::FromBytes(Mutate(sound, Fragments, random), std::nullopt);
            EXPECT_EQ(damaged->Read(path).Encode(), original->Read(path).Encode()) << round;
            ++read;
        } catch (const AssetException&) {
        }
    }
    // Both outcomes have to occur; with 0 or 2000 reads the loop would have tested just one of
    // them.
    EXPECT_THAT(read, AllOf(Gt(0), Lt(2000)));
}

TEST_F(DamagedContentTest, AnyBytesInAnEntryOrACatalogGiveAValueOrAnException) {
    const AssetBundle::Pointer bundle =
        AssetBundle::FromFile(packOptions.output / "main.bundle", std::nullopt);
    const Bytes catalog = ReadFile(packOptions.output / "catalog.bin");
    for (int round = 0; round < 4000; ++round) {
        const std::string& path = paths[round % paths.size()];
        OneEntryStore store;
        store.bytes = Mutate(bundle->Read(path).Encode(), Fragments, random);
        try {
            store.Load(path);
        } catch (const Exception&) {
            // A load that throws must leave neither the asset nor anything it had begun to load in
            // the store.
            EXPECT_EQ(store.loadedCount(), 0u);
        }
        try {
            // The catch is narrower here than for the entry: an exception of another type fails
            // the test.
            Catalog::Decode(Mutate(catalog, Fragments, random)).Locate(path);
        } catch (const AssetException&) {
        }
    }
}

TEST(PackedAsset, EndlessNestingIsDamage) {
    BinaryWriter writer;
    writer.WriteText("Parcel");
    for (int depth = 0; depth < 100'000; ++depth) {
        writer.WriteNumber(static_cast<int>(DataNode::Kind::List));
        writer.WriteNumber(0); // The first file, whose name follows the first time.
        if (depth == 0) writer.WriteText("Deep.yaml");
        writer.WriteNumber(1); // Its line.
        writer.WriteNumber(1); // One item.
    }
    // Each level is a list whose one item is the next list. Decode has to give up by itself at
    // some depth, as following 100000 levels by recursion could use up the stack.
    EXPECT_THROW(PackedAsset::Decode(writer.Take()), AssetException);
}

} // namespace
