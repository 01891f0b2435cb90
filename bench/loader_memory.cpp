// What loading a colour file with one very long line costs in memory: the growth of the process's
// peak resident size over the line's size, for a long comment, a long name, a long component and
// a macro of a long body (words, a token each).
// Run by hand: build/bench/loader_memory [megabytes] [comment|name|component|macro] [forms|count],
// one case per run so each peak is its own; "forms" loads the file with the reader of every colour
// form, "count" counts the colours in other forms as start-up does with the key off.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "scene/colorforms.h"
#include "table/colorloader.h"

namespace {

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100;
    const char* which = argc > 2 ? argv[2] : "name";
    std::string before = "#declare ", after = " = color red 1 green 0 blue 0;\n";
    if (std::string(which) == "comment") {
        before = "// ";
        after = "\n";
    } else if (std::string(which) == "component") {
        before = "#declare B = color red ";
        after = " green 0 blue 0;\n";
    } else if (std::string(which) == "macro") {
        before = "#macro Long()\n";
        after = "\n#end\n";
    }
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "orvanel-loader-memory.inc";
    {
        // Written a megabyte at a time, so that only the load holds the line.
        std::ofstream out(file, std::ios::binary);
        out << before;
        std::string megabyte(1 << 20, 'x');
        if (std::string(which) == "macro") {
            for (std::size_t i = 1; i < megabyte.size(); i += 2)
                megabyte[i] = ' ';
        }
        for (std::size_t i = 0; i < megabytes; ++i)
            out << megabyte;
        out << after;
    }
    const std::size_t lineBytes = before.size() + (megabytes << 20) + after.size();
    auto table = std::make_unique<orvanel::ColorTable>();
    const long start = PeakKilobytes();
    const std::string mode = argc > 3 ? argv[3] : "";
    std::string outcome;
    if (mode == "count") {
        const orvanel::UnreadColors unread = orvanel::UnreadColorsOfFile(file.string());
        outcome = unread.counted ? "count taken" : "count not taken";
    } else {
        const orvanel::LoadResult result = mode == "forms"
                                               ? orvanel::LoadAllColorForms(*table, file.string())
                                               : orvanel::LoadColorTable(*table, file.string());
        outcome = result == orvanel::LoadResult::Completed ? "load completed" : "load abandoned";
    }
    const long end = PeakKilobytes();
    std::filesystem::remove(file);
    const double grown = static_cast<double>(end - start) * 1024.0;
    std::printf("%s line of %zu MB: %s, peak grew by %.0f MB, %.2f times the line\n", which,
                megabytes, outcome.c_str(), grown / (1 << 20),
                grown / static_cast<double>(lineBytes));
    return 0;
}
