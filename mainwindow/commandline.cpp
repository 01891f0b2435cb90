/*
 * Decides from the arguments whether to show help, show the version, report an unknown argument or
 * go on. ReadCommandLine walks them from left to right and returns at the first that settles the
 * matter, so "--version --help" gives the version. Options of the toolkit are recognised only to
 * be stepped over, with their values.
 */
#include "commandline.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvanel {

namespace {

// The options the toolkit reads itself, by one dash or two; the first group takes a value.
constexpr std::array<std::string_view, 12> kToolkitOptionsWithValue = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowtitle",
    "qwindowicon",     "style",
    "stylesheet",      "session",
    "display",         "name"};
constexpr std::array<std::string_view, 5> kToolkitFlags = {"reverse", "widgetcount", "nograb",
                                                           "dograb", "sync"};

// The option's name without its dashes; empty for no option.
std::string_view OptionName(std::string_view argument) {
    // A plain word or a lone dash gives an empty name, which is in neither table, so
    // ReadCommandLine reports it as unknown.
    if (argument.size() < 2 || argument[0] != '-')
        return {};
    // At most two dashes go: "-style" and "--style" both give "style", while "---style" keeps one
    // and matches nothing.
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

template <std::size_t N>
bool IsIn(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr const char* kUsageLine = "Usage: orvanel [--help] [--version] [toolkit options]\n";

CommandLine Unknown(const std::string& argument) {
    return {CommandLine::Action::Unknown, UnknownArgumentText(argument), 2};
}

CommandLine Help() {
    return {CommandLine::Action::Help,
            std::string(kUsageLine) +
                "\n"
                "Browse and pick the named colours of POV-Ray scenes.\n"
                "\n"
                "  -h, --help     show this help and exit\n"
                "      --version  show the version and exit\n"
                "\n"
                "The toolkit's own options (-platform NAME, -style NAME, -reverse, ...) are\n"
                "passed on to it. Everything else is set in Orvanel.ini in the program folder;\n"
                "see orvanel(1).\n",
            0};
}

} // namespace

std::string UnknownArgumentText(const std::string& argument) {
    return "orvanel: unknown argument '" + argument + "'\n" + kUsageLine;
}

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, const std::string& version) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return Help();
        if (argument == "--version")
            return {CommandLine::Action::Version, "orvanel " + version + "\n", 0};
        const std::string_view name = OptionName(argument);
        // Looked up by the bare name, so that both spellings, "-reverse" and "--reverse", pass.
        if (IsIn(kToolkitFlags, name))
            continue;
        if (!IsIn(kToolkitOptionsWithValue, name))
            return Unknown(argument);
        // Its value is the next argument.
        if (++i == arguments.size())
            return Unknown(argument);
    }
    // Reached with no arguments, or when all of them were the toolkit's.
    return {};
}

} // namespace orvanel
