/*
 * Fetches a picture from the stage once, when the node is made, and draws the whole of it into the
 * node's box. Without a texture nothing is drawn.
 */
#include "engine/display/image.h"

#include "engine/display/stage.h"

namespace engine {

Image::Image(Stage& stage, std::string file, Vec2 size, Vec2 position)
    : Node(stage), fileName(std::move(file)), texture(stage.picture(fileName))
{
    this->size = size;
    this->position = position;
}

void Image::draw(Graphics& graphics, const Transform& transform, double opacity) const
{
    if (texture)
        graphics.drawTexture(*texture, texture->pixels(), box(), transform, tint.faded(opacity));
}

}  // namespace engine
