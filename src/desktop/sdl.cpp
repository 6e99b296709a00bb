/*
 * Hands SDL's objects back to the matching destroy calls and pairs each successful subsystem start
 * with one quit.
 */
#include "desktop/sdl.h"

#include <SDL.h>

namespace desktop {

void SdlDeleter::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

Subsystem::Subsystem(std::uint32_t flag) : flag(flag), running(SDL_InitSubSystem(flag) == 0) {}

Subsystem::~Subsystem()
{
    if (running)
        SDL_QuitSubSystem(flag);
    // `SDL_Quit` ends everything, so it waits until no subsystem is left running.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

}  // namespace desktop
