#pragma once

#include "game/data/heroes.h"

#include <array>
#include <string>

namespace game {

enum class LineKind { sayname, gamestarts, levelcompleted, lose, bossiscoming };

/// The language of a recording. The base set is Russian.
enum class VoiceSet { base, english, greek };

inline constexpr std::array lineKinds{LineKind::sayname, LineKind::gamestarts, LineKind::levelcompleted, LineKind::lose,
                                      LineKind::bossiscoming};
inline constexpr std::array voiceSets{VoiceSet::base, VoiceSet::english, VoiceSet::greek};

/// How many takes of this line the hero has. They are numbered from 1.
int takeCount(Hero hero, LineKind kind, VoiceSet set);

/// The file of one take. Two takes may share a file.
std::string voiceFile(Hero hero, LineKind kind, VoiceSet set, int take);

}  // namespace game
