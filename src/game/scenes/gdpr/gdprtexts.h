#pragma once

#include "game/data/language.h"

#include <string_view>

namespace game {

/// What the consent screens say in one language. They use none of the general texts.
struct ConsentTexts {
    char letter;  ///< ends the names of this language's screens
    std::string_view title;

    std::string_view question;  ///< "{}" stands for the app's name
    std::string_view ageLine;
    std::string_view learnMore;
    std::string_view yes;
    std::string_view no;
    std::string_view footnote;

    std::string_view afterYes;
    std::string_view afterNo;
    std::string_view close;
};

/// Null while no language is chosen.
const ConsentTexts* findConsentTexts(Language language);

}  // namespace game
