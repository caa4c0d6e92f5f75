/*
 * Wakes a ConnectionValidator on an inactive scene object, so that its menu, button and address
 * are in place before it starts, and then checks the menu, the retry button and the static
 * connected flag. One test gives it no address to probe; the other goes from offline to online
 * against a loopback server. Both end with the validator gone once frames have run.
 */
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "host/ui/controls/Button.h"
#include "services/ServicesTest.h"
#include "services/web/ConnectionValidator.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

namespace {

class ConnectionValidatorTest : public ServicesTest {
protected:
    Ref<ConnectionValidator> Wake(const std::string& probeUrl) {
        const Ref<SceneObject> object = SceneObject::Create("Validator");
        // Activating the object is what wakes the component. Were it active from the start, the
        // validator would wake inside AddComponent, before its menu, button and address are set.
        object->SetActive(false);
        menu = SceneObject::Create("Offline", object);
        const Ref<ConnectionValidator> validator = object->AddComponent<ConnectionValidator>();
        validator->connectionErrorMenu = menu;
        validator->retryButton = menu->AddComponent<Button>();
        validator->probeUrl = probeUrl;
        object->SetActive(true);
        return validator;
    }

    Ref<SceneObject> menu;
};

TEST_F(ConnectionValidatorTest, WithNothingToProbeItShowsTheMenuAndTakesItselfAwayAsItWakes) {
    const Ref<ConnectionValidator> validator = Wake("");
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_TRUE(validator->retryButton->interactable());
    EXPECT_FALSE(ConnectionValidator::IsConnected());
    RunFrames();
    // The Ref turns false when the component is destroyed, so this checks its removal.
    EXPECT_FALSE(validator);
    EXPECT_FALSE(ConnectionValidator::IsConnected());
}

TEST_F(ConnectionValidatorTest, ATryAgainProbesTheAddressOnlyWhileThereIsANetwork) {
    LoopbackServer server;
    server.Serve("/ping", {});
    platform.scriptedDevice().isOnline = false;
    const Ref<ConnectionValidator> validator = Wake(server.UrlOf("/ping"));
    EXPECT_TRUE(menu->activeSelf()) << "No network: the menu shows at once";

    platform.scriptedDevice().isOnline = true;
    validator->OnRetryClick();
    EXPECT_FALSE(validator->retryButton->interactable()) << "It rests while the probe is out";
    EXPECT_FALSE(validator->connected());
    ASSERT_TRUE(Eventually([&] { return !server.requests().empty(); }));
    EXPECT_EQ(server.requests().at(0).method, "HEAD");
    EXPECT_EQ(server.requests().at(0).path, "/ping");
    RunFrames();
    EXPECT_FALSE(validator) << "Gone before the answer could come";
}

} // namespace
