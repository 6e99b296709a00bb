/*
 * Turns picture files and masks into textures in one pixel format. Files are decoded on several
 * threads, but each upload happens on the calling thread, in the order of the files. A failure
 * travels as a null surface, then as a null texture, until `loadTextures` reports it by the file's
 * name.
 */
#include "desktop/drawing/textures.h"

#include "desktop/hush.h"
#include "engine/core/report.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <malloc.h>

#include <algorithm>
#include <deque>
#include <future>
#include <span>

namespace desktop {
namespace {

/// A decoded sprite sheet takes about 11 MB until the renderer has its copy.
constexpr std::size_t mostDecodedAtOnce = 8;

/// The format that renderers draw fastest.
constexpr Uint32 textureFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int bytesPerPixel = 4;

struct Decoded {
    Owned<SDL_Surface> surface;  ///< its pixels are in `textureFormat`, whatever it says itself
    bool isOpaque = true;
};

Decoded decode(const std::filesystem::path& file)
{
    Decoded decoded{Owned<SDL_Surface>(IMG_Load(file.c_str()))};
    Owned<SDL_Surface>& surface = decoded.surface;
    // The loop below needs one known layout, with alpha in the top byte. If the conversion fails,
    // the surface becomes null and counts as not loaded.
    if (surface && surface->format->format != SDL_PIXELFORMAT_ABGR8888)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!surface)
        return decoded;

    // Red and blue change places right here, where SDL would make a second copy of the picture.
    Uint32 commonBits = ~0U;
    // Rows of four-byte pixels follow each other without padding, so one span takes in the whole
    // picture.
    const auto count = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h);
    for (Uint32& pixel : std::span(static_cast<Uint32*>(surface->pixels), count)) {
        commonBits &= pixel;
        pixel = (pixel & 0xff00ff00U) | (pixel >> 16U & 0xffU) | (pixel & 0xffU) << 16U;
    }
    // Only if every alpha was 0xff are the common top bits still 0xff. A single pixel of alpha
    // 0xfe is enough to make the picture not opaque.
    decoded.isOpaque = commonBits >> 24U == 0xffU;
    return decoded;
}

Decoded decodeOnOwnThread(const std::filesystem::path& file)
{
    Decoded decoded = decode(file);
    SDL_TLSCleanup();  // SDL frees its last error by itself only on the threads that it has started
    return decoded;
}

Texture upload(SDL_Renderer& renderer, const void* pixels, int width, int height, engine::TextureFilter filter)
{
    Texture texture;
    texture.handle.reset(SDL_CreateTexture(&renderer, textureFormat, SDL_TEXTUREACCESS_STATIC, width, height));
    texture.width = width;
    texture.height = height;
    if (texture.handle) {
        SDL_UpdateTexture(texture.handle.get(), nullptr, pixels, width * bytesPerPixel);
        SDL_SetTextureScaleMode(texture.handle.get(),
                                filter == engine::TextureFilter::linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return texture;
}

std::shared_ptr<Texture> upload(SDL_Renderer& renderer, const Decoded& decoded, engine::TextureFilter filter)
{
    const SDL_Surface* surface = decoded.surface.get();
    if (surface == nullptr)
        return nullptr;
    auto texture = std::make_shared<Texture>(upload(renderer, surface->pixels, surface->w, surface->h, filter));
    texture->isOpaque = decoded.isOpaque;
    return texture->handle ? texture : nullptr;
}

std::vector<std::shared_ptr<engine::Texture>>
decodeAndUpload(SDL_Renderer& renderer, const std::vector<std::filesystem::path>& files, engine::TextureFilter filter)
{
    // Declared before the futures, so it is destroyed after them, when no thread is decoding any
    // more.
    const Hush hush;
    if (files.size() == 1)
        return {upload(renderer, decode(files.front()), filter)};

    std::deque<std::future<Decoded>> decoding;
    std::vector<std::shared_ptr<engine::Texture>> textures;
    // Each round tops up the queue, waits for its oldest picture and uploads that one. With ten
    // files, eight start at once and the ninth starts after the first upload. Taking results only
    // from the front keeps `textures[i]` matched to `files[i]`, which the reports in
    // `loadTextures` rely on.
    for (auto next = files.begin(); textures.size() < files.size(); decoding.pop_front()) {
        while (next != files.end() && decoding.size() < mostDecodedAtOnce)
            decoding.push_back(std::async(std::launch::async, decodeOnOwnThread, *next++));
        textures.push_back(upload(renderer, decoding.front().get(), filter));
    }
    return textures;
}

}  // namespace

void shareOneHeap()
{
    constexpr int largerThanAnyPicture = 32'000'000;
    // With a single arena, memory that one thread frees can serve another. The two thresholds keep
    // blocks of picture size in the heap instead of mapping and unmapping each one.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largerThanAnyPicture);
    mallopt(M_TRIM_THRESHOLD, 4 * largerThanAnyPicture);
}

Texture makeTexture(SDL_Renderer& renderer, const Mask& mask, engine::TextureFilter filter)
{
    std::vector<Uint32> pixels(mask.coverage.size());
    // The parameter widens the byte to unsigned before the shift. A coverage of 128 becomes
    // 0x80ffffff, half transparent white.
    std::ranges::transform(mask.coverage, pixels.begin(), [](Uint32 covered) { return covered << 24U | 0xffffffU; });
    return upload(renderer, pixels.data(), mask.width, mask.height, filter);
}

std::vector<std::shared_ptr<engine::Texture>>
loadTextures(SDL_Renderer& renderer, const std::vector<std::filesystem::path>& files, engine::TextureFilter filter)
{
    IMG_Init(IMG_INIT_PNG);  // or the threads would race to do it
    auto textures = decodeAndUpload(renderer, files, filter);
    malloc_trim(0);  // or the heap would keep the last decoded pictures' memory for good
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!textures[i])
            engine::reportFailure(fmt::format("the picture {} cannot be loaded", files[i].string()));
    return textures;
}

}  // namespace desktop
