/*
 * Checks that mail and store addresses escape each field, and that opening reports failure.
 */
#include "host/platform/Links.h"
#include "support/HostTest.h"

using Links = HostTest;

TEST_F(Links, NoFieldCanBreakOutOfItsPlaceInTheUrl) {
    EXPECT_TRUE(ComposeMail({"a?cc=x@b.org", "Q&A + é", "one\ntwo\r\n#3", "/p/a b.png"}).TakeResult());
    EXPECT_TRUE(OpenStorePage("org.game&x=1"));

    // Both \"\\n\" and \"\\r\\n\" become one %0D%0A, while the @ of the address stays as it is.
    EXPECT_THAT(platform.recordingUrlOpener().opened,
                testing::ElementsAre("mailto:a%3Fcc%3Dx@b.org?subject=Q%26A%20%2B%20%C3%A9"
                                     "&body=one%0D%0Atwo%0D%0A%233&attach=%2Fp%2Fa%20b.png",
                                     "market://details?id=org.game%26x%3D1"));

    platform.recordingUrlOpener().canOpen = false;
    EXPECT_FALSE(ComposeMail({}).TakeResult());
}
