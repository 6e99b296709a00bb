/*
 * Draws textures, rounded boxes and lines of text onto an SDL renderer, fitted to the output with
 * black bars where the proportions differ. A frame starts with clear, which works out the view
 * that all later calls place things by. Texts and shapes are rasterised as colourless masks, kept
 * in caches, and tinted as they are copied. Plain rectangles go to fill and everything else ends
 * in copy, and what lies outside the view is dropped.
 */
#include "desktop/drawing/painter.h"

#include "desktop/drawing/viewport.h"

#include <SDL.h>

#include <array>

namespace desktop {
namespace {

using engine::Color;
using engine::PixelRect;
using engine::Rect;
using engine::TextureFilter;
using engine::Transform;
using engine::Vec2;

// Shares outside 0 to 1 are clamped, so an overbright colour does not wrap round to a dark one;
// 0.5 becomes 128.
Uint8 toByte(double share)
{
    return static_cast<Uint8>(std::lround(std::clamp(share, 0.0, 1.0) * 255));
}

/// Halves go up, and by a margin, so that two edges a rounding error apart land on the same pixel.
double snapped(double pixels)
{
    // 10.4995 and 10.5 both give 11, while 10.498 gives 10.
    return std::floor(pixels + 0.501);
}

Vec2 snapped(Vec2 pixels)
{
    return {snapped(pixels.x), snapped(pixels.y)};
}

// Moves each edge by itself and lets the size follow, so boxes that share an edge still share it.
// From 0.4 to 2.6 becomes 0 to 3.
Rect snapped(const Rect& pixels)
{
    return {snapped(pixels.left), snapped(pixels.top), snapped(pixels.right), snapped(pixels.bottom)};
}

SDL_FRect toSdl(const Rect& rect)
{
    return {static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.size().x),
            static_cast<float>(rect.size().y)};
}

Vec2 magnitudes(Vec2 vector)
{
    return {std::abs(vector.x), std::abs(vector.y)};
}

/// The next scale up on a coarse ladder, so that what grows or pulses is not rasterised anew for every frame.
double rasterScale(Vec2 scale)
{
    constexpr double rungsPerDoubling = 4;
    // A scale of 1.1 goes up to 2^(1/4), about 1.19, while 1 and 2 stay as they are. Rounding up
    // means that a mask is shrunk a little when drawn and not blown up. A scale of 0 gives 0, so
    // callers that divide by the result first turn away what has no size.
    const double larger = std::max(std::abs(scale.x), std::abs(scale.y));
    return std::exp2(std::ceil(std::log2(larger) * rungsPerDoubling) / rungsPerDoubling);
}

bool isSoftwareRenderer(SDL_Renderer& renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// A stretch along one axis of a mask, and the pixels that it is spread over.
struct Slice {
    int source;
    int sourceLength;
    int target;
    int targetLength;
};

/// The two ends as they are, and the one pixel between them stretched to make up the length.
std::array<Slice, 3> slices(int maskLength, int length)
{
    // A mask of 21 over a length of 100 gives ends of 10 and one pixel stretched to 80. An even
    // mask has two pixels in the middle, and comes up only where mask and length are equal and
    // nothing is stretched.
    const int end = (maskLength - 1) / 2;
    return {{{0, end, 0, end},
             {end, maskLength - 2 * end, end, length - 2 * end},
             {maskLength - end, end, length - end, end}}};
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const Rect& screen, const std::filesystem::path& resourceFolder)
    : renderer(renderer),
      isSoftware(isSoftwareRenderer(renderer)),
      screen(screen),
      resourceFolder(resourceFolder),
      fonts(resourceFolder)
{}

std::vector<std::shared_ptr<engine::Texture>> Painter::loadTextures(const std::vector<std::string>& files)
{
    std::vector<std::filesystem::path> paths;
    paths.reserve(files.size());
    for (const std::string& file : files)
        paths.push_back(resourceFolder / file);
    // Without the namespace the name would mean this method, which hides the free function.
    return desktop::loadTextures(renderer, paths, pictureFilter);
}

// Has to come before any drawing of a frame, since view and viewPixels are set here and nowhere
// else in this code. They are worked out each time, so a resized window is followed from the next
// frame on.
void Painter::clear(Color background)
{
    texts.beginFrame();
    uprightShapes.beginFrame();
    transformedShapes.beginFrame();

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    const Vec2 output{static_cast<double>(width), static_cast<double>(height)};
    view = fitInto(screen, output);
    viewPixels = snapped(view.enclose(screen));

    // Compared after snapping, so that a rounding error in the fit does not count as a bar.
    const bool hasBars = viewPixels.size() != output;
    const Color cleared = hasBars ? engine::black : background;
    // A clip left from a frame with bars would cut into one without.
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderDrawColor(&renderer, toByte(cleared.r), toByte(cleared.g), toByte(cleared.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
    // The whole output is black by now. The clip keeps later drawing off the bars, and the
    // background is filled in between them.
    if (hasBars) {
        const SDL_Rect clip{static_cast<int>(viewPixels.left), static_cast<int>(viewPixels.top),
                            static_cast<int>(viewPixels.size().x), static_cast<int>(viewPixels.size().y)};
        SDL_RenderSetClipRect(&renderer, &clip);
        fill(viewPixels, background);
    }
}

void Painter::drawTexture(const engine::Texture& texture, const PixelRect& part, const Rect& box,
                          const Transform& transform, Color tint)
{
    // The cast is unchecked, so the texture must be of this module's own type, as those from
    // loadTextures are.
    copy(static_cast<const Texture&>(texture), part, box, view.nest(transform), tint);
}

void Painter::drawRect(const Rect& box, const engine::Paint& paint, const Transform& transform)
{
    const Transform toPixels = view.nest(transform);
    // An invisible stroke counts as none, so it neither widens the box nor keeps a plain rectangle
    // from the short way below.
    const double strokeWidth = paint.stroke.a > 0 ? paint.strokeWidth : 0;
    // The stroke lies astride the edge: one of 4 reaches 2 beyond the box on each side.
    const Rect outerBox = box.grown(strokeWidth / 2);
    const Rect pixels = toPixels.enclose(outerBox);
    if (!isInView(pixels))
        return;
    if (toPixels.rotation == 0 && paint.cornerRadius == 0 && strokeWidth == 0) {
        fill(snapped(pixels), paint.fill);
        return;
    }

    const Vec2 stretch = magnitudes(toPixels.scale);
    // Without rotation and with equal stretch the shape can be rasterised at its final size.
    // Mirroring makes no difference to it, so only magnitudes count.
    const bool isUpright = toPixels.rotation == 0 && stretch.x == stretch.y;
    const double scale = isUpright ? stretch.x : view.scale.x * rasterScale(transform.scale);
    const Vec2 size = snapped(outerBox.size() * scale);
    // The fill comes first, so that the stroke lies on top. Each has a mask of its own, and as the
    // colour is not part of the shape, fading it needs no new one.
    for (const auto& [layer, color] :
         {std::pair{RoundedBox::Layer::fill, paint.fill}, std::pair{RoundedBox::Layer::stroke, paint.stroke}}) {
        const RoundedBox shape{layer, std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)),
                               paint.cornerRadius * scale, strokeWidth * scale};
        if (color.a <= 0 || (layer == RoundedBox::Layer::stroke && strokeWidth == 0))
            continue;
        // The size was rounded, so the corner is worked out from the centre to keep the box in
        // place, then put on a whole pixel.
        if (isUpright)
            drawUpright(shape, snapped(pixels.centre() - size / 2), color);
        else
            drawTransformed(shape, outerBox, toPixels, color);
    }
}

void Painter::drawText(const std::string& line, const engine::Font& font, const Rect& box, const Transform& transform,
                       Color color)
{
    const Transform toPixels = view.nest(transform);
    // Glyphs may reach beyond the box, so it is widened by a quarter of the font size before a
    // line is dropped as out of view.
    if (line.empty() || color.a <= 0 || !isInView(toPixels.enclose(box.grown(font.size / 4))))
        return;

    const double scale = view.scale.x * rasterScale(transform.scale);
    const engine::Font pixelFont{font.name, font.size * scale};
    // The line, the font's name and its size in pixels make up the key. The colour is left out,
    // since a mask is tinted when drawn.
    const Texture& texture = texts.get({pixelFont.size, std::string(font.name), line}, [&] {
        return makeTexture(renderer, fonts.rasterise(line, pixelFont), TextureFilter::linear);
    });

    // Centres the capitals in the box. With y growing downwards, a centre at 50 and capitals 20
    // high put the baseline at 60.
    const Vec2 start{box.left, box.centre().y + fonts.capitalHeight(font) / 2};
    // Laid out around the start of the baseline, so that placing the text means moving this origin
    // to start.
    const Rect aroundStart = Rect::at({-Fonts::margin, -static_cast<double>(Fonts::baseline(pixelFont))},
                                      {static_cast<double>(texture.width), static_cast<double>(texture.height)});
    // Plain text was rasterised at exactly the view's scale, so it is copied pixel for pixel from
    // a whole position and stays sharp. Other text is first brought back to stage units by 1 /
    // scale and then takes the full transform: under a view scale of 2 and a scale of 1.1 the
    // mask, made at about 2.38, is drawn at about 0.92.
    const bool isPlain = transform.scale == Vec2{1, 1} && transform.rotation == 0;
    const Transform placed =
        isPlain ? Transform{snapped(toPixels.apply(start))} : toPixels.nest({start, {1 / scale, 1 / scale}});
    copy(texture, texture.pixels(), aroundStart, placed, color);
}

bool Painter::isInView(const Rect& pixels) const
{
    return pixels.size().x > 0 && pixels.size().y > 0 && pixels.overlaps(viewPixels);
}

void Painter::fill(const Rect& pixels, Color color)
{
    if (color.a <= 0)
        return;
    const SDL_FRect target = toSdl(pixels);
    // A full colour overwrites what is there, which spares the blending.
    SDL_SetRenderDrawBlendMode(&renderer, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
    SDL_RenderFillRectF(&renderer, &target);
}

void Painter::copy(const Texture& texture, const PixelRect& part, const Rect& box, const Transform& toPixels,
                   Color tint)
{
    SDL_Texture* handle = texture.handle.get();
    if (handle == nullptr || !isInView(toPixels.enclose(box)))
        return;
    SDL_SetTextureBlendMode(handle, texture.isOpaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, toByte(tint.r), toByte(tint.g), toByte(tint.b));
    SDL_SetTextureAlphaMod(handle, toByte(tint.a));

    // Whole pixels leave no seam between tiles, nor a fraction for the software renderer to cut off.
    const Rect pixels = Rect::around(toPixels.apply(box.centre()), magnitudes(box.size() * toPixels.scale));
    // On other renderers, pictures with transparency keep their fractions, so that slow movement
    // does not jump from pixel to pixel.
    const SDL_FRect target = toSdl(texture.isOpaque || isSoftware ? snapped(pixels) : pixels);
    const SDL_Rect source{part.x, part.y, part.width, part.height};
    // The target was built from magnitudes, so a negative scale comes back as a flip. The null
    // pivot turns the picture about the target's centre, the point that was transformed above.
    const auto flip = static_cast<SDL_RendererFlip>((toPixels.scale.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                                                    (toPixels.scale.y < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE));
    SDL_RenderCopyExF(&renderer, handle, &source, &target, toPixels.rotation, nullptr, flip);
}

void Painter::drawUpright(const RoundedBox& shape, Vec2 corner, Color color)
{
    // Only the corners are rasterised, so a panel of any size costs a small texture.
    RoundedBox corners = shape;
    // Two corners and one pixel between them. A corner size of 10 gives a mask of 21 by 21, which
    // panels of 400 by 200 and 300 by 90 share if radius and stroke agree. A shape smaller than
    // that is rasterised whole.
    corners.width = std::min(shape.width, 2 * shape.cornerSize() + 1);
    corners.height = std::min(shape.height, 2 * shape.cornerSize() + 1);
    const Texture& texture =
        uprightShapes.get(corners, [&] { return makeTexture(renderer, corners.rasterise(0), TextureFilter::nearest); });

    // Up to nine pieces: corners, edges and middle. Those without width or height are dropped by
    // copy. All lie on whole pixels, as the corner does, so they meet without a gap.
    for (const Slice& row : slices(corners.height, shape.height)) {
        for (const Slice& column : slices(corners.width, shape.width)) {
            const Rect target =
                Rect::at({static_cast<double>(column.target), static_cast<double>(row.target)},
                         {static_cast<double>(column.targetLength), static_cast<double>(row.targetLength)});
            copy(texture, {column.source, row.source, column.sourceLength, row.sourceLength}, target, {corner}, color);
        }
    }
}

void Painter::drawTransformed(const RoundedBox& shape, const Rect& box, const Transform& toPixels, Color color)
{
    // The filter blends the edge into the empty margin, which is what smooths it at an angle.
    constexpr int margin = 1;
    const Texture& texture = transformedShapes.get(
        shape, [&] { return makeTexture(renderer, shape.rasterise(margin), TextureFilter::linear); });
    // The texture is larger than the shape by its margin, so the box grows in proportion and the
    // shape itself still fills the box. For a shape 100 wide in a texture of 102, a box of 50 is
    // drawn as 51.
    const Vec2 growth{static_cast<double>(texture.width) / shape.width,
                      static_cast<double>(texture.height) / shape.height};
    copy(texture, texture.pixels(), Rect::around(box.centre(), box.size() * growth), toPixels, color);
}

}  // namespace desktop
