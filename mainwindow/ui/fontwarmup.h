#pragma once

namespace orvanel {

// Reads the system's font configuration and registers the stand-in fonts on a thread of its own
// while start-up does the work that measures no text: on a fontconfig desktop it is the longest
// single step before the window shows, which the toolkit would otherwise take at the first text it
// measures. Elsewhere these do nothing. Start it once the application object exists.
void StartFontWarmup();
// Returns once the configuration is read, at once when no warm-up runs: call it before the first
// text is measured, or the toolkit reads the configuration a second time beside it.
void AwaitFontWarmup();

} // namespace orvanel
