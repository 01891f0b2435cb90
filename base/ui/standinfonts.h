#pragma once

namespace orvanel {

// The windows are laid out for fonts that a Windows system has. Where the system lacks one of
// them, a free font of the same metrics is loaded for the program from where Linux packages put
// it (fonts-wine), once; where none is found, the system's stand-in is used.
void LoadStandInFonts();

} // namespace orvanel
