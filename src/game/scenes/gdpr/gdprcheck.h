#pragma once

#include "game/scenes/context.h"

namespace game {

struct ConsentTexts;

/// Asks whether the first ad network may personalize its adverts. The two answers are the only ways out.
class ConsentQuestionScene : public engine::Scene {
public:
    ConsentQuestionScene(const SceneContext& context, Language language);

private:
    void addParagraphs(const ConsentTexts& texts);
    void addButtons(const ConsentTexts& texts);
    void answer(bool consents);

    const SceneContext& context;
    Language language;
};

}  // namespace game
