#pragma once

#include "game/data/tables.h"

namespace game {

/// The XP that the next upgrade of a stat at this level costs. It is finite at any level.
double upgradeCost(double level);

/// Whether the stat is short of its limit and the hero can pay.
bool canUpgrade(const Powers& powers, Hero hero, Stat stat);

/// Pays, and moves the stat one tenth towards its limit. Does nothing unless `canUpgrade`.
void buyUpgrade(Powers& powers, Hero hero, Stat stat);

}  // namespace game
