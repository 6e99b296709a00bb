#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class Hero { velmo, ulmarov, trixa, jorina, lutko, gremo, rolena, seller, dravo, olvin };

/// The names under which one hero appears in saves and in files. They differ in earnest only for Gremo.
struct HeroInfo {
    Hero hero;
    std::string_view id;       ///< what `herochosen` stores
    std::string_view stem;     ///< the hero's word in the keys of the powers and levels tables
    std::string_view picture;  ///< the file name of the sheet and of the portrait
    std::string_view voice;    ///< the folder and first word of the voice clips

    std::string sheetPath() const { return "assets/images/spritesheets/heroes/" + std::string(picture); }
    std::string portraitFile() const { return "assets/images/heross/" + std::string(picture) + ".png"; }
};

inline constexpr std::array heroes{
    HeroInfo{Hero::velmo, "Velmo", "Velmo", "velmo", "velmo"},
    HeroInfo{Hero::ulmarov, "Ulmarov", "Ulmarov", "ulmarov", "ulmarov"},
    HeroInfo{Hero::trixa, "Trixa", "Trixa", "trixa", "trixa"},
    HeroInfo{Hero::jorina, "Jorina", "Jorina", "jorina", "jorina"},
    HeroInfo{Hero::lutko, "Lutko", "Lutko", "lutko", "lutko"},
    HeroInfo{Hero::gremo, "Gremo 1234", "Gremo", "gremo1234", "gremo"},
    HeroInfo{Hero::rolena, "Rolena", "Rolena", "rolena", "rolena"},
    HeroInfo{Hero::seller, "Seller", "Seller", "seller", "seller"},
    HeroInfo{Hero::dravo, "Dravo", "Dravo", "dravo", "dravo"},
    HeroInfo{Hero::olvin, "Olvin", "Olvin", "olvin", "olvin"},
};

constexpr const HeroInfo& infoOf(Hero hero)
{
    return heroes.at(static_cast<std::size_t>(hero));
}

constexpr std::optional<Hero> findHero(std::string_view id)
{
    for (const HeroInfo& info : heroes)
        if (info.id == id)
            return info.hero;
    return std::nullopt;
}

}  // namespace game
