#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "host/desktop/SdlHandles.h"
#include "host/graphics/DrawList.h"
#include "host/platform/Display.h"

class SdlFrontBuffer;
class SdlPainter;
struct SDL_Rect;
union SDL_Event;

struct SdlDisplayOptions {
    std::string title;
    Vec2i screenSize{0, 0};

    /// By default the screen's size, made smaller if the desktop has no room for it.
    std::optional<Vec2i> windowSize;

    /// Draws in the same way, but needs no desktop and shows nothing.
    bool isOffscreen = false;
};

/// A resizable window that shows the game's screen as large as it fits, with bars, at the window's real
/// resolution. It keeps SDL's video and events running for as long as it lives.
class SdlDisplay final : public Display {
public:
    /// Throws, with one line for the player, when there is nothing to draw on or with.
    explicit SdlDisplay(const SdlDisplayOptions& options);
    ~SdlDisplay() override;

    Vec2i screenSize() const override { return screenSize_; }
    float pixelScale() const override { return fit_.scale; }
    bool isShowing() const override;
    void Present(const DrawList& list) override;
    Bitmap Capture(const DrawList& list) override;

    void SetIcon(Bitmap icon);

    /// From the window's own units with y down, as in SDL's events. The bars lie beyond the screen.
    Vec2 WindowToScreen(Vec2 point) const;
    Vec2i windowSize() const;

private:
    struct Video {
        explicit Video(bool isOffscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    /// Where the screen lies in the window, in real pixels from its top left.
    struct Fit {
        Vec2i output{0, 0};
        Vec2i corner{0, 0};
        float scale = 1;

        bool operator==(const Fit&) const = default;
    };

    /// What `painter_` gives to be shown.
    void Show(std::span<const SDL_Rect> areas, bool isResized);
    static int WatchEvent(void* display, SDL_Event* event);
    Fit MeasureFit() const;

    Vec2i screenSize_;
    Video video_;
    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Renderer> renderer_;
    std::unique_ptr<SdlFrontBuffer> frontBuffer_;
    std::unique_ptr<SdlPainter> painter_;
    Fit fit_;

    /// Set by the window's events, after which it must be filled again.
    bool isDamaged_ = true;
};
