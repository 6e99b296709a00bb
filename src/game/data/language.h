#pragma once

namespace game {

/// The numbers are the stored ones.
enum class Language { unchosen = 0, greek = 1, english = 2, russian = 3, spanish = 4 };

}  // namespace game
