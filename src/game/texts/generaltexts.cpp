/*
 * Picks the table of labels and the font that belong to a language.
 */
#include "game/texts/generaltexts.h"

namespace game {

const GeneralTexts& textsOf(Language language)
{
    switch (language) {
    case Language::english:
        return generaltextsenglish;
    case Language::russian:
        return generaltextsrussian;
    case Language::spanish:
        return generaltextsspanish;
    // Takes Greek, and whatever value the cases above do not name.
    default:
        return generaltextsgreek;
    }
}

std::string_view fontOf(Language language)
{
    return language == Language::greek ? "fonts/Roboto-BoldItalic" : "fonts/RussoOne-Regular";
}

}  // namespace game
