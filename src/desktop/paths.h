#pragma once

#include <filesystem>
#include <string_view>

namespace desktop {

/// The folder of the running executable, which holds `assets` and `fonts`.
std::filesystem::path resourceFolder();

/// The folder of this name in the user's XDG data folder. Throws `std::runtime_error` for a user without one.
std::filesystem::path defaultDocumentsFolder(std::string_view name);

}  // namespace desktop
