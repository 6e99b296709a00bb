/*
 * Measures and draws lines of text with SDL_ttf. A line is first split into runs that each have
 * one face, and measuring and drawing use the same split, so a mask is as wide as its text needs.
 * Widths are measured once at a very large size and scaled down, while drawing sets the real size.
 * Faces are opened when first asked for and then kept, except the fallback, which the constructor
 * opens.
 */
#include "desktop/fonts.h"

#include "desktop/sdl.h"
#include "engine/core/report.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <utility>

namespace desktop {
namespace {

/// So large that rounding to whole pixels does not show in a measurement.
constexpr int measuringSize = 2048;
constexpr std::size_t mostWidthsKept = 4096;
/// SDL_ttf sets every letter on a whole pixel. Rendering wider and narrowing afterwards keeps their spacing even.
constexpr int oversampling = 4;
// These two set the height of a mask for every font alike. At size 24 the baseline is 27 + 1 = 28,
// and the mask is 28 + 9 + 1 = 38 pixels high.
constexpr double ascentPerSize = 1.1;
constexpr double descentPerSize = 0.35;

struct Letter {
    char32_t code;
    std::string_view bytes;
};

std::vector<Letter> lettersOf(std::string_view utf8)
{
    std::vector<Letter> letters;
    while (!utf8.empty()) {
        const auto first = static_cast<unsigned char>(utf8.front());
        const auto leadingOnes = static_cast<unsigned>(std::countl_one(first));
        // The shift binds before the `&`, so it is the mask that shrinks with the number of
        // leading ones. For the bytes C3 A9 that number is 2: C3 & 1F gives 3, and 3 << 6 | 29
        // gives E9, the letter é. Taking at least one byte lets the loop end on malformed text
        // too, and `substr` stops at the end of the text if a letter is cut short.
        Letter letter{first & 0x7fU >> leadingOnes, utf8.substr(0, std::max(1U, leadingOnes))};
        for (const char byte : letter.bytes.substr(1))
            letter.code = letter.code << 6U | (static_cast<unsigned char>(byte) & 0x3fU);
        letters.push_back(letter);
        utf8.remove_prefix(letter.bytes.size());
    }
    return letters;
}

std::string fileOf(std::string_view fontName)
{
    if (fontName == engine::systemFont)
        return "fonts/Roboto-Regular.ttf";
    if (fontName == engine::systemFontBold)
        return "fonts/Roboto-Bold.ttf";
    return std::string(fontName) + ".ttf";
}

int topOf(TTF_Font* font, char32_t letter)
{
    int top = 0;
    TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, &top, nullptr);
    return top;
}

}  // namespace

/// One font file. Its measurements are for a size of 1.
class Fonts::Face {
public:
    // The file is opened twice because drawing changes the size of its font, while the cached
    // widths hold only for `measuringSize`.
    explicit Face(const std::filesystem::path& file) : measuring(open(file)), drawing(open(file)) {}

    bool has(char32_t letter) const { return TTF_GlyphIsProvided32(measuring.get(), letter) != 0; }
    double capitalHeight() const { return static_cast<double>(topOf(measuring.get(), 'H')) / measuringSize; }

    double width(const std::string& text)
    {
        // Clearing must come before the lookup, as it would invalidate the entry that is about to
        // be read.
        if (widths.size() >= mostWidthsKept)
            widths.clear();
        const auto [entry, isNew] = widths.try_emplace(text);
        if (isNew)
            TTF_SizeUTF8(measuring.get(), text.c_str(), &entry->second, nullptr);
        return static_cast<double>(entry->second) / measuringSize;
    }

    void draw(const std::string& text, double size, double left, int baseline, Mask& mask)
    {
        resize(size);
        const Owned<SDL_Surface> wide(TTF_RenderUTF8_Blended(drawing.get(), text.c_str(), {255, 255, 255, 255}));
        if (!wide)
            return;
        // An accent that rises above the font's ascent pushes the whole rendering down.
        int ascent = TTF_FontAscent(drawing.get());
        // `rasterise` wants the baseline on a fixed row, so the top of the rendering is found from
        // the same raised ascent.
        for (const Letter& letter : lettersOf(text))
            ascent = std::max(ascent, topOf(drawing.get(), letter.code));

        const int top = baseline - ascent;
        // Columns are counted in quarter pixels here: a left edge of 1.3 pixels starts at column
        // 5.
        const auto start = static_cast<int>(std::lround(left * oversampling));
        const int end = std::min(start + wide->w, mask.width * oversampling);
        for (int y = std::max(0, top); y < std::min(mask.height, top + wide->h); ++y) {
            const auto* row = static_cast<const Uint32*>(wide->pixels) + (y - top) * wide->pitch / 4;
            for (int x = start; x < end; ++x) {
                std::uint8_t& covered = mask.at(x / oversampling, y);
                // The 1 makes up for the division: four columns of alpha 255 give 4 * 64 = 256,
                // capped at 255, where 4 * 63 would stop at 252. Shares are added to what is
                // there, so runs that touch in one pixel both count.
                const Uint32 share = ((row[x - start] >> 24U) + 1) / oversampling;
                covered = static_cast<std::uint8_t>(std::min(255U, covered + share));
            }
        }
    }

private:
    // The font must be closed before the library may shut down. `unique_ptr` does not call this
    // for a null font, so `open` itself undoes `TTF_Init` when loading fails.
    struct Closer {
        void operator()(TTF_Font* font) const
        {
            TTF_CloseFont(font);
            TTF_Quit();
        }
    };
    using OpenFont = std::unique_ptr<TTF_Font, Closer>;

    /// SDL_ttf counts its users, so every open font keeps the library running.
    static OpenFont open(const std::filesystem::path& file)
    {
        TTF_Init();
        OpenFont font(TTF_OpenFont(file.c_str(), measuringSize));
        if (!font) {
            TTF_Quit();
            throw std::runtime_error(fmt::format("the font {} cannot be loaded", file.string()));
        }
        // Hinting would bend the letters to the pixel grid of each size, and the widths would no
        // longer be proportional.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    /// Sizes are whole points, so the fraction goes into the resolution: one point at 72 dpi is one pixel.
    void resize(double size)
    {
        // A size of 13.5 becomes 972 dpi, at which one point is 13.5 pixels. Only the horizontal
        // resolution is multiplied by `oversampling`. Sizes below 1 are drawn as 1.
        const auto dpi = static_cast<unsigned>(std::lround(std::max(1.0, size) * 72));
        if (std::exchange(drawingDpi, dpi) != dpi)
            TTF_SetFontSizeDPI(drawing.get(), 1, dpi * oversampling, dpi);
    }

    OpenFont measuring;
    OpenFont drawing;
    unsigned drawingDpi = 0;
    std::unordered_map<std::string, int> widths;
};

// The parameter has been moved from by the time the fallback is opened, hence `this->`. That also
// needs `resourceFolder` to stay declared before `fallback`.
Fonts::Fonts(std::filesystem::path resourceFolder)
    : resourceFolder(std::move(resourceFolder)),
      fallback(std::make_shared<Face>(this->resourceFolder / fileOf(engine::systemFontBold)))
{
    faces.emplace(engine::systemFontBold, fallback);
}

Fonts::~Fonts() = default;

double Fonts::textWidth(const std::string& line, const engine::Font& font)
{
    double width = 0;
    for (const Run& run : splitIntoRuns(line, face(font.name)))
        width += run.face->width(run.text);
    return width * font.size;
}

double Fonts::capitalHeight(const engine::Font& font)
{
    return face(font.name).capitalHeight() * font.size;
}

int Fonts::baseline(const engine::Font& font)
{
    return static_cast<int>(std::ceil(font.size * ascentPerSize)) + margin;
}

Mask Fonts::rasterise(const std::string& line, const engine::Font& font)
{
    Mask mask(static_cast<int>(std::ceil(textWidth(line, font))) + 2 * margin,
              baseline(font) + static_cast<int>(std::ceil(font.size * descentPerSize)) + margin);
    // Kept as a fraction across the runs, so that rounding in `draw` does not add up along the
    // line.
    double left = margin;
    for (const Run& run : splitIntoRuns(line, face(font.name))) {
        run.face->draw(run.text, font.size, left, baseline(font), mask);
        left += run.face->width(run.text) * font.size;
    }
    return mask;
}

Fonts::Face& Fonts::face(std::string_view name)
{
    auto entry = faces.find(name);
    if (entry == faces.end()) {
        // The fallback goes in first and stays if the font cannot be opened, so each name is tried
        // and reported only once.
        entry = faces.emplace(name, fallback).first;
        try {
            entry->second = std::make_shared<Face>(resourceFolder / fileOf(name));
        } catch (const std::runtime_error& error) {
            engine::reportFailure(error.what());
        }
    }
    return *entry->second;
}

std::vector<Fonts::Run> Fonts::splitIntoRuns(const std::string& line, Face& preferred)
{
    std::vector<Run> runs;
    for (const Letter& letter : lettersOf(line)) {
        Face* face = preferred.has(letter.code) ? &preferred : fallback.get();
        // A letter that neither face has is left out, both of the width and of the picture.
        if (!face->has(letter.code))
            continue;
        // If the preferred face lacks only the é, "café!" gives three runs: "caf", "é" and "!".
        if (runs.empty() || runs.back().face != face)
            runs.push_back({face, ""});
        runs.back().text += letter.bytes;
    }
    return runs;
}

}  // namespace desktop
