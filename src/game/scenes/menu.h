#pragma once

#include "game/scenes/scenemodule.h"

namespace game {

/// The hub of the game: the title, a button for every other screen, and the switches for music and sounds. It assembles
/// itself piece by piece, and each button answers as soon as it can be reached.
class MenuScene : public SceneModule {
public:
    explicit MenuScene(const SceneContext& context);

    void didShow() override;
    void willHide() override;
    /// The click plays on into the next screen.
    void didHide() override {}

private:
    /// A switch is two buttons in one place, of which one is shown.
    struct SwitchButtons {
        Handle<engine::Button> on;
        Handle<engine::Button> off;

        void show(Switch state) const;
    };

    void addRopes();
    void addLeftSigns();
    void addMiddleButtons();
    void addRightSigns();
    void addCornerButtons();
    void addTitle();
    engine::Button& addButton(std::string id, const engine::ButtonLook& look, Vec2 place, SceneId destination);
    engine::Button& addSign(std::string id, const engine::ButtonLook& look, Vec2 place, SceneId destination, Edge from);
    SwitchButtons addSwitch(const std::string& name, const std::string& picture, Vec2 place,
                            void (MenuScene::*toggle)());
    std::optional<Vec2> hintedPlace() const;

    void toggleMusic();
    void toggleSounds();
    void applySwitches();

    SwitchButtons music;
    SwitchButtons sounds;
};

}  // namespace game
