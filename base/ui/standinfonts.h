#pragma once

namespace orvanel {

// The windows are laid out for fonts that a Windows system has. Where the system lacks one of
// them, a free font of the same metrics is loaded for the program from where Linux packages put
// it (fonts-wine), once; where none is found, the system's stand-in is used. A stand-in drawn
// from bitmaps is used only where the screens have the design resolution's pixels; elsewhere a
// scalable font of near metrics takes its place, so that text scales with the layout. Safe to
// call from any thread once the application object exists: the font thread loads them beside
// start-up.
void LoadStandInFonts();

} // namespace orvanel
