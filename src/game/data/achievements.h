#pragma once

#include <array>
#include <string_view>

namespace game {

/// What is counted towards an achievement.
enum class Feat { kills, hearts, diamonds, xpThunders, deaths };

struct AchievementInfo {
    std::string_view flag;  ///< its key in the achievements table
    Feat feat;
    int threshold;
};

/// In the order of their texts.
inline constexpr std::array achievements{
    AchievementInfo{"defeat10enemies", Feat::kills, 10},
    AchievementInfo{"defeat100enemies", Feat::kills, 100},
    AchievementInfo{"defeat1000enemies", Feat::kills, 1000},
    AchievementInfo{"collect10hearts", Feat::hearts, 10},
    AchievementInfo{"collect100hearts", Feat::hearts, 100},
    AchievementInfo{"collect10diamonds", Feat::diamonds, 10},
    AchievementInfo{"collect100diamonds", Feat::diamonds, 100},
    AchievementInfo{"collect10xpthunders", Feat::xpThunders, 10},
    AchievementInfo{"collect100xpthunders", Feat::xpThunders, 100},
    AchievementInfo{"lose5times", Feat::deaths, 5},
    AchievementInfo{"lose10times", Feat::deaths, 10},
    AchievementInfo{"lose15times", Feat::deaths, 15},
};

}  // namespace game
