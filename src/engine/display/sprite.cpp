/*
 * Works out a sprite's frame from the clock whenever it is asked, so nothing has to advance per
 * frame. Playing records a start time, and pausing freezes the time that the calculation uses.
 * Only a sequence that does not loop needs a timer, to announce its end.
 */
#include "engine/display/sprite.h"

#include "engine/display/stage.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(Stage& stage, std::shared_ptr<const ImageSheet> sheet, Vec2 position)
    : Node(stage), imageSheet(std::move(sheet))
{
    this->position = position;
    play(imageSheet->sequences.at(0).name);
    // Must follow `play`, since the frame depends on the current sequence.
    size = {static_cast<double>(frameRect().width), static_cast<double>(frameRect().height)};
}

void Sprite::play(std::string_view name)
{
    const auto found = std::ranges::find(imageSheet->sequences, name, &Sequence::name);
    if (found == imageSheet->sequences.end())
        throw std::logic_error(imageSheet->file + " has no sequence " + std::string(name));
    current = &*found;
    startedAt = stage.timers.now();
    pausedAt.reset();
    endTimer.cancel();
    if (!current->loops) {
        endTimer = stage.timers.after(current->time, [this] {
            if (onSequenceEnded)
                onSequenceEnded();
        });
    }
}

void Sprite::pause()
{
    pausedAt = pausedAt.value_or(stage.timers.now());
    endTimer.cancel();
}

int Sprite::frame() const
{
    const Steps played = pausedAt.value_or(stage.timers.now()) - startedAt;
    const std::size_t count = current->frames.size();
    // With 4 frames in 400 ms, 250 ms gives 2.5, so index 2. At 900 ms the index is 9: a loop
    // wraps to 1, any other sequence stays on 3.
    const auto index = static_cast<std::size_t>(played * static_cast<double>(count) / current->time);
    return current->frames[current->loops ? index % count : std::min(index, count - 1)];
}

void Sprite::draw(Graphics& graphics, const Transform& transform, double opacity) const
{
    if (imageSheet->texture)
        graphics.drawTexture(*imageSheet->texture, frameRect(), box(), transform, white.faded(opacity));
}

}  // namespace engine
