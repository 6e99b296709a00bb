/*
 * Looks folders up in the kernel's link to the running executable and in environment variables, of
 * which only absolute paths count.
 */
#include "desktop/paths.h"

#include <cstdlib>

namespace desktop {
namespace {

namespace fs = std::filesystem;

fs::path pathIn(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

}  // namespace

fs::path resourceFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path defaultDocumentsFolder(std::string_view name)
{
    // Unset, empty and relative values all fail this test and fall through to HOME.
    if (const fs::path data = pathIn("XDG_DATA_HOME"); data.is_absolute())
        return data / name;
    if (const fs::path home = pathIn("HOME"); home.is_absolute())
        return home / ".local/share" / name;
    throw std::runtime_error("there is no folder to save in: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace desktop
