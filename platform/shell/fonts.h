// The application's fonts.
#pragma once

namespace lumshell {

// Chooses the interface font, and a stand-in for each font that the editor names and this system lacks.
void installFonts();

} // namespace lumshell
