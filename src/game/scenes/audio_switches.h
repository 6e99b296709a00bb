#pragma once

#include "engine/host/audio.h"
#include "game/data/tables.h"

namespace game {

/// Pauses or resumes the music, and mutes or unmutes everything else, as the player has chosen.
void applyAudioSwitches(engine::Audio& audio, const Basics& basics);

}  // namespace game
