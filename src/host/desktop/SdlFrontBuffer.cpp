#include "host/desktop/SdlFrontBuffer.h"

#include <cstring>
#include <string_view>

#include <SDL_syswm.h>

namespace {

// The X11 GL's own calls, looked up at run time: SDL loads the GL library itself, and a desktop without it
// must still start.
using QueryExtensionsString = const char* (*)(Display*, int screen);
using CopySubBuffer = void (*)(Display*, unsigned long drawable, int x, int y, int width, int height);

/// Set by `CatchError` while a copy is checked. Only the main thread shows frames.
bool hasFailed = false;

int CatchError(Display*, XErrorEvent*) {
    hasFailed = true;
    return 0;
}

bool HasExtension(std::string_view extensions, std::string_view name) {
    for (std::size_t at = extensions.find(name); at != std::string_view::npos;
         at = extensions.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' '))
            return true;
    }
    return false;
}

} // namespace

struct SdlFrontBuffer::Native {
    Display* display;
    ::Window window;
    SDL_Window& sdlWindow;
    CopySubBuffer copy;
};

std::unique_ptr<SdlFrontBuffer> SdlFrontBuffer::For(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    // SDL may be told to use EGL on X11, and then the window is no GLX drawable.
    if (SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) return nullptr;

    const auto query =
        reinterpret_cast<QueryExtensionsString>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const char* const extensions =
        query ? query(info.info.x11.display, DefaultScreen(info.info.x11.display)) : nullptr;
    if (!extensions || !HasExtension(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!copy) return nullptr;
    return std::unique_ptr<SdlFrontBuffer>(new SdlFrontBuffer(
        std::make_unique<Native>(info.info.x11.display, info.info.x11.window, window, copy)));
}

SdlFrontBuffer::SdlFrontBuffer(std::unique_ptr<Native> native) : native_(std::move(native)) {}

SdlFrontBuffer::~SdlFrontBuffer() = default;

bool SdlFrontBuffer::Show(SDL_Renderer& renderer, std::span<const SDL_Rect> areas) {
    SDL_RenderFlush(&renderer);
    int height = 0;
    SDL_GL_GetDrawableSize(&native_->sdlWindow, nullptr, &height);

    // Without a handler of its own, Xlib ends the program at the first error.
    XSync(native_->display, False);
    hasFailed = false;
    const auto previous = XSetErrorHandler(CatchError);
    // The GL counts from the bottom left.
    for (const SDL_Rect& area : areas)
        native_->copy(native_->display, native_->window, area.x, height - area.y - area.h, area.w, area.h);
    XSync(native_->display, False);
    XSetErrorHandler(previous);
    return !hasFailed;
}
