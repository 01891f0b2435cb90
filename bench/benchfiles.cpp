/*
 * Writes colour file texts that depend on the count alone, so that repeated runs measure the same
 * input.
 */
#include "benchfiles.h"

#include <cstdio>

namespace orvanel::bench {

std::string ColorFileText(int count) {
    std::string text;
    char line[160];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(line, sizeof line,
                      "#declare Bench%d = color red %.6f green %.6f blue %.6f;\r\n", i,
                      (i % 256) / 255.0, (i * 7 % 256) / 255.0, (i * 13 % 256) / 255.0);
        text += line;
    }
    return text;
}

std::string OtherFormsFileText(int count) {
    std::string text = "// Colours in other forms.\r\n";
    char line[200];
    for (int i = 1; i <= count; ++i) {
        // Odd lines come first, so the name an even line refers to is already declared: Bench2
        // uses Bench1.
        if (i % 2)
            std::snprintf(line, sizeof line, "#declare Bench%d = rgb <%.6f, %.6f, %.6f>; // %d\r\n",
                          i, (i % 256) / 255.0, (i * 7 % 256) / 255.0, (i * 13 % 256) / 255.0, i);
        else
            std::snprintf(line, sizeof line, "#declare Bench%d = (Bench%d + White * 0.5) / 2;\r\n",
                          i, i - 1);
        text += line;
    }
    return text;
}

} // namespace orvanel::bench
