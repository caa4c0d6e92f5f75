/*
 * Packs small folders of source files and checks the bundles, the loaded assets and the reported
 * mistakes. Ship writes files, packs them and lets assets() load the result, while Write followed
 * by Pack is used where mistakes are expected and returns them as text. Files stay in the source
 * folder between calls within a test, so a later Ship names just what changes. The tests cover the
 * conversion of pictures and sounds, the messages, the reuse of earlier output, and generators and
 * rules added by a game.
 */
#include "host/assets/TextAsset.h"
#include "host/audio/AudioClip.h"
#include "host/graphics/Png.h"
#include "host/graphics/Sprite.h"
#include "pack/Disk.h"
#include "support/PackedContentTest.h"
#include "support/Parcel.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Matcher;
using testing::SizeIs;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

std::string Svg(std::string_view attributes, std::string_view body = "") {
    return fmt::format("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" {}>\n{}</svg>",
                       attributes, body);
}

class PackTest : public PackedContentTest {
protected:
    PackTest() : PackedContentTest(RegisterParcelTypes) {}

    /// Each file's bytes and when it was written.
    static auto Snapshot(const fs::path& folder) {
        // Keeping the time beside the bytes shows up a file that was rewritten with the same
        // content. Folders inside the folder are not entered.
        std::map<std::string, std::pair<Bytes, fs::file_time_type>> files;
        for (const auto& file : fs::directory_iterator(folder)) {
            files[file.path().filename()] = {ReadFile(file), file.last_write_time()};
        }
        return files;
    }

    const std::string star = Svg(R"(width="8" height="4")", R"(<rect width="4" height="4" fill="#f80"/>)");
    // Noise is a hard case for repeatable output: made again without the cache, it has to give the
    // same bytes.
    const std::string knock = "{is: AudioClip, channels: 2, sox: {layers: [synth 0.25 whitenoise]}}";
};

TEST_F(PackTest, PicturesAndSoundsArriveWithTheirFields) {
    Ship({{"Star.svg", Svg(R"(width="8" height="4" viewBox="0 0 2 1" data-border="1 0 3 2" data-pivot="0 1"
                              data-pixels-per-unit="4")",
                           R"(<rect width="1" height="1" fill="#f80"/>)")},
          {"Knock.yaml", knock}});
    // Sources are loaded under the extension of what they became, .png for .svg and .wav for
    // .yaml. The size is in units: 8 by 4 pixels at 4 pixels per unit is 2 by 1.
    const Ref<Sprite> sprite = assets().Load<Sprite>("Assets/AssetBundles/Star.png").result();
    EXPECT_EQ(sprite->size(), Vec2(2, 1));
    EXPECT_EQ(sprite->pivot, Vec2(0, 1));
    // Across, 1 + 3 = 4, and upright, 0 + 2 = 2.
    EXPECT_EQ(sprite->border.total(), Vec2(4, 2));
    const Bitmap pixels = Png::Decode(sprite->texture()->png());
    // The rectangle fills half of the view box, which is pixels 0 to 3 of a row. Pixel 4 is the
    // first clear one.
    EXPECT_EQ(pixels.At(3, 0).r, 255);
    EXPECT_EQ(pixels.At(4, 0).a, 0);

    EXPECT_DOUBLE_EQ(assets().Load<AudioClip>("Assets/AssetBundles/Knock.wav").result()->length(), 0.25);
}

TEST_F(PackTest, EveryFilesMistakeIsReportedOnceWithItsLine) {
    struct Case {
        std::string file, text, start, detail;
    };
    // The expected messages are compared in order, so the cases must stay sorted by file name,
    // with capitals before small letters. A new case needs a name that fits its place.
    const std::vector<Case> cases{
        {"A.yaml", "is: Parcel\nwieght: 1", "A.yaml:2:", "its fields are weight"},
        {"B.yaml", "is: Parcel\nwith: [A]\nweight: heavy", "B.yaml:3:", "a whole number"},
        {"C.yaml", "is: Parcel\nwith: [Art/Stra]", "C.yaml:2:", "did you mean \"Art/Star\"?"},
        {"D.yaml", "is: Parcel\nlater: Star", "D.yaml:2:", "did you mean \"Art/Star\"?"},
        {"E.yaml", "is: Parcel\nlater: Art/Star", "E.yaml:2:", "expected the name of a Template"},
        {"F.yaml", "is: Parcel\nweight: -1", "F.yaml:1:", "0 or more"},
        {"G.yaml", "components:\n  Porter: {parcel: Anvil}", "G.yaml:2:", "a lighter parcel"},
        {"H.yaml", "is: Parcel\nwith: [\n", "H.yaml:3:", "end of sequence"},
        {"I.yaml", "children:\n  - {name: X, template: Anvil}", "I.yaml:2:", "the name of a template"},
        {"J.yaml", "is: Parsel", "J.yaml:1:", "Parcel"},
        {"K.svg", Svg(R"(viewBox="0 0 1 1")"), "K.svg:1:", "a width and a height"},
        {"L.svg", Svg(R"(width="2" height="2" data-border="9")"), "L.svg:2:", "must fit"},
        {"M.svg", Svg(R"(width="2" height="2")", "\n<g>"), "M.svg:4:", "a valid SVG"},
        {"N.yaml", "is: AudioClip\nsox:\n  layers: [synth 1 sine 440 revreb]", "N.yaml:3:", "SoX"},
        {"O.yml", "", "O.yml:1:", ".yaml, .svg or .txt"},
        {"P.yaml", "colour: red", "P.yaml:1:", "unknown key"},
        {"Twin.yaml", "is: Parcel", "Twin.yaml:1:", "found two"},
        {"bundles.yaml", "bundles: {main: [.]}\nbuiltIn: [anvil]",
         "bundles.yaml:2:", "did you mean \"Anvil\"?"},
    };
    // Files that the cases refer to. "Twin.txt" clashes with "Twin.yaml" because the two share a
    // name once the extension is gone.
    Write({{"Art/Star.svg", star},
           {"Anvil.yaml", "{is: Parcel, weight: 500}"},
           {"Twin.txt", ""},
           // These are faultless, but for what they name.
           {"Names.yaml", "{is: Parcel, with: [A, P, H]}"},
           {"Nests.yaml", "template: H"}});
    std::vector<Matcher<std::string>> expected;
    for (const Case& c : cases) {
        Write({{c.file, c.text}});
        expected.push_back(AllOf(StartsWith("content/" + c.start), HasSubstr(c.detail)));
    }
    // An exact list also proves that Names and Nests, which point at faulty files, add no messages
    // of their own.
    EXPECT_THAT(Pack(packOptions), ElementsAreArray(expected));
    // A single mistake is enough to keep the output from being written.
    EXPECT_FALSE(fs::exists(packOptions.output));
}

TEST_F(PackTest, OutputRepeatsExactlyAndOnlyWhatChangedIsWritten) {
    Ship({{"bundles.yaml", "bundles: {media: [Media], spare: [Spare], main: [.]}"},
          {"Media/Star.svg", star},
          {"Media/Knock.yaml", knock},
          {"Old.txt", "old"}});
    const auto first = Snapshot(packOptions.output);
    // Without the cache the picture and the sound are made afresh, yet the bundles must keep even
    // their times, since their bytes come out the same.
    fs::remove_all(packOptions.cache);
    Ship({});
    EXPECT_EQ(Snapshot(packOptions.output), first);

    const auto cached = Snapshot(packOptions.cache);
    fs::remove(packOptions.source / "Old.txt");
    // Dropping "spare" from the list has to delete its bundle, and changing texts must leave both
    // the cache and the media bundle untouched.
    Ship({{"bundles.yaml", "bundles: {media: [Media], main: [.]}"}, {"New.txt", "new"}});
    EXPECT_EQ(Snapshot(packOptions.cache), cached);
    EXPECT_EQ(Snapshot(packOptions.output).at("media.bundle"), first.at("media.bundle"));
    EXPECT_FALSE(fs::exists(packOptions.output / "spare.bundle"));
    EXPECT_FALSE(assets().Load<TextAsset>("Old").result());
    EXPECT_TRUE(assets().Load<TextAsset>("New").result());

    Ship({{"Media/Star.svg", Svg(R"(width="5" height="5")")}});
    EXPECT_EQ(assets().Load<Sprite>("Media/Star").result()->pixelSize(), Vec2(5));
    // The new picture adds one entry, and the entry of the old one stays.
    EXPECT_THAT(Snapshot(packOptions.cache), SizeIs(cached.size() + 1));
}

TEST_F(PackTest, TheGameAddsAssetsAndRulesOfItsOwn) {
    packOptions.generators.push_back([](Content& content, Mistakes&) {
        // The right side is evaluated before the left inserts "Count", so the size is 1, for Tea
        // alone. Tea can name Count because generators run before names are checked.
        content.assets["Count"] = AssetFromData(
            ParseYaml(fmt::format("{{is: Parcel, weight: {}}}", content.assets.size()), "Count"), {});
    });
    packOptions.rules.push_back([](const Content&, const ContentCheck& check, Mistakes& mistakes) {
        for (const auto& [category, name] : check.mentions()) {
            if (name.text != "Ada") mistakes.Add(name, "expected a known " + category);
        }
    });
    Ship({{"Tea.yaml", "{is: Parcel, addressee: Ada, with: [Count]}"}});
    EXPECT_EQ(assets().Load<Parcel>("Count").result()->weight, 1);

    Write({{"Tea.yaml", "is: Parcel\naddressee: Bob"}});
    EXPECT_THAT(Pack(packOptions), ElementsAre("content/Tea.yaml:2: expected a known addressee"));
}

} // namespace
