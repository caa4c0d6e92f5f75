/*
 * Asks the platform's Game Center bridge for achievements and passes the answer to the listeners
 * of GetAchievementsEvent. A JSON object becomes a map from id to progress, while an answer of
 * another shape, a load error or a disabled Game Center is raised as null. The component sits on
 * an object of its own that outlives scene changes, and livePlugin leads back to it.
 */
#include "services/achievements/GameCenterAchievementsPlugin.h"

#include <charconv>

#include "foundation/json/Json.h"
#include "host/core/HostLocal.h"
#include "host/core/Log.h"
#include "host/platform/GameCenterBridge.h"
#include "host/platform/Platform.h"
#include "host/scene/SceneObject.h"

namespace {

constinit HostLocal<Ref<GameCenterAchievementsPlugin>> livePlugin;

/// A decimal number, perhaps with spaces around it; 0 for anything else.
float ParseProgress(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Empty or blank text has no first character to trim to.
    if (first == text.npos) return 0;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // std::from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to reach the end of the text: "12.5" gives 12.5, but "12.5%" gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

float ProgressOf(const Corvantine::JsonText::JsonValue& value) {
    return value.Visit([](const auto& held) -> float {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::string>) {
            // Numbers are accepted as text too, so "40" and 40 come to the same.
            return ParseProgress(held);
        } else if constexpr (std::is_arithmetic_v<Held> && !std::is_same_v<Held, bool>) {
            return static_cast<float>(held);
        } else {
            return 0;
        }
    });
}

} // namespace

Ref<GameCenterAchievementsPlugin> GameCenterAchievementsPlugin::instance() {
    if (!*livePlugin) {
        const Ref<SceneObject> object = SceneObject::Create(std::string(GAMEOBJECT_NAME));
        object->KeepAcrossScenes();
        *livePlugin = object->AddComponent<GameCenterAchievementsPlugin>();
    }
    return *livePlugin;
}

void GameCenterAchievementsPlugin::LoadAchievements() {
    GameCenterBridge* const bridge = Platform::Get().gameCenter.get();
    if (!bridge) return;
    // The callbacks hold this reference and test it before use, as the component may be gone by
    // the time an answer comes.
    const Ref<GameCenterAchievementsPlugin> self = this;
    bridge->LoadAchievements({
        .onAchievements =
            [self](const std::string& json) {
                if (self) self->OnGetAchievements(json);
            },
        .onGameCenterDisabled =
            [self] {
                if (self) self->OnGameCenterDisabledError();
            },
        .onLoadError =
            [self] {
                if (self) self->OnLoadAchievementsError();
            },
    });
}

void GameCenterAchievementsPlugin::OnGetAchievements(const std::string& json) {
    const Corvantine::JsonText::JsonValue answer = Corvantine::JsonText::Json::Deserialize(json);
    const auto* const members = answer.As<Corvantine::JsonText::JsonObject>();
    if (!members) {
        Log::Warning("[GameCenterAchievementsPlugin.OnGetAchievements] The achievements are no JSON object.");
        return OnLoadAchievementsError();
    }
    Progress progress;
    for (const auto& member : *members) progress[member.key] = ProgressOf(member.value);
    // The map lives only for this call, so a listener that needs it for longer has to copy it.
    GetAchievementsEvent.Raise(&progress);
}

void GameCenterAchievementsPlugin::OnGameCenterDisabledError() {
    GetAchievementsEvent.Raise(nullptr);
}

void GameCenterAchievementsPlugin::OnLoadAchievementsError() {
    GetAchievementsEvent.Raise(nullptr);
}

void GameCenterAchievementsPlugin::OnDestroy() {
    // Only the registered plugin clears the entry, after which instance() makes a new one.
    if (*livePlugin == this) *livePlugin = nullptr;
}
