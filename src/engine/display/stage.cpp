/*
 * Draws the tree from its root and routes each finger's touches to one node. A touch that begins
 * searches the layers from the top down and records the node found as the finger's hold. Later
 * phases look up that hold instead of searching again, and an ending or a cancellation drops it.
 * Listeners run through the graveyard's dispatch.
 */
#include "engine/display/stage.h"

namespace engine {
namespace {

Node* findTarget(Node& node, Vec2 point)
{
    if (!node.acceptsTouches())
        return nullptr;
    // Children are tried from last to first, and before the group itself, so a group's own
    // listener gets only what its children leave. A child is found even where it lies outside the
    // group's box.
    if (const auto* group = dynamic_cast<const Group*>(&node))
        for (auto child = group->children().rbegin(); child != group->children().rend(); ++child)
            if (Node* target = findTarget(**child, point))
                return target;
    return node.onTouch && node.box().contains(node.toScreen().undo(point)) ? &node : nullptr;
}

}  // namespace

Stage::Stage(Graphics& graphics, Timers& timers, Graveyard& graveyard, const Rect& screen)
    : graphics(graphics),
      timers(timers),
      graveyard(graveyard),
      transitions(timers, graveyard),
      screen(screen),
      root(*this),
      sceneLayer(root.add<Group>()),
      topLayer(root.add<Group>()),
      systemLayer(root.add<Group>())
{}

void Stage::draw() const
{
    graphics.clear(background);
    root.draw(graphics, {}, 1);
}

Node* Stage::touchTarget(Vec2 point) const
{
    for (Group* layer : {&systemLayer, &topLayer, &sceneLayer})
        if (Node* target = findTarget(*layer, point))
            return target;
    return nullptr;
}

void Stage::touch(const Touch& touch)
{
    if (touch.phase == Touch::Phase::began) {
        // The release of this finger's last touch may never have reached us.
        this->touch({Touch::Phase::cancelled, touch.position, touch.finger});
        if (Node* target = touchTarget(touch.position))
            holds[touch.finger].node = *target;
    }
    const auto hold = holds.find(touch.finger);
    if (hold == holds.end())
        return;

    // Copied out because the hold may be erased below. Erasing comes before the listener runs, so
    // a listener that calls back into the stage finds the finger free.
    const Handle<Node> node = hold->second.node;
    hold->second.lastPosition = touch.position;
    if (touch.phase == Touch::Phase::ended || touch.phase == Touch::Phase::cancelled)
        holds.erase(hold);
    if (node && node->onTouch) {
        // A copy, since a listener may replace itself.
        const auto listener = node->onTouch;
        graveyard.dispatch(listener, touch);
    }
}

void Stage::cancelTouches()
{
    // Ends because each cancelled touch erases its own hold.
    while (!holds.empty())
        touch({Touch::Phase::cancelled, holds.begin()->second.lastPosition, holds.begin()->first});
}

std::shared_ptr<Texture> Stage::picture(const std::string& file)
{
    const auto [entry, isNew] = pictures.try_emplace(file);
    // A failed load is kept as null too, so the file is not tried again.
    if (isNew)
        entry->second = graphics.loadTextures({file}).front();
    return entry->second;
}

}  // namespace engine
