#pragma once

#include "engine/core/signal.h"
#include "engine/display/node.h"
#include "engine/host/graphics.h"

namespace engine {

/// A named animation: frames of a sheet, by number, shown for equal shares of `time`.
struct Sequence {
    std::string name;
    std::vector<int> frames;
    Millis time;
    bool loops = true;
};

/// An image cut into frames, with the sequences that can be played on it.
struct ImageSheet {
    std::string file;
    std::shared_ptr<Texture> texture;  ///< null if the file could not be loaded
    SheetLayout layout;
    std::vector<Sequence> sequences;
};

/// An animated figure, as large as one frame of its sheet. It starts out playing the sheet's first sequence.
class Sprite : public Node {
public:
    Sprite(Stage& stage, std::shared_ptr<const ImageSheet> sheet, Vec2 position = {});

    /// Plays a sequence from its first frame. Throws for a name that the sheet does not have.
    void play(std::string_view name);
    /// Stands still on the frame that it shows.
    void pause();

    const ImageSheet& sheet() const { return *imageSheet; }
    const std::string& sequence() const { return current->name; }
    /// The number, on the sheet, of the frame that it shows.
    int frame() const;

    /// Runs when a sequence that does not loop has been played through.
    std::function<void()> onSequenceEnded;

protected:
    void draw(Graphics& graphics, const Transform& transform, double opacity) const override;

private:
    const PixelRect& frameRect() const { return imageSheet->layout.frames.at(static_cast<std::size_t>(frame() - 1)); }

    std::shared_ptr<const ImageSheet> imageSheet;
    const Sequence* current = nullptr;
    Steps startedAt{};
    std::optional<Steps> pausedAt;
    Subscription endTimer;
};

}  // namespace engine
