#pragma once

#include "game/data/language.h"

#include <array>
#include <string_view>

namespace game {

/// Every label of the screens in one language, with the font sizes that differ by language. A text that ends in a blank
/// is followed on screen by a number. The compiler warns of a table that leaves a key out.
struct GeneralTexts {
    // Main menu
    std::string_view menugametitle;
    double menugametitlesize;
    std::string_view menugametitle2;
    double menugametitlesize2;
    std::string_view menugamepowers;
    double menugamepowerssize;
    std::string_view menugameleader;
    double menugameleadersize;
    std::string_view menugameachie;
    double menugameachiesize;
    std::string_view menugameheroes;
    double menugameheroessize;
    std::string_view menugamebosses;
    double menugamebossessize;

    // Hero choice
    std::string_view heroestitle;
    std::string_view menugameheropowers;
    double menugameheropowerssize;
    std::array<std::string_view, 10> heroNames;

    // Leaderboards
    std::string_view leadstitle;
    std::string_view leadersurvival;
    double leadersurvivalsize;
    std::string_view leaderlevels;
    double leaderlevelssize;
    std::string_view leadsbesttimetxt;
    double leadsbesttimetxtsize;
    std::string_view leadstoplevelstxt;
    double leadstoplevelstxtsize;
    std::string_view leaderasteriskText;
    double leaderasteriskTextsize;

    // Settings
    std::string_view settingsprivacy;
    double settingsprivacysize;
    std::string_view pads;
    double padssize;
    std::string_view languages = "ENGLISH\nРУССКИЙ\nΕΛΛΗΝΙΚΑ\nESPAÑOL";
    double languagessize;

    // Powers
    std::string_view powerstitle;
    std::string_view powerstotalxp;
    std::string_view powerschangehero;
    std::string_view powerrunningspeed;
    double powerrunningspeedsize;
    std::string_view powermaximumhealth;
    double powermaximumhealthsize;
    std::string_view powerattackpower;
    double powerattackpowersize;
    std::string_view powerattackrange;
    double powerattackrangesize;
    std::string_view powerhealthregen;
    double powerhealthregensize;
    std::string_view powerharvesting;
    double powerharvestingsize;
    std::string_view powerarmor;
    double powerarmorsize;
    std::string_view powerreloadspeed;
    double powerreloadspeedsize;
    std::string_view powerxprequired;
    double powerxprequiredsize;
    std::string_view powinfoText;
    double powinfoTextsize;

    // Mode choice
    std::string_view kindsurvival;
    std::string_view kindbesttime;
    double kindbesttimesize;
    std::string_view kindlevels;
    std::string_view kindlevel;
    std::string_view kindeasynormal;
    double kindeasynormalsize;
    std::string_view kindeasynormalN;
    std::string_view kindeasynormalE;
    double kindeasynormalNEsize;
    std::string_view asteriskText;
    double asteriskTextsize;

    // Achievements, and the banner's line for each
    std::string_view achievestitle;
    std::array<std::string_view, 12> achievement;
    std::array<std::string_view, 12> achievementc;

    // Bosses
    std::string_view bossestitle;
    std::string_view bosseswins;
    std::string_view bossesultimate;
    double bossesultimatesize;
    std::string_view bossesultimate2;
    double bossesultimatesize2;

    // Play
    std::string_view touchtostart;
    std::string_view watchanadcontinue;
    std::string_view touchandcontinue;
    std::array<std::string_view, 6> zombietext;
    std::string_view tutorialstick;
    double tutorialsticksize;
    std::string_view leveltext;
    std::string_view victorytext;
    std::string_view lvlcompletedtxt1;
    std::string_view lvlcompletedtxt2;
    std::string_view lvlcompletedtxt3;
    std::string_view lvlcompletedtxt4 = "!";  ///< ends the line that `lvlcompletedtxt3` begins
    std::string_view survivetext;

    // In-house advert
    std::string_view extraadstitle1;
    std::string_view extraadsdownload1;
    std::string_view extraadsclick1;

    // Translated, but not yet shown anywhere
    std::string_view viabletext;
    std::string_view achievementbossdef;
    std::string_view achievementbossdef2;
    std::string_view achievementbosswin;
    std::string_view achievementbosswinallmonth;
    std::string_view achievementbossnext;
    std::string_view achievementbosstimes;
    std::string_view achievementbosstimes2a;
    std::string_view achievementbosstimes2b;
    std::string_view achievementbosstimes3a;
    std::string_view achievementbosstimes3b;
};

extern const GeneralTexts generaltextsgreek;
extern const GeneralTexts generaltextsenglish;
extern const GeneralTexts generaltextsrussian;
extern const GeneralTexts generaltextsspanish;

/// Greek, until a language is chosen.
const GeneralTexts& textsOf(Language language);

/// The font of the game's labels.
std::string_view fontOf(Language language);

}  // namespace game
