#pragma once

#include "desktop/drawing/mask.h"
#include "engine/host/graphics.h"

#include <filesystem>
#include <map>

namespace desktop {

/// Measures and rasterises lines of text, and needs no window for it. A letter that a font lacks comes from the bold
/// system font. A font that cannot be opened is reported and replaced likewise.
class Fonts {
public:
    /// Throws `std::runtime_error` if not even the bold system font can be opened.
    explicit Fonts(std::filesystem::path resourceFolder);
    ~Fonts();

    /// Exactly proportional to the font's size.
    double textWidth(const std::string& line, const engine::Font& font);
    double capitalHeight(const engine::Font& font);

    /// The line, with the font's size taken as pixels. It begins `margin` pixels from the mask's left edge, and stands
    /// on the row that `baseline` gives.
    Mask rasterise(const std::string& line, const engine::Font& font);
    static constexpr int margin = 1;
    static int baseline(const engine::Font& font);

private:
    class Face;
    /// A stretch of a line that is set in one face.
    struct Run {
        Face* face;
        std::string text;
    };

    Face& face(std::string_view name);
    std::vector<Run> splitIntoRuns(const std::string& line, Face& preferred);

    std::filesystem::path resourceFolder;
    std::map<std::string, std::shared_ptr<Face>, std::less<>> faces;
    std::shared_ptr<Face> fallback;
};

}  // namespace desktop
