#pragma once

#include "engine/display/group.h"
#include "game/globals.h"
#include "game/vocabulary.h"

namespace game {

/// The meadow: its tiles, its decor and its border of stones, none of which blocks anything. Its `position` is how far
/// it has been scrolled.
class World : public engine::Group {
public:
    World(engine::Stage& stage, const ScreenEdges& edges);

    /// Where the border is now.
    WorldLimits limits() const;
    /// How far it may be scrolled before the hero, at the centre of the screen, would reach the border.
    Rect scrollBounds() const;

private:
    void addTiles();
    void addDecor();
    void addStones(const ScreenEdges& edges);

    Vec2 centre;
    Rect border;
};

}  // namespace game
