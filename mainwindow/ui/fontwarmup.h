#pragma once

namespace orvanel {

// Reads the system's font configuration and registers the stand-in fonts on a thread of its own
// while the toolkit starts and start-up does the work that measures no text: on a fontconfig
// desktop it is the longest single step before the window shows, which the toolkit would
// otherwise take at the first text it measures. Elsewhere these do nothing.
// Call it first, before the application object exists.
void StartFontWarmup();
// Once the application object exists: the stand-in fonts are registered with it.
void FontWarmupApplicationReady();
// Returns once the configuration is read and the stand-ins registered, at once when no warm-up
// runs: call it before the first text is measured, or the toolkit reads the configuration a
// second time beside it.
void AwaitFontWarmup();

} // namespace orvanel
