/*
 * Renders SVG documents into 32-bit cairo bitmaps, then blends, compares, tests and writes the
 * pixels. A Drawing keeps the parsed XML, so edits made to it in memory show up when a Canvas
 * serialises it again for librsvg. Cairo calls and direct pixel access share one surface: reads
 * and writes go through bytes(), which flushes cairo's pending drawing first, and code that writes
 * pixels must mark the surface dirty afterwards.
 */
#include "bake/canvas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace bake {
namespace {

constexpr int bytesPerPixel = 4;
// An alpha of 128 out of 255 still passes as a soft edge; 129 counts as solid.
constexpr int solidAlpha = 128;

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
template <class T>
using GObjectPtr = std::unique_ptr<T, decltype(&g_object_unref)>;

// Takes over the error: the message is copied out before the error that owns it is freed.
void throwIfSet(GError* error)
{
    if (error == nullptr)
        return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

GObjectPtr<RsvgHandle> parse(const Drawing& drawing)
{
    std::ostringstream out;
    drawing.document.save(out, "", pugi::format_raw);
    // The memory stream borrows these bytes without copying them, so the text must outlive the
    // stream. The handle is read in full before this function returns.
    const std::string text = out.str();
    const GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr),
                                          g_object_unref);
    // Relative links in the document are resolved against this path, since a stream has no place
    // of its own.
    const GObjectPtr<GFile> base(g_file_new_for_path(fs::absolute(drawing.file).c_str()), g_object_unref);
    GError* error = nullptr;
    GObjectPtr<RsvgHandle> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
        g_object_unref);
    throwIfSet(error);
    return handle;
}

// Follows links from file to file. A file is opened only when it is new to the set, which also
// ends the recursion when files link in a circle.
void collectSources(const Drawing& drawing, std::set<fs::path>& borrowed)
{
    for (const pugi::xpath_node& link : drawing.document.select_nodes("//@href | //@xlink:href")) {
        const std::string address = link.attribute().value();
        // "shapes.svg#hat" gives "shapes.svg", while "#hat" points into the same document and
        // gives an empty name, which is skipped.
        const std::string name = address.substr(0, address.find('#'));
        const fs::path file = drawing.file.parent_path() / name;
        if (!name.empty() && borrowed.insert(file).second)
            collectSources(Drawing(file), borrowed);
    }
}

}  // namespace

Drawing::Drawing(fs::path svgFile) : file(std::move(svgFile))
{
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result)
        throw std::runtime_error(fmt::format("{}: {} at byte {}", file.string(), result.description(), result.offset));
}

std::vector<fs::path> Drawing::sources() const
{
    // The set drops duplicates and sorts, so the list has the same order on each run, behind the
    // file itself.
    std::set<fs::path> borrowed;
    collectSources(*this, borrowed);
    std::vector<fs::path> all{file};
    all.insert(all.end(), borrowed.begin(), borrowed.end());
    return all;
}

Canvas::Canvas(int width, int height)
    : width(width),
      height(height),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy)
{
    if (width <= 0 || height <= 0)
        throw std::runtime_error("the picture has no width or no height");
}

// Changes the caller's drawing for good: its root loses its own size, so that the view box fills
// the viewport. A view box of 100 by 50 on a canvas of 200 by 200 is scaled by 2 across and by 4
// down.
Canvas::Canvas(int width, int height, Drawing& drawing) : Canvas(width, height)
{
    for (const char* name : {"width", "height", "preserveAspectRatio"})
        drawing.root().remove_attribute(name);
    drawing.root().append_attribute("preserveAspectRatio") = "none";

    const Context context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(parse(drawing).get(), context.get(), &viewport, &error);
    throwIfSet(error);
}

// The share should lie between 0 and 0.5; then each result is a weighted mean and fits a byte.
// With 0.25, a 200 between two zeros becomes 200 + 0.25 * (0 - 400) = 100.
void Canvas::soften(double share)
{
    const std::span<std::uint8_t> pixels = bytes();
    const auto blend = [&](int stride, int count) {
        // Blending reads from this copy, or pixels already changed would leak into the next ones.
        const std::vector<std::uint8_t> sharp(pixels.begin(), pixels.end());
        for (int i = 0; i < std::ssize(pixels); ++i) {
            // The column or row of the byte. At either end the pixel stands in for its missing
            // neighbour, so borders don't fade.
            const int place = i / stride % count;
            const int before = sharp[place > 0 ? i - stride : i];
            const int after = sharp[place < count - 1 ? i + stride : i];
            pixels[i] = static_cast<std::uint8_t>(std::lround(sharp[i] + share * (before + after - 2 * sharp[i])));
        }
    };
    // A stride of one pixel reaches the same channel to the left and right; a stride of one row
    // reaches it above and below.
    blend(bytesPerPixel, width);
    blend(bytesPerPixel * width, height);
    cairo_surface_mark_dirty(surface.get());
}

void Canvas::paste(const Canvas& other, int x, int y)
{
    const Context context(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_surface(context.get(), other.surface.get(), x, y);
    cairo_paint(context.get());
}

void Canvas::save(const fs::path& png) const
{
    if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), png.c_str()))
        throw std::runtime_error(cairo_status_to_string(status));
}

// Colours are premultiplied by alpha, so a fully transparent pixel is zero in all four bytes.
bool Canvas::isBlank() const
{
    return std::ranges::all_of(bytes(), [](std::uint8_t byte) { return byte == 0; });
}

bool Canvas::isCut() const
{
    for (int x = 0; x < width; ++x)
        if (std::max(alphaAt(x, 0), alphaAt(x, height - 1)) > solidAlpha)
            return true;
    for (int y = 0; y < height; ++y)
        if (std::max(alphaAt(0, y), alphaAt(width - 1, y)) > solidAlpha)
            return true;
    return false;
}

bool Canvas::operator==(const Canvas& other) const
{
    return std::ranges::equal(bytes(), other.bytes());
}

// Rows of four-byte pixels need no padding, so the pixels form one unbroken block.
std::span<std::uint8_t> Canvas::bytes() const
{
    cairo_surface_flush(surface.get());
    return {cairo_image_surface_get_data(surface.get()), static_cast<std::size_t>(width) * height * bytesPerPixel};
}

int Canvas::alphaAt(int x, int y) const
{
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(bytes().data());
    // Cairo stores a pixel as one native 32-bit number with alpha on top, so the shift works in
    // either byte order.
    return static_cast<int>(pixels[y * width + x] >> 24U);
}

}  // namespace bake
