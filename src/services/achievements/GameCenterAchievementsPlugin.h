#pragma once

#include <map>
#include <string>

#include "host/core/Event.h"
#include "host/scene/Component.h"

/// Where the Apple devices' native side answers what it is asked about achievements. There is one for the
/// whole run, made on first need.
class GameCenterAchievementsPlugin final : public Component {
public:
    static constexpr std::string_view GAMEOBJECT_NAME = "GameCenterAchievementsPlugin";

    /// The percentage of each achievement by its id; null when they could not be loaded.
    using Progress = std::map<std::string, float>;

    /// The one there is, or a new one.
    static Ref<GameCenterAchievementsPlugin> instance();

    Event<const Progress*> GetAchievementsEvent;

    /// Without a native side nothing is answered.
    void LoadAchievements();

    // The native side's answers.

    /// An object from achievement id to progress. A progress that is no number counts as 0.
    void OnGetAchievements(const std::string& json);
    void OnGameCenterDisabledError();
    void OnLoadAchievementsError();

private:
    void OnDestroy() override;
};
