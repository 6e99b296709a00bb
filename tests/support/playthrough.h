#pragma once

#include "support/play_rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace support {

/// The fixture of a test that plays the game.
class Playthrough : public testing::Test, public PlayRig {};

}  // namespace support
