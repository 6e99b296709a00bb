#pragma once

#include "game/scenes/context.h"
#include "game/scenes/hint_hand.h"
#include "game/scenes/widgets.h"
#include "game/texts/generaltexts.h"

namespace game {

/// What every menu screen starts from: the player's settings as they were at entry, the texts of their language, and
/// the backdrop. It applies the audio switches when it is shown, and silences the effects when it is hidden.
class SceneModule : public engine::Scene {
public:
    void didShow() override;
    void willHide() override;
    void didHide() override;

protected:
    using Edge = Widgets::Edge;

    explicit SceneModule(const SceneContext& context);

    /// The arrow that leads back to the menu. It stands in its corner at once.
    engine::Button& addBackButton(Edge side = Edge::right);
    void slideInBackButton(Edge side = Edge::right);
    /// Without a place for its fingertip, the hand stays out of sight.
    void addHintHand(std::optional<Vec2> fingertip, Millis delay);
    /// Clicks and changes the screen. A screen that is being left takes no more touches, so it happens only once.
    void sceneButtonListener(SceneId scene);

    const SceneContext& context;
    const ScreenEdges& edges;
    Basics basics;
    const GeneralTexts& texts;
    Widgets widgets;

private:
    Handle<HintHand> hand;
};

}  // namespace game
