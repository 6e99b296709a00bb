#pragma once

#include "engine/display/text.h"
#include "game/data/cipheredsave.h"
#include "game/modules/audiomodule.h"
#include "game/texts/generaltexts.h"
#include "game/vocabulary.h"

namespace game {

struct Multipliers {
    double xp = 1;
    double damage = 1;  ///< of the hero's bullets
};

/// What a play scene takes from the saved tables as it opens. It stays the same for the whole visit.
class Visit {
public:
    Visit(const CipheredSave& saves, AudioModule& audiomodule, Multipliers easy, Multipliers normal)
        : basics(saves.read<Basics>()),
          hero(basics.heroOrFirst()),
          langTexts(textsOf(basics.language())),
          multipliers(basics.difficulty() == Difficulty::easy     ? easy
                      : basics.difficulty() == Difficulty::normal ? normal
                                                                  : Multipliers{}),
          powers(saves.read<Powers>()),
          audiomodule(audiomodule)
    {}

    double stat(Stat which) const { return powers.stat(hero, which); }
    double xpAtEntry() const { return powers.xp(hero); }

    /// White, in the language's font, with a shadow that sets it off from the meadow.
    engine::TextStyle textStyle(double size, double widest = 0) const
    {
        return {.font = {fontOf(basics.language()), size}, .fitInto = {widest, 0}, .shadow = engine::black.faded(0.55)};
    }

    /// An unknown hero borrows Velmo's looks and stats, but not his voice.
    void speak(LineKind kind) const
    {
        if (basics.chosenHero())
            audiomodule.speak(kind, hero, basics.language());
    }

    const Basics basics;
    const Hero hero;
    const GeneralTexts& langTexts;
    const Multipliers multipliers;

private:
    Powers powers;
    AudioModule& audiomodule;
};

}  // namespace game
