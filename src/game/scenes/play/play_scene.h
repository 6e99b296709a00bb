#pragma once

#include "game/classes/bestiary.h"
#include "game/classes/controls.h"
#include "game/scenes/context.h"
#include "game/scenes/play/combat.h"
#include "game/scenes/play/scroll.h"

namespace game {

/// The numbers in which the play modes differ.
struct ModeRules {
    Multipliers easy;
    Multipliers normal;
    EnemyFactory Bestiary::*factory;
    Millis handDelay;
    bool buttonsNeedGameActive;  ///< the pause's buttons do nothing before the first run
};

/// One visit to a play mode: a run from the first touch to the hero's death, and at most one continue. It puts the
/// parts of the game together and takes them through that life; a mode adds its goal.
class PlayScene : public engine::Scene {
public:
    void didShow() override;
    void willHide() override;
    void didHide() override;

protected:
    PlayScene(const SceneContext& context, const ModeRules& rules);

    /// Asked at the end of each wave.
    virtual Millis nextWavePause() = 0;
    virtual void onKill() {}
    virtual void onGameOver() {}

    const SceneContext& context;
    const Visit visit;
    Handle<World> world;
    Handle<Player> player;
    Handle<engine::Group> enemyGroup;
    Handle<engine::Button> pauseButton;
    Handle<Hud> hud;

private:
    enum class GameState { menu, game, gameover };

    void listenForStartTouch();
    engine::Button& addPauseButton();
    void startRun();
    void frameUpdate();
    void gameOver();
    void showContinueChoices();
    void onGameButton(RunOverlay::Choice choice);
    void onPauseButton();
    void setPaused(bool paused);
    void stopControls();

    ModeRules rules;
    RunFlags& run;
    engine::PhysicsWorld physics;
    Battlefield field;
    Handle<AchievementBanner> banner;
    Handle<RunOverlay> runOverlay;
    Controls controls;
    Scroll scroll;
    Spawner spawner;
    AutoFire autoFire;
    Rewards rewards;
    Combat combat;

    GameState gameState = GameState::menu;
    int deathCount = 0;
    Handle<engine::Shape> touchArea;
    engine::Subscription frameListener;
    engine::Subscription physicsListener;
};

}  // namespace game
