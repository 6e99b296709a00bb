#pragma once

#include "bake/job.h"

#include <cairo.h>
#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <span>

namespace bake {

/// An SVG file, open for changes before it is drawn.
struct Drawing {
    explicit Drawing(fs::path svgFile);

    pugi::xml_node root() const { return document.document_element(); }
    /// The file itself, and the files that it borrows shapes from.
    std::vector<fs::path> sources() const;

    fs::path file;
    pugi::xml_document document;
};

/// A transparent bitmap to draw on and save as PNG.
class Canvas {
public:
    Canvas(int width, int height);
    /// Draws the view box of the drawing, stretched over the whole canvas.
    Canvas(int width, int height, Drawing& drawing);

    /// Lets each pixel take this share from either neighbour. The game samples the nearest texel, so a picture that is
    /// drawn smaller than it was baked would otherwise show ragged edges.
    void soften(double share);
    void paste(const Canvas& other, int x, int y);
    void save(const fs::path& png) const;

    bool isBlank() const;
    /// Whether anything solid reaches the outermost pixels, as it does when a drawing spills over.
    bool isCut() const;
    bool operator==(const Canvas& other) const;

private:
    std::span<std::uint8_t> bytes() const;
    int alphaAt(int x, int y) const;

    int width;
    int height;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
};

}  // namespace bake
