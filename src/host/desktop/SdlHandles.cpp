/*
 * Picks the SDL call that destroys an object by the type of its pointer.
 */
#include "host/desktop/SdlHandles.h"

#include <SDL.h>

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}
