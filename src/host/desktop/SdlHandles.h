/*
 * Gives SDL objects a single owner that destroys them, without including SDL's own header here.
 */
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;
