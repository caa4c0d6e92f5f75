#pragma once

#include <functional>
#include <string_view>

#include "foundation/Names.h"
#include "support/HostTest.h"

class DecorationAreaController;
class DecorationAreaItem;
class DecorationAreaItemDescription;
class DecorationAreaTaskDescription;
class HomeScreen;
class LocalUser;
class LocalUserNode;
class View;
class ViewManager;

/// The real game, started as for a new player, on its home screen with the first area of the harbour loaded.
class HomeTest : public HostTest {
protected:
    HomeTest();

    /// Starts the game on the data that the last run left, and runs until its home screen shows an area.
    void StartAtHome();

    /// Stops the game before anything that the test holds goes.
    void TearDown() override;

    IServiceLocator& locator() const;
    ViewManager& views() const;
    LocalUser& user() const;
    LocalUserNode& saved() const;
    DecorationAreaController& controller() const;

    /// Empty once the screen has gone.
    Ref<HomeScreen> home() const;

    /// The area that the home screen shows.
    DecorationAreaItem& area() const;

    /// What all the tasks of the area on show cost together.
    int StarsForTheArea() const;

    /// A shipped area, by its asset's name.
    const DecorationAreaItemDescription& Area(std::string_view name) const;
    const DecorationAreaTaskDescription& Task(int index) const;

    /// Sets the player's count of an item in both records, as if earned long ago.
    void GiveBoth(int itemId, int count);
    int Count(int itemId) const;
    int SavedCount(int itemId) const;

    /// Runs frames until `done` holds, for at most that much game time; says whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10);

    /// Taps the object of that name, or with that end to its path, as a finger would.
    void TapOn(std::string_view name);

    /// An active view of that class, or empty.
    template <class T>
    Ref<T> Active() const;
};

#include "shell/views/ViewManager.h"

template <class T>
Ref<T> HomeTest::Active() const {
    return views().FindView<T>(true);
}
