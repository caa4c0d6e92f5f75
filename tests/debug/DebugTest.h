#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "debug/menu/DebugMenu.h"
#include "host/scene/SceneObject.h"
#include "support/HostTest.h"

class LocalUser;
class LocalUserNode;
class OfflineDebugService;
class ViewManager;

/// The real game on its home screen, with the developer menu's types, and a debug service once a test asks
/// for one: the game itself registers none.
class DebugTest : public HostTest {
protected:
    DebugTest();
    ~DebugTest() override;

    void TearDown() override;

    IServiceLocator& locator() const;
    ViewManager& views() const;
    LocalUser& user() const;
    LocalUserNode& saved() const;

    /// Registers the offline one, as a build for developers would.
    void RegisterDebugService();

    /// Shows the menu, with its first tab open.
    Ref<DebugMenu> OpenMenu();

    /// Taps a tab of the open menu by its name ("LevelsTab"), and lets its page start.
    void OpenTab(std::string_view name);

    /// The entry of that class on the object of that name in the open menu, active or not.
    template <class T>
    T& Entry(std::string_view objectName) const;

    /// A component of the open menu's object at that path below its panel's content
    /// ("PlayerPage/Coins/Count").
    template <class T>
    T& Part(std::string_view path) const {
        const Ref<SceneObject> found = menu->object().Find("Panel/Content/" + std::string(path));
        if (!found) throw ArgumentException("the menu has nothing at " + std::string(path));
        return *found->GetComponent<T>();
    }

    bool RunUntil(const std::function<bool()>& done, double seconds = 10);

    Ref<DebugMenu> menu;

private:
    std::unique_ptr<OfflineDebugService> debugService_;
};

template <class T>
T& DebugTest::Entry(std::string_view objectName) const {
    for (const Ref<T>& found : menu->object().GetComponentsInChildren<T>(Inactive::Include)) {
        if (found->object().name() == objectName) return *found;
    }
    throw ArgumentException(std::string("the menu has no such entry on ") + std::string(objectName));
}
