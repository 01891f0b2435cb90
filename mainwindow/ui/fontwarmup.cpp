// The font warm-up where the toolkit draws text through fontconfig.
#include "fontwarmup.h"

#include <fontconfig/fontconfig.h>

#include <thread>

#include "base/ui/standinfonts.h"

namespace orvanel {

namespace {

// Joined at the latest when the program ends.
struct Reader {
    ~Reader() { Join(); }
    void Join() {
        if (thread.joinable())
            thread.join();
    }
    std::thread thread;
};

Reader& TheReader() {
    static Reader reader;
    return reader;
}

} // namespace

void StartFontWarmup() {
    Reader& reader = TheReader();
    if (!reader.thread.joinable())
        // Loads the configuration that fontconfig's later calls share, as the first would, and
        // registers the stand-in fonts, whose look-ups read it.
        reader.thread = std::thread([] {
            FcInit();
            LoadStandInFonts();
        });
}

void AwaitFontWarmup() { TheReader().Join(); }

} // namespace orvanel
