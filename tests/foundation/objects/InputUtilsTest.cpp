#include "foundation/RegisterTypes.h"
#include "foundation/objects/InputUtils.h"
#include "support/HostTest.h"

using namespace InputUtils;
using Kind = InputEvent::Kind;

namespace {

/// An image 200 across in the middle of the screen, with room around it.
class InputUtilsTest : public HostTest {
protected:
    static constexpr Vec2 OnImage{540, 960}, Clear{100, 100}, Elsewhere{900, 300};

    InputUtilsTest() : HostTest(RegisterFoundationTypes) {
        Spawn(
            "components: {Canvas: {}}\nchildren: [{name: Target, components: {RectTransform: {size: 200}, "
            "Image: {}}}]");
        RunFrames();
    }

    void Touch(Kind kind, int finger, Vec2 position) {
        Send({.kind = kind, .position = position, .id = finger});
    }
    void Mouse(Kind kind, int button, Vec2 position) {
        Send({.kind = kind, .position = position, .id = button});
    }
};

TEST_F(InputUtilsTest, EveryMouseButtonCountsAsAPointerButOnlyTheLeftIsPrimary) {
    for (const int button : {0, 1, 2}) {
        SCOPED_TRACE(button);
        const bool isLeft = button == 0;

        Mouse(Kind::MouseDown, button, Clear);
        EXPECT_TRUE(IsAnyPointerDown());
        EXPECT_EQ(IsPrimaryPointerDown(), isLeft);
        EXPECT_EQ(IsPrimaryPointerDownAndClearFromUI(), isLeft);
        EXPECT_EQ(GetPrimaryPointerPosition(), Clear);

        RunFrames();
        EXPECT_FALSE(IsAnyPointerDown());
        EXPECT_TRUE(IsAnyPointerHeld());
        // The mouse has no phase between down and up.
        EXPECT_FALSE(IsPrimaryPointer(TouchPhase::Stationary));
        EXPECT_FALSE(IsPrimaryPointer(TouchPhase::Moved));

        Mouse(Kind::MouseUp, button, Elsewhere);
        EXPECT_TRUE(IsAnyPointerUp());
        EXPECT_EQ(IsPrimaryPointerUp(), isLeft);
        EXPECT_FALSE(IsAnyPointerHeld());
        EXPECT_EQ(GetPrimaryPointerPosition(), Elsewhere);

        RunFrames();
        EXPECT_FALSE(IsAnyPointerUp());
        EXPECT_FALSE(IsPrimaryPointerUp());
    }
}

TEST_F(InputUtilsTest, TheMouseOverAGraphicIsNotClearFromUI) {
    Mouse(Kind::MouseMove, 0, OnImage);
    EXPECT_FALSE(IsPrimaryPointerClearFromUI());
    Mouse(Kind::MouseDown, 0, OnImage);
    EXPECT_TRUE(IsPrimaryPointerDown());
    EXPECT_FALSE(IsPrimaryPointerDownAndClearFromUI());
    Mouse(Kind::MouseUp, 0, OnImage);
    Mouse(Kind::MouseMove, 0, Clear);
    EXPECT_TRUE(IsPrimaryPointerClearFromUI());
}

TEST_F(InputUtilsTest, ThePrimaryPointerIsTheOldestTouch) {
    Touch(Kind::TouchDown, 4, Clear);
    EXPECT_TRUE(IsPrimaryPointerDown());
    EXPECT_TRUE(IsPrimaryPointerDownAndClearFromUI());
    EXPECT_EQ(GetPrimaryPointerPosition(), Clear);

    RunFrames();
    EXPECT_TRUE(IsPrimaryPointer(TouchPhase::Stationary));
    EXPECT_TRUE(IsAnyPointerHeld());
    EXPECT_FALSE(IsAnyPointerDown());

    // A second finger, on the image, is down but not primary.
    Touch(Kind::TouchDown, 7, OnImage);
    EXPECT_TRUE(IsAnyPointerDown());
    EXPECT_FALSE(IsPrimaryPointerDown());
    EXPECT_TRUE(IsPrimaryPointerClearFromUI());
    EXPECT_EQ(GetPrimaryPointerPosition(), Clear);

    Touch(Kind::TouchMove, 4, Elsewhere);
    EXPECT_TRUE(IsPrimaryPointer(TouchPhase::Moved));
    EXPECT_EQ(GetPrimaryPointerPosition(), Elsewhere);

    Touch(Kind::TouchUp, 7, OnImage);
    EXPECT_TRUE(IsAnyPointerUp());
    EXPECT_FALSE(IsPrimaryPointerUp());
    EXPECT_TRUE(IsAnyPointerHeld());

    Touch(Kind::TouchUp, 4, Elsewhere);
    EXPECT_TRUE(IsPrimaryPointerUp());
    EXPECT_FALSE(IsAnyPointerHeld());
}

TEST_F(InputUtilsTest, AFingerOnAGraphicIsNotClearFromUI) {
    Touch(Kind::TouchDown, 2, OnImage);
    EXPECT_TRUE(IsPrimaryPointerDown());
    EXPECT_FALSE(IsPrimaryPointerClearFromUI());
    EXPECT_FALSE(IsPrimaryPointerDownAndClearFromUI());
}

// The mouse is not asked while the last pointer used was a finger.
TEST_F(InputUtilsTest, WithTouchAndNoFingerDownThereIsNoPrimaryPointer) {
    Touch(Kind::TouchDown, 1, Elsewhere);
    Touch(Kind::TouchUp, 1, Elsewhere);
    RunFrames();

    EXPECT_EQ(GetPrimaryPointerPosition(), Vec2(0, 0));
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                   TouchPhase::Ended, TouchPhase::Cancelled}) {
        EXPECT_FALSE(IsPrimaryPointer(phase)) << static_cast<int>(phase);
    }
    EXPECT_FALSE(IsPrimaryPointerClearFromUI());
    EXPECT_FALSE(IsAnyPointerDown());
    EXPECT_FALSE(IsAnyPointerHeld());
    EXPECT_FALSE(IsAnyPointerUp());
}

} // namespace
