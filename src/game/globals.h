#pragma once

#include "engine/display/button.h"
#include "engine/host/device.h"

namespace game {

/// Where the visible screen lay on the canvas at start-up. Every screen is laid out by these.
struct ScreenEdges {
    explicit ScreenEdges(const engine::DisplayMetrics& metrics)
        : acw(metrics.screen.size().x),
          ach(metrics.screen.size().y),
          cx(metrics.contentSize.x / 2),
          cy(metrics.contentSize.y / 2),
          top(metrics.screen.top),
          left(metrics.screen.left),
          right(metrics.screen.right),
          bottom(metrics.screen.bottom),
          contentWidth(metrics.contentSize.x),
          contentHeight(metrics.contentSize.y)
    {}

    engine::Vec2 centre() const { return {cx, cy}; }
    /// A y at which things are parked out of sight.
    double farBelow() const { return 4 * acw; }

    double acw;  ///< the visible width
    double ach;  ///< the visible height
    double cx;
    double cy;
    double top;
    double left;
    double right;
    double bottom;
    double contentWidth;
    double contentHeight;
};

/// A wave's kind is also the number of its enemies.
enum class WaveKind { boss = 1, three = 3, four = 4 };

/// What the spawner and the enemy factories tell each other.
struct WaveState {
    bool first1zombiespawned = true;  ///< true until the spawner's first call of a run, whatever the name says
    WaveKind kindofwave = WaveKind::three;
    int zombieswavenumber = 0;  ///< the enemies that this wave still owes
    double thelevelnumber = 1;  ///< the level being played in LEVELS
    double wavenumber = 0;      ///< the waves of this run; each enemy adds its share of one
    bool bossison = false;      ///< a boss is alive
    bool firstenemyappeared = false;

    void begin(WaveKind kind)
    {
        kindofwave = kind;
        zombieswavenumber = static_cast<int>(kind);
    }
};

/// Where the four lines of border stones are now. Enemies appear between them.
struct WorldLimits {
    double topLimit = 0;     ///< the larger y, which is the lower line on screen
    double bottomLimit = 0;  ///< the smaller y
    double leftLimit = 0;
    double rightLimit = 0;

    engine::Rect area() const { return {leftLimit, bottomLimit, rightLimit, topLimit}; }
};

/// Where the movement stick points. It only ever names a diagonal.
struct StickState {
    enum class Side { left, right };
    enum class SideY { up, down };

    Side playrSide = Side::right;
    SideY playrSideY = SideY::up;
    bool joystickActive = false;
};

/// What the scroll remembers of the world's bounds, from one visit to the next too.
struct ScrollFlags {
    struct Bound {
        bool wasReached = false;
        engine::Millis openUntil{};  ///< a push away from it lifts the bound until then, so that the hero can leave
    };

    Bound right;
    Bound left;
    Bound up;
    Bound down;
};

struct RunFlags {
    bool gameActive = false;  ///< the buttons of the current screen may act
    bool gameispaused = false;
    bool AEgameActive = false;  ///< the in-house advert covers the screen
};

/// The play scene's two buttons through which a watched advert becomes a continue. Empty outside a play scene.
struct ContinueOffer {
    engine::Handle<engine::Button> adcontinueBtn;
    engine::Handle<engine::Button> continueafteradBtn;

    /// Only while the offer stands: a late or repeated reward must not put a continue button into a run.
    void grant() const
    {
        if (!adcontinueBtn || !adcontinueBtn->isVisible)
            return;
        adcontinueBtn->isVisible = false;
        continueafteradBtn->isVisible = true;
    }
};

enum class ControlsType { touchControlsOn, touchControlsOff };

/// The short-lived state that several modules share. Whatever outlives the app is in the saved tables.
struct Globals {
    ScreenEdges edges;
    WaveState wave{};
    WorldLimits limits{};
    StickState stick{};
    ScrollFlags scroll{};
    RunFlags run{};
    ContinueOffer offer{};
    bool sendfromsettings = false;  ///< the language screen was opened from the settings, and so stays open
    bool celebrateOn = false;       ///< the app was started in December
    ControlsType controlsType = ControlsType::touchControlsOn;
};

}  // namespace game
