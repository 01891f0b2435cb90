// The font warm-up where the toolkit draws text through fontconfig.
#include "fontwarmup.h"

#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/ui/standinfonts.h"

namespace orvanel {

namespace {

// Joined at the latest when the program ends.
class Reader {
public:
    ~Reader() { Join(); }

    void Start() {
        if (thread_.joinable())
            return;
        thread_ = std::thread([this] {
            // Loads the configuration that fontconfig's later calls share, as the first would;
            // it needs no application object, so it begins beside the toolkit's own start.
            FcInit();
            WaitForApplication();
            // The stand-in fonts' look-ups read that configuration.
            LoadStandInFonts();
        });
    }

    void ApplicationReady() {
        {
            std::lock_guard lock(mutex_);
            applicationReady_ = true;
        }
        ready_.notify_one();
    }

    void Join() {
        ApplicationReady();
        if (thread_.joinable())
            thread_.join();
    }

private:
    void WaitForApplication() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return applicationReady_; });
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    bool applicationReady_ = false;
    std::thread thread_;
};

Reader& TheReader() {
    static Reader reader;
    return reader;
}

} // namespace

void StartFontWarmup() { TheReader().Start(); }

void FontWarmupApplicationReady() { TheReader().ApplicationReady(); }

void AwaitFontWarmup() { TheReader().Join(); }

} // namespace orvanel
