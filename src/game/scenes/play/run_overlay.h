#pragma once

#include "engine/display/button.h"
#include "engine/display/shape.h"
#include "game/globals.h"
#include "game/scenes/hint_hand.h"
#include "game/scenes/play/visit.h"

namespace game {

/// What lies over the play: the black cover, the red flash, the start prompt, and the buttons of the pause and of the
/// game-over screen with the hand that points at them.
class RunOverlay : public engine::Group {
public:
    enum class Choice { watchanad, watchedad, backtomenu, continuethegame };

    static constexpr std::chrono::milliseconds coverFadeTime{3000};

    /// It starts black, with the prompt blinking, and puts its two continue buttons into `offer`.
    RunOverlay(engine::Stage& stage, const ScreenEdges& edges, const Visit& visit, ContinueOffer& offer,
               Millis handDelay, std::function<void(Choice)> onChoice);

    /// Lifts the cover and puts away the prompt and the game-over buttons.
    void uncover();
    void flashHurt();
    void fadeToBlack(std::function<void()> onBlack);
    void showGameOverChoices(bool mayContinue);
    void showPause(bool paused);
    /// Fades away with the scene. A fade to black that is under way never completes.
    void dismiss();

private:
    void addPrompt(const Visit& visit);
    void addButtons(const Visit& visit, const std::function<void(Choice)>& onChoice);
    void pointAt(const engine::Button& button);

    const ScreenEdges& edges;
    ContinueOffer& offer;
    Handle<engine::Shape> cover;
    Handle<engine::Shape> hurtFlash;
    Handle<engine::Group> prompt;
    Handle<engine::Button> backButton;
    Handle<engine::Button> continuethegameBtn;
    Handle<HintHand> hintHand;
    bool isGameOverScreen = false;
};

}  // namespace game
