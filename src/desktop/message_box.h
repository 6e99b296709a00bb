#pragma once

#include <string>

namespace desktop {

/// Shows the text in a box of the desktop's own, with an OK button, and returns once it is closed. Without a display,
/// or where no box can be shown, it returns at once and shows nothing.
void showMessageBox(const std::string& title, const std::string& text);

}  // namespace desktop
