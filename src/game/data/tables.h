#pragma once

// The four saved tables. A key that is missing or holds an unusable value reads as its default. Counts are doubles, as
// in the files: they are whole, but XP and prices outgrow every integer type.

#include "engine/core/time.h"
#include "game/data/achievements.h"
#include "game/data/bosses.h"
#include "game/data/heroes.h"
#include "game/data/language.h"
#include "game/data/powerupsinfo.h"
#include "game/data/table.h"

namespace game {

/// The numbers of these two are the stored ones. `unknown` stands for any other stored value.
enum class Switch { on = 0, off = 1, unknown };
enum class Difficulty { easy = 0, normal = 1, unknown };

/// The player's settings and choices.
class Basics : public Table {
public:
    static constexpr std::string_view fileName = "basicsdata01.json";
    static Basics defaults();

    Switch music() const;
    void setMusic(Switch state);
    Switch sounds() const;
    void setSounds(Switch state);
    Difficulty difficulty() const;
    void setDifficulty(Difficulty difficulty);
    Language language() const;
    void setLanguage(Language language);

    /// Nothing when the stored id is none of the ten.
    std::optional<Hero> chosenHero() const;
    Hero heroOrFirst() const { return chosenHero().value_or(Hero::velmo); }
    void setChosenHero(Hero hero);

    /// True until the player has refused.
    bool consentsToPersonalizedAds() const;
    void setConsentToPersonalizedAds(bool given);
};

/// Each hero's XP and upgrades.
class Powers : public Table {
public:
    static constexpr std::string_view fileName = "powerupsdata01.json";
    static Powers defaults();

    static std::string xpKey(Hero hero);
    static std::string statKey(Hero hero, Stat stat);
    static std::string levelKey(Hero hero, Stat stat);

    double xp(Hero hero) const;
    void addXp(Hero hero, double gain);
    double stat(Hero hero, Stat stat) const;
    /// The upgrades bought, plus 1.
    double level(Hero hero, Stat stat) const;
};

/// Each hero's level, the best SURVIVAL time and the diamonds.
class Levels : public Table {
public:
    static constexpr std::string_view fileName = "levelsdata01.json";
    static Levels defaults();

    static std::string levelKey(Hero hero);
    /// A hero's own best time, which is reserved and stays 0.
    static std::string bestTimeKey(Hero hero);

    double level(Hero hero) const;
    void raiseLevel(Hero hero);
    engine::Millis bestTime() const;
    void setBestTime(engine::Millis time);
    void addDiamond();
};

/// The achievement flags, the wins over each boss, and the deaths.
class Achievements : public Table {
public:
    static constexpr std::string_view fileName = "achiesdata01.json";
    static Achievements defaults();

    bool isEarned(const AchievementInfo& achievement) const;
    void earn(const AchievementInfo& achievement);
    double wins(Boss boss) const;
    void addWin(Boss boss);
    double deaths() const;
    void addDeath();
};

}  // namespace game
