// The font warm-up where the toolkit does not use fontconfig: there is nothing to read ahead.
#include "fontwarmup.h"

namespace orvanel {

void StartFontWarmup() {}

void FontWarmupApplicationReady() {}

void AwaitFontWarmup() {}

} // namespace orvanel
