/*
 * Checks how the saved tables interpret their JSON, above all when a stored value is missing,
 * malformed or outside the known range. Most checks build a table from a single key with `holding`
 * and ask the typed accessor for its reading. A bad value is no parse error: the table accepts it
 * and the accessor falls back. Only the nesting test expects parse itself to refuse.
 */
#include "engine/stored_json.h"
#include "game/data/tables.h"

#include <gtest/gtest.h>

#include <map>

namespace game {
namespace {

template <class SavedTable>
SavedTable holding(const std::string& key, const std::string& value)
{
    SavedTable table;
    // The value is pasted in as raw JSON, so a string has to bring its own quotes.
    EXPECT_TRUE(table.parse("{\"" + key + "\": " + value + "}"));
    return table;
}

TEST(SavedTables, AMissingKeyOrAnUnusableValueReadsAsItsDefault)
{
    EXPECT_EQ(Powers().stat(Hero::gremo, Stat::attackrange), 200);
    EXPECT_EQ(Levels().level(Hero::gremo), 1);
    EXPECT_EQ(Basics().music(), Switch::on);
    EXPECT_EQ(Basics().difficulty(), Difficulty::easy);
    EXPECT_EQ(Basics().chosenHero(), Hero::velmo);

    // The values are valid JSON but of the wrong type, or negative. Even the string "7" is not
    // converted to a number.
    for (const std::string value : {"null", "true", "\"7\"", "[7]", "-7"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(holding<Powers>("GremoXP", value).xp(Hero::gremo), 0);
        EXPECT_EQ(holding<Powers>("reloadspeedGremo", value).stat(Hero::gremo, Stat::reloadspeed), 100);
        EXPECT_EQ(holding<Powers>("armorGremoLevel", value).level(Hero::gremo, Stat::armor), 1);
        EXPECT_EQ(holding<Levels>("Gremo", value).level(Hero::gremo), 1);
        EXPECT_EQ(holding<Levels>("AllBT", value).bestTime().count(), 0);
        EXPECT_EQ(holding<Achievements>("extraachievement010", value).wins(Boss::traintwo), 0);
        EXPECT_FALSE(holding<Achievements>("defeat10enemies", value).isEarned(achievements[0]));
    }
    // Zero is a number and not negative, yet it is no usable maximum and reads as 6.
    EXPECT_EQ(holding<Powers>("maximumhpGremo", "0").stat(Hero::gremo, Stat::maximumhp), 6);
}

TEST(SavedTables, ATableNestsAsDeepAsTheBoundAllowsAndNoDeeper)
{
    // A value that makes the whole table `levels` deep, the table itself being the first.
    const auto arraysTo = [](int levels) { return std::string(levels - 1, '[') + std::string(levels - 1, ']'); };
    const auto objectsTo = [](int levels) {
        std::string value = "{}";
        // The innermost {} is level 2 when it sits in the table, so objectsTo(3) wraps it once,
        // giving {"cats": {}}.
        for (int level = 2; level < levels; ++level)
            value = R"({"cats": )" + value + "}";
        return value;
    };
    const int bound = engine::deepestStoredNesting;
    Powers table;
    EXPECT_TRUE(table.parse(R"({"VelmoXP": 5, "pets": )" + arraysTo(bound) + "}"));
    EXPECT_TRUE(table.parse(R"({"VelmoXP": 5, "pets": )" + objectsTo(bound) + "}"));
    EXPECT_FALSE(table.parse(R"({"VelmoXP": 6, "pets": )" + arraysTo(bound + 1) + "}"));
    EXPECT_FALSE(table.parse(R"({"VelmoXP": 7, "pets": )" + objectsTo(bound + 1) + "}"));
    // The refused texts carried 6 and 7, so a parse that fails must leave the earlier contents
    // untouched.
    EXPECT_EQ(table.xp(Hero::velmo), 5);
}

TEST(SavedTables, AnUnknownHeroSwitchOrDifficultyIsNotMistakenForAKnownOne)
{
    // The stored name must match in full, number included; the bare "Gremo" below names no hero.
    EXPECT_EQ(holding<Basics>("herochosen", "\"Gremo 1234\"").chosenHero(), Hero::gremo);
    EXPECT_EQ(holding<Basics>("herochosen", "\"Gremo\"").chosenHero(), std::nullopt);
    EXPECT_EQ(holding<Basics>("soundsonoff", "1").sounds(), Switch::off);
    // A number outside the known ones reads as unknown and is not rounded off to on or off.
    EXPECT_EQ(holding<Basics>("soundsonoff", "2").sounds(), Switch::unknown);
    EXPECT_EQ(holding<Basics>("difficulty", "2").difficulty(), Difficulty::unknown);
}

TEST(SavedTables, ALanguageCodeOutsideTheKnownOnesReadsAsEnglish)
{
    using enum Language;
    const std::map<std::string, Language> languages{{"0", unchosen}, {"1", greek},     {"2", english},
                                                    {"3", russian},  {"4", spanish},   {"5", english},
                                                    {"-1", english}, {"1e30", english}};
    for (const auto& [code, language] : languages)
        EXPECT_EQ(holding<Basics>("languagechosen", code).language(), language) << code;
}

TEST(SavedTables, OnlyARefusalWithholdsConsent)
{
    EXPECT_TRUE(Basics::defaults().consentsToPersonalizedAds());
    for (const std::string value : {"0", "1", "2", "3"})
        EXPECT_EQ(holding<Basics>("gdprcheckz", value).consentsToPersonalizedAds(), value != "2") << value;
}

}  // namespace
}  // namespace game
