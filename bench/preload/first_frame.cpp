// Preloaded into the game, this ends it as soon as it has shown one frame, so that its launch can be timed from
// outside.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    std::_Exit(EXIT_SUCCESS);
}
