/*
 * Checks the links that the store page and the mail composer hand to the platform, using an opener
 * that records them and can be told to refuse. Frames are run before the record is read.
 */
#include "host/graphics/Bitmap.h"
#include "host/graphics/Png.h"
#include "host/platform/Files.h"
#include "host/platform/Links.h"
#include "shell/support/EmailUtils.h"
#include "shell/support/PlatformUtils.h"
#include "support/HostTest.h"

namespace {

class StoreAndMail : public HostTest {};

TEST_F(StoreAndMail, TheGamesPageAndALetterOpenAsLinksWithEveryFieldEscaped) {
    EXPECT_TRUE(PlatformUtils::OpenAppPage());
    EmailUtils::OpenEmailComposer("help@harbour.example", "Lost stars", "Line one\nline two & more");
    RunFrames();

    // Spaces become %20 and not a plus, the line break becomes %0D%0A, and the ampersand in the
    // body becomes %26, as a bare one would begin a new field of the link.
    EXPECT_THAT(
        platform.recordingUrlOpener().opened,
        testing::ElementsAre("market://details?id=com.brindlewood.glimmerwharfs",
                             "mailto:help@harbour.example?subject=Lost%20stars&body=Line%20one%0D%0Aline%20"
                             "two%20%26%20more"));
    EXPECT_EQ(EmailUtils::EscapeUrl("a b+c"), "a%20b%2Bc");
}

TEST_F(StoreAndMail, APictureGoesAlongAsAFileOfItsOwn) {
    Bitmap picture(Vec2i(3, 2), Pixel{255, 201, 74, 255});
    // One pixel off the middle in height makes the picture uneven, so one written upside down
    // would not compare equal.
    picture.At(1, 1) = Pixel{23, 80, 127, 255};
    EmailUtils::OpenEmailComposer("Odd board", "See the picture", picture);
    RunFrames();

    const Files::Path file = platform.files->cacheFolder() / "attachment.png";
    EXPECT_THAT(platform.recordingUrlOpener().opened,
                testing::ElementsAre(testing::EndsWith("&attach=" + PercentEncode(file.string()))));
    // The picture is opaque throughout, so it comes back unchanged.
    EXPECT_EQ(Png::Decode(platform.files->Read(file)), picture);
}

TEST_F(StoreAndMail, WithoutAProgramForLinksOnlyAWarningIsLeft) {
    platform.recordingUrlOpener().canOpen = false;
    EXPECT_FALSE(PlatformUtils::OpenAppPage());
    EmailUtils::OpenEmailComposer("Lost stars", "Nothing to write with");
    RunFrames();

    // Exactly one warning is expected, the composer's. The store page reports its failure through
    // the return value alone.
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("no mail program")));
}

} // namespace
