#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

enum class Boss { cat, dog, gray, white, brown, yellow, blue, pink, trainone, traintwo };

struct BossInfo {
    Boss boss;
    std::string_view name;       ///< also the file name of the portrait
    std::string_view sheet;      ///< the file name of the sheet
    std::string_view runPrefix;  ///< how the names of the sheet's frames begin
    std::string_view counter;    ///< the key of the achievements table that counts wins over this boss

    std::string portraitFile() const { return "assets/images/bosses/" + std::string(name) + ".png"; }
};

inline constexpr std::array bosses{
    BossInfo{Boss::cat, "bosscat", "badcatone", "cat-animation_", "extraachievement01"},
    BossInfo{Boss::dog, "bossdog", "badcattwo", "cat2-animation_", "extraachievement02"},
    BossInfo{Boss::gray, "bossgray", "badcatthree", "white-animation_", "extraachievement03"},
    BossInfo{Boss::white, "bosswhite", "badcatfour", "white-animation_", "extraachievement04"},
    BossInfo{Boss::brown, "bossbrown", "badcatfive", "brown-animation_", "extraachievement05"},
    BossInfo{Boss::yellow, "bossyellow", "badcatsix", "yellow-animation_", "extraachievement06"},
    BossInfo{Boss::blue, "bossblue", "badcatseven", "blue-animation_", "extraachievement07"},
    BossInfo{Boss::pink, "bosspink", "badcateight", "pink-animation_", "extraachievement08"},
    BossInfo{Boss::trainone, "bosstrainone", "badcatnine", "trainone-animation_", "extraachievement09"},
    BossInfo{Boss::traintwo, "bosstraintwo", "badcatten", "traintwo-animation_", "extraachievement010"},
};

constexpr const BossInfo& infoOf(Boss boss)
{
    return bosses.at(static_cast<std::size_t>(boss));
}

}  // namespace game
