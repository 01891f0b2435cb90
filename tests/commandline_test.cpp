/*
 * Checks how ReadCommandLine turns a list of arguments, given without the program's own name, into
 * an action, an exit status and a text. Rows of a table pass through one parameterised test that
 * compares action and status, and a separate test compares the texts. Refused arguments are
 * expected to end with status 2, the other rows with 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/commandline.h"

namespace orvanel {
namespace {

using Action = CommandLine::Action;

struct Case {
    // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    int exitStatus;
};

// GoogleTest finds this by argument lookup; without it a failing row would be printed as raw
// bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, DecidesByTheFirstArgumentThatIsNoToolkitOption) {
    const Case& c = GetParam();
    CommandLine line = ReadCommandLine(c.arguments, "1.0");
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.exitStatus, c.exitStatus);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        Case{"None", {}, Action::Run, 0}, Case{"Help", {"--help"}, Action::Help, 0},
        Case{"ShortHelp", {"-h"}, Action::Help, 0},
        Case{"Version", {"--version"}, Action::Version, 0},
        Case{"ToolkitOptionThenVersion", {"-platform", "xcb", "--version"}, Action::Version, 0},
        Case{"ToolkitOptions",
             {"-style", "fusion", "--reverse", "-platform", "xcb"},
             Action::Run,
             0},
        Case{"UnknownOption", {"--verbose"}, Action::Unknown, 2},
        Case{"UnknownBeforeHelp", {"--verbose", "--help"}, Action::Unknown, 2},
        Case{"File", {"colors.inc"}, Action::Unknown, 2},
        Case{"ToolkitOptionWithoutItsValue", {"-platform"}, Action::Unknown, 2},
        // The value of a toolkit option is not read as an option of ours.
        Case{"ToolkitValueLooksLikeHelp", {"-style", "--help"}, Action::Run, 0}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

TEST(CommandLineText, VersionHelpAndUsageSayWhatTheyAreFor) {
    EXPECT_EQ(ReadCommandLine({"--version"}, "1.0").text, "orvanel 1.0\n");
    const std::string help = ReadCommandLine({"--help"}, "1.0").text;
    // rfind with position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(help.rfind("Usage: orvanel [--help] [--version]", 0), 0u) << help;
    EXPECT_NE(help.find("--version  show the version and exit"), std::string::npos);
    EXPECT_EQ(ReadCommandLine({"-x"}, "1.0").text,
              "orvanel: unknown argument '-x'\nUsage: orvanel [--help] [--version] [toolkit "
              "options]\n");
}

} // namespace
} // namespace orvanel
