#include "game/data/voices.h"

#include <fmt/format.h>

namespace game {
namespace {

using TakesBySet = std::array<int, voiceSets.size()>;
using TakesByKind = std::array<TakesBySet, lineKinds.size()>;

// A row for each hero, a column for each kind of line, and in it the takes in the base, English and Greek set.
constexpr std::array<TakesByKind, heroes.size()> takes{{
    {{{2, 2, 2}, {4, 2, 2}, {3, 3, 3}, {2, 2, 2}, {2, 2, 2}}},  // Velmo
    {{{3, 3, 3}, {3, 3, 3}, {3, 3, 3}, {2, 2, 2}, {3, 2, 2}}},  // Ulmarov
    {{{2, 2, 2}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},  // Trixa
    {{{2, 1, 1}, {3, 1, 1}, {4, 3, 3}, {2, 3, 3}, {3, 3, 2}}},  // Jorina
    {{{1, 1, 1}, {2, 2, 2}, {2, 2, 2}, {1, 1, 1}, {1, 1, 1}}},  // Lutko
    {{{2, 2, 2}, {3, 3, 3}, {3, 3, 3}, {3, 3, 3}, {3, 3, 3}}},  // Gremo
    {{{2, 2, 2}, {4, 4, 4}, {3, 2, 2}, {3, 3, 3}, {4, 3, 3}}},  // Rolena
    {{{2, 2, 2}, {2, 2, 2}, {3, 3, 3}, {1, 1, 1}, {2, 1, 1}}},  // Seller
    {{{4, 4, 4}, {4, 2, 2}, {3, 2, 2}, {4, 4, 4}, {4, 4, 4}}},  // Dravo
    {{{2, 1, 1}, {3, 3, 3}, {2, 2, 2}, {3, 3, 3}, {3, 3, 3}}},  // Olvin
}};

constexpr std::array kindWords{"say name", "game starts", "level completed", "lose", "boss is coming"};
constexpr std::array setFolders{"", "english/", "greek/"};

constexpr std::size_t indexOf(auto value)
{
    return static_cast<std::size_t>(value);
}

}  // namespace

int takeCount(Hero hero, LineKind kind, VoiceSet set)
{
    return takes.at(indexOf(hero)).at(indexOf(kind)).at(indexOf(set));
}

std::string voiceFile(Hero hero, LineKind kind, VoiceSet set, int take)
{
    // Jorina's bare name sounds the same in Greek, so the two sets share that recording.
    if (hero == Hero::jorina && kind == LineKind::sayname && set == VoiceSet::greek)
        set = VoiceSet::base;
    return fmt::format("assets/audio/voices/{0}/{1}{0} {2} {3:02}.mp3", infoOf(hero).voice, setFolders.at(indexOf(set)),
                       kindWords.at(indexOf(kind)), take);
}

}  // namespace game
