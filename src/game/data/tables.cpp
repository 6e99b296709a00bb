/*
 * Gives the four saved tables typed accessors over string keys, and builds their default contents.
 * Getters check or clamp a stored value as it is read. The methods that raise a number start from
 * that clamped reading, so an out-of-range number in a file is replaced at the next change. Hero
 * keys are built from the hero's `stem` by the same key functions for defaults, reads and writes,
 * which keeps the three in step.
 */
#include "game/data/tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Far beyond honest play, and far enough below what a double holds that sums stay finite and counts stay exact.
constexpr double mostXp = 1e300;
constexpr double highestCount = 1e13;

constexpr double consentGiven = 1;
constexpr double consentRefused = 2;

/// A whole number that starts at `least` and only grows.
double countAt(const Table& table, std::string_view key, double least = 0)
{
    // 3.7 reads as 3, -5 as `least` and 1e20 as 1e13. A missing or non-numeric entry reads as
    // `least` too.
    return std::clamp(std::floor(table.number(key).value_or(least)), least, highestCount);
}

template <class Choice>
Choice choiceAt(const Table& table, std::string_view key)
{
    // A missing key means the first choice, but a key that holds text is `unknown`: `number` then
    // gives nullopt, which equals neither 0 nor 1.
    if (!table.has(key) || table.number(key) == 0)
        return Choice{0};
    return table.number(key) == 1 ? Choice{1} : Choice::unknown;
}

double stored(auto choice)
{
    return static_cast<int>(choice);
}

}  // namespace

Basics Basics::defaults()
{
    Basics table;
    table.setMusic(Switch::on);
    table.setSounds(Switch::on);
    table.setLanguage(Language::unchosen);
    table.setChosenHero(Hero::velmo);
    table.setDifficulty(Difficulty::easy);

    // Reserved: nothing reads the rest.
    table.set("gdprcheckz2", 1);
    table.set("enablefortune", 1);
    table.set("keeptimefortune", 0);
    for (const char* number : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"})
        table.set(fmt::format("anyuse{}", number), 0);
    return table;
}

Switch Basics::music() const
{
    return choiceAt<Switch>(*this, "musiconoff");
}

void Basics::setMusic(Switch state)
{
    set("musiconoff", stored(state));
}

Switch Basics::sounds() const
{
    return choiceAt<Switch>(*this, "soundsonoff");
}

void Basics::setSounds(Switch state)
{
    set("soundsonoff", stored(state));
}

Difficulty Basics::difficulty() const
{
    return choiceAt<Difficulty>(*this, "difficulty");
}

void Basics::setDifficulty(Difficulty difficulty)
{
    set("difficulty", stored(difficulty));
}

Language Basics::language() const
{
    // A missing code reads as `unchosen`. English is not in the loop because it is also the
    // fallback: 2 ends there, and so does an unlisted code such as 7.
    const double code = number("languagechosen").value_or(stored(Language::unchosen));
    for (const Language known : {Language::unchosen, Language::greek, Language::russian, Language::spanish})
        if (code == stored(known))
            return known;
    return Language::english;
}

void Basics::setLanguage(Language language)
{
    set("languagechosen", stored(language));
}

std::optional<Hero> Basics::chosenHero() const
{
    // A missing key means the first hero, while an id that `findHero` does not know gives nullopt.
    // `heroOrFirst` turns that into the first hero as well.
    return has("herochosen") ? findHero(text("herochosen").value_or("")) : Hero::velmo;
}

void Basics::setChosenHero(Hero hero)
{
    set("herochosen", infoOf(hero).id);
}

bool Basics::consentsToPersonalizedAds() const
{
    // The defaults leave this key out. A missing entry gives nullopt, which is unequal to 2, so a
    // fresh table reads as true.
    return number("gdprcheckz") != consentRefused;
}

void Basics::setConsentToPersonalizedAds(bool given)
{
    set("gdprcheckz", given ? consentGiven : consentRefused);
}

Powers Powers::defaults()
{
    Powers table;
    for (const HeroInfo& hero : heroes) {
        table.set(xpKey(hero.hero), 0);
        for (const Stat stat : stats) {
            table.set(statKey(hero.hero, stat), infoOf(stat).initial);
            table.set(levelKey(hero.hero, stat), 1);
        }
        // These keys follow the pattern of `statKey` and `levelKey`, but are put together by hand
        // because reserved powers have no `Stat`.
        for (const PowerUpInfo& reserved : reservedPowerups) {
            table.set(fmt::format("{}{}", reserved.name, hero.stem), reserved.initial);
            table.set(fmt::format("{}{}Level", reserved.name, hero.stem), 1);
        }
    }
    return table;
}

std::string Powers::xpKey(Hero hero)
{
    return fmt::format("{}XP", infoOf(hero).stem);
}

std::string Powers::statKey(Hero hero, Stat stat)
{
    // Gremo's run speed lies under "runspeedGremo" and its level under "runspeedGremoLevel". The
    // stem is used, not the id "Gremo 1234".
    return fmt::format("{}{}", infoOf(stat).name, infoOf(hero).stem);
}

std::string Powers::levelKey(Hero hero, Stat stat)
{
    return statKey(hero, stat) + "Level";
}

double Powers::xp(Hero hero) const
{
    return std::clamp(number(xpKey(hero)).value_or(0), 0.0, mostXp);
}

// `gain` may be negative, which is how `buyUpgrade` takes its payment. Only the upper bound is
// applied on writing; `xp` reads a negative total as 0.
void Powers::addXp(Hero hero, double gain)
{
    set(xpKey(hero), std::min(xp(hero) + gain, mostXp));
}

double Powers::stat(Hero hero, Stat stat) const
{
    constexpr double highestUsable = 1e6;
    const double value = number(statKey(hero, stat)).value_or(0);
    // Zero, a negative number or one above 1e6 falls back to the initial value. A number in
    // between is returned as it is, even past the stat's limit.
    return value > 0 && value <= highestUsable ? value : infoOf(stat).initial;
}

double Powers::level(Hero hero, Stat stat) const
{
    return countAt(*this, levelKey(hero, stat), 1);
}

Levels Levels::defaults()
{
    Levels table;
    for (const HeroInfo& hero : heroes) {
        table.set(levelKey(hero.hero), 1);
        table.set(bestTimeKey(hero.hero), 0);
    }
    table.setBestTime({});
    table.set("diamonds", 0);
    return table;
}

std::string Levels::levelKey(Hero hero)
{
    // The bare stem is the key, so Gremo's level lies under "Gremo" and the reserved best time
    // under "GremoBT".
    return std::string(infoOf(hero).stem);
}

std::string Levels::bestTimeKey(Hero hero)
{
    return levelKey(hero) + "BT";
}

double Levels::level(Hero hero) const
{
    return countAt(*this, levelKey(hero), 1);
}

// Starts from the clamped level, so a missing or unusable entry, which reads as 1, becomes 2.
void Levels::raiseLevel(Hero hero)
{
    set(levelKey(hero), level(hero) + 1);
}

engine::Millis Levels::bestTime() const
{
    return engine::Millis(countAt(*this, "AllBT"));
}

// Overwrites without comparing, so the caller must first check that the time beats `bestTime`.
void Levels::setBestTime(engine::Millis time)
{
    set("AllBT", time.count());
}

void Levels::addDiamond()
{
    set("diamonds", countAt(*this, "diamonds") + 1);
}

Achievements Achievements::defaults()
{
    Achievements table;
    for (const AchievementInfo& achievement : achievements)
        table.set(achievement.flag, 0);
    for (const BossInfo& boss : bosses)
        table.set(boss.counter, 0);
    for (const char* reserved : {"extraachievement011", "extraachievement012"})
        table.set(reserved, 0);
    return table;
}

bool Achievements::isEarned(const AchievementInfo& achievement) const
{
    // Exactly 1 counts as earned. A missing flag, text or another number does not.
    return number(achievement.flag) == 1;
}

void Achievements::earn(const AchievementInfo& achievement)
{
    set(achievement.flag, 1);
}

double Achievements::wins(Boss boss) const
{
    return countAt(*this, infoOf(boss).counter);
}

void Achievements::addWin(Boss boss)
{
    set(infoOf(boss).counter, wins(boss) + 1);
}

// A table without this key reads as 0 deaths, so the first `addDeath` stores 1.
double Achievements::deaths() const
{
    return countAt(*this, "losecount");
}

void Achievements::addDeath()
{
    set("losecount", deaths() + 1);
}

}  // namespace game
