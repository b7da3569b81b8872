// The colours of whatever the style sheets leave alone: dialogs, line edits, tool tips and popups.
#pragma once

#include <QPalette>

namespace lumshell {

QPalette skinPalette(bool dark);

} // namespace lumshell
