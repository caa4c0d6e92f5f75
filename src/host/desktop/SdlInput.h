#pragma once

#include "host/platform/InputSource.h"

class SdlDisplay;
union SDL_Event;

/// The window's events. SDL makes a quit event of SIGINT and SIGTERM too.
class SdlInput final : public InputSource {
public:
    explicit SdlInput(const SdlDisplay& display);

    std::optional<InputEvent> Poll() override;

private:
    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateWindowEvent(const SDL_Event& event);
    std::optional<InputEvent> TranslateMouseButton(const SDL_Event& event) const;
    InputEvent TranslateFinger(InputEvent::Kind kind, const SDL_Event& event) const;

    const SdlDisplay& display_;

    /// The second of two events that one of SDL's stands for.
    std::optional<InputEvent> next_;
};
