#pragma once

#include "engine/display/group.h"
#include "engine/display/transitions.h"
#include "engine/host/graphics.h"

#include <map>

namespace engine {

/// The root of the display tree. It draws the tree, hands touches to its nodes, and lends them what they share.
class Stage {
public:
    Stage(Graphics& graphics, Timers& timers, Graveyard& graveyard, const Rect& screen);

    void draw() const;
    void touch(const Touch& touch);
    /// Tells every node that holds a finger that the touch is off.
    void cancelTouches();
    /// The node that a touch beginning here would reach.
    Node* touchTarget(Vec2 point) const;

    /// A still picture, loaded at its first use and kept from then on. Null if it cannot be loaded.
    std::shared_ptr<Texture> picture(const std::string& file);

    Graphics& graphics;
    Timers& timers;
    Graveyard& graveyard;
    Transitions transitions;
    const Rect screen;
    Color background = black;

    Group root;
    Group& sceneLayer;   ///< the views of the scenes
    Group& topLayer;     ///< what the game shows above every scene
    Group& systemLayer;  ///< dialogs and adverts of the platform, above all of the game

private:
    struct Hold {
        Handle<Node> node;
        Vec2 lastPosition;
    };

    std::map<std::int64_t, Hold> holds;
    std::map<std::string, std::shared_ptr<Texture>> pictures;
};

}  // namespace engine
