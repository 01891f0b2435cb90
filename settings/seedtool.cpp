// orvanel_seed <folder>: seeds a portable program folder as the installed program seeds a user's
// data folder, so that ./run.sh's app/ starts with the same files: a copy of the renderer's stock
// colour file and the settings naming the renderer on PATH and that copy, each only where it is
// missing. The sample scene is the folder's own.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "base/failuremessage.h"
#include "base/paths.h"
#include "settings/programfolder.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: orvanel_seed <program folder>\n";
        return 2;
    }
    std::error_code error;
    const std::string folder = std::filesystem::absolute(argv[1], error).string();
    const char* path = std::getenv("PATH");
    const orvanel::SeedSources sources = orvanel::SeedSourcesFor(
        orvanel::InFolder(folder, orvanel::kSampleSceneName), path ? path : "");
    if (error || !orvanel::SeedProgramFolder(folder, sources)) {
        std::cerr << "orvanel_seed: " << orvanel::CannotWriteMessage(folder) << "\n";
        return 1;
    }
    return 0;
}
