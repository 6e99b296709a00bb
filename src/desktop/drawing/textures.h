#pragma once

#include "desktop/drawing/mask.h"
#include "desktop/sdl.h"
#include "engine/host/graphics.h"

#include <filesystem>

namespace desktop {

/// Pixels that the renderer holds. It must not outlive the renderer.
struct Texture : engine::Texture {
    engine::PixelRect pixels() const override { return {0, 0, width, height}; }

    Owned<SDL_Texture> handle;  ///< null if the renderer refused it, as it does one that is too large
    int width = 0;
    int height = 0;
    bool isOpaque = false;
};

/// Lets the memory of a decoded picture serve for the next picture or texture, on whichever thread, since getting fresh
/// pages from the system can take longer than decoding. Call it before any thread is started.
void shareOneHeap();

/// White, with the mask as its opacity.
Texture makeTexture(SDL_Renderer& renderer, const Mask& mask, engine::TextureFilter filter);

/// Decodes a few files at a time, each on a thread of its own. One that cannot be loaded is reported and gives null.
std::vector<std::shared_ptr<engine::Texture>>
loadTextures(SDL_Renderer& renderer, const std::vector<std::filesystem::path>& files, engine::TextureFilter filter);

}  // namespace desktop
