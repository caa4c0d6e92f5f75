/*
 * Follows a picture attached to a letter through its life: written as an opaque PNG into the cache
 * folder, left there for the mail program, and deleted again. Creating and destroying both refuse
 * names and paths outside their own ground with an ArgumentException, which protects files such as
 * a save. The last test goes through the mail composer, which must clean up after itself when no
 * program takes the letter.
 */
#include "host/core/Exceptions.h"
#include "host/graphics/Png.h"
#include "host/platform/Files.h"
#include "shell/RegisterTypes.h"
#include "shell/support/EmailUtils.h"
#include "shell/support/ImageAttachmentUtils.h"
#include "support/HostTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ImageAttachmentUtilsTest : public HostTest {
protected:
    ImageAttachmentUtilsTest() : HostTest(RegisterShellTypes) {
        // Not square, and see-through in one corner, as a screenshot of a view can be.
        picture.At(0, 0) = {200, 100, 50, 0};
        picture.At(2, 1) = {10, 20, 30, 128};
    }

    Files& files() const { return *platform.files; }

    // Three by two pixels of one opaque colour, of which the constructor changes two.
    Bitmap picture{{3, 2}, {40, 160, 200, 255}};
};

TEST_F(ImageAttachmentUtilsTest, TheAttachmentIsAnOpaquePngInTheCacheFolderUntilItIsDestroyed) {
    const std::filesystem::path path = ImageAttachmentUtils::CreateTempImage(picture, "harbour");
    EXPECT_EQ(path, files().cacheFolder() / "harbour.png");

    const Bitmap written = Png::Decode(files().Read(path));
    ASSERT_EQ(written.size(), picture.size());
    // The file decodes to exactly what CreateImage returns, so transparency is settled before
    // encoding and PNG loses nothing.
    EXPECT_EQ(written, ImageAttachmentUtils::CreateImage(picture));
    EXPECT_EQ(written.At(0, 0), (Pixel{200, 100, 50, 255})) << "The colour stays; the transparency goes";
    // Alpha 128 becomes 255 while 10, 20, 30 stay as they are: the colour is not blended with any
    // background.
    EXPECT_EQ(written.At(2, 1), (Pixel{10, 20, 30, 255}));

    ImageAttachmentUtils::DestroyAttachment(path);
    EXPECT_FALSE(files().Exists(path));
    // Destroying twice, or with an empty path, passes quietly, so cleaning up needs no check
    // beforehand.
    ImageAttachmentUtils::DestroyAttachment(path);
    ImageAttachmentUtils::DestroyAttachment({});
}

TEST_F(ImageAttachmentUtilsTest, NothingOutsideTheCacheFolderIsWrittenOrDeleted) {
    for (const std::string_view name : {"", ".", "..", "../save", "a/b", "a\\b"})
        EXPECT_THROW(ImageAttachmentUtils::CreateTempImage(picture, name), ArgumentException) << name;

    const std::filesystem::path save = files().dataFolder() / "json_save.png";
    files().Write(save, Png::Encode(picture));
    // Each path fails for a different reason: the save is a PNG in the wrong folder, the second is
    // the cache folder itself, and the notes lie in the right folder but are no PNG.
    for (const std::filesystem::path& path :
         {save, files().cacheFolder(), files().cacheFolder() / "notes.txt"})
        EXPECT_THROW(ImageAttachmentUtils::DestroyAttachment(path), ArgumentException) << path;
    EXPECT_TRUE(files().Exists(save));
}

TEST_F(ImageAttachmentUtilsTest, ALetterThatNoMailProgramTookLeavesNoPictureBehind) {
    const std::filesystem::path attachment = files().cacheFolder() / "attachment.png";

    EmailUtils::OpenEmailComposer("Stuck", "Look", picture);
    RunFrames();
    ASSERT_THAT(platform.recordingUrlOpener().opened, ElementsAre(HasSubstr("&attach=")));
    EXPECT_TRUE(files().Exists(attachment)) << "The mail program reads it when it likes";

    // Both letters use the same file name, and the first one's picture is still there. After the
    // refusal nothing is left under that name.
    platform.recordingUrlOpener().canOpen = false;
    EmailUtils::OpenEmailComposer("Stuck", "Look", picture);
    RunFrames();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("no mail program")));
    EXPECT_FALSE(files().Exists(attachment));
}

} // namespace
