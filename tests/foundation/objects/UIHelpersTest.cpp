#include "foundation/RegisterTypes.h"
#include "foundation/objects/UIHelpers.h"
#include "support/HostTest.h"

using testing::ElementsAre;

namespace {

enum class Quality { Low, Medium, High };
ENUM_NAMES(Quality, Low, Medium, High)

class UIHelpersTest : public HostTest {
protected:
    UIHelpersTest() : HostTest(RegisterFoundationTypes) {}
};

TEST_F(UIHelpersTest, DropdownOptionsAreReplacedAndSelectedSilently) {
    const Ref<Dropdown> dropdown =
        Spawn("components: {Canvas: {}}\nchildren: [{name: Menu}]")->Find("Menu")->AddComponent<Dropdown>();
    int changes = 0;
    dropdown->onValueChanged.Subscribe(dropdown, [&](int) { ++changes; });

    UIHelpers::SetupDropdownOptions(*dropdown, 2, {"Tea", "Coffee", "Cocoa", "Water"});
    EXPECT_THAT(dropdown->options(), ElementsAre("Tea", "Coffee", "Cocoa", "Water"));
    EXPECT_EQ(dropdown->value(), 2);

    UIHelpers::SetupDropdownOptions(*dropdown, Quality::Medium);
    EXPECT_THAT(dropdown->options(), ElementsAre("Low", "Medium", "High"));
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(changes, 0);
}

} // namespace
