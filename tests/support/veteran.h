#pragma once

#include "support/rig.h"

namespace support {

/// Saves the game of someone who has played for years, whose numbers take the most room on every screen.
void givenVeteran(Rig& rig);

}  // namespace support
