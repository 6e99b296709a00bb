#include "engine/scenes.h"

namespace engine {

Scene::Scene(Stage& stage) : view(stage.sceneLayer.add<Group>()), overlay(stage.topLayer.add<Group>())
{
    // Or the second half of a double tap would land on whatever fades in under the finger.
    view.takesTouches = overlay.takesTouches = false;
}

Scene::~Scene()
{
    view.remove();
    overlay.remove();
}

void SceneManager::gotoScene(std::string nextName, const Factory& build, Millis fade)
{
    if (changing)
        return;
    graveyard.dispatch([&] {
        changing = true;
        leaving = std::move(current);
        if (leaving) {
            leaving->view.takesTouches = leaving->overlay.takesTouches = false;
            leaving->willHide();
        }
        name = std::move(nextName);
        current = build();
        if (fade > Millis::zero()) {
            current->view.alpha = 0;
            current->view.animate({.alpha = 1, .time = fade, .onComplete = [this] { finishChange(); }});
        } else {
            finishChange();
        }
    });
}

void SceneManager::finishChange()
{
    if (leaving)
        leaving->didHide();
    discard(leaving);
    changing = false;
    current->view.takesTouches = current->overlay.takesTouches = true;
    current->didShow();
}

void SceneManager::removeScene(const Scene& scene)
{
    if (leaving.get() == &scene)
        discard(leaving);
    else if (current.get() == &scene && !changing)
        discard(current);
}

void SceneManager::removeAll()
{
    discard(leaving);
    discard(current);
    changing = false;
    graveyard.sweep();
}

void SceneManager::discard(std::unique_ptr<Scene>& scene)
{
    if (!scene)
        return;
    // Its nodes stay in the tree until its destructor has run, so that its members can still tidy up.
    for (Group* group : {&scene->view, &scene->overlay}) {
        group->cancelTransitions();
        group->isVisible = false;
    }
    graveyard.bury(std::move(scene));
}

}  // namespace engine
